#pragma once
// TemplateLoader: when created, builds every template of `Templates`, then every template loaded by
// resource path (through UResources, so a downloaded patch wins) from `TemplatesInRes`. With
// `_asParent` each instance is made a child of this object keeping its template's local values;
// otherwise it stands at the root of the active scene. A missing template or path is logged and
// skipped. A component owned by its object; the instances are ordinary objects that it does not own.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class TemplateLoader : public engine::MonoBehaviour {
public:
    bool asParent = false;  // "_asParent"
    std::vector<std::shared_ptr<engine::Template>> Templates;
    std::vector<std::string> TemplatesInRes;

    // What it built, in order (entries read null once destroyed).
    const std::vector<engine::Ref<engine::GameObject>>& instances() const { return instances_; }

protected:
    void Awake() override;

private:
    void Build(const engine::Template& tpl);
    std::vector<engine::Ref<engine::GameObject>> instances_;
};
