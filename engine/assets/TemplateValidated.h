#pragma once
// A component that acts once its values are set from data: Instantiate and scene loads call
// OnValidate on every component built from a template or scene that implements this, after all of
// that build's field values and references are set and before anything wakes (Awake). It may set up
// its own object's components; it must not create or destroy objects.
namespace engine {

class TemplateValidated {
public:
    virtual void OnValidate() = 0;

protected:
    ~TemplateValidated() = default;
};

}  // namespace engine
