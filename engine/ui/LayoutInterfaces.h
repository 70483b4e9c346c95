#pragma once
// The layout protocol. Layout runs in two axes, horizontal first: every ILayoutElement below a layout
// root computes its sizes bottom-up (CalculateLayoutInput*), then every ILayoutController sets sizes
// top-down (SetLayout*; self controllers such as ContentSizeFitter before groups on the same object).
// See LayoutRebuilder. Sizes are design units; a negative size means "not set" (ignored).
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // Where several elements on one object give a size, the highest priority that gives one wins.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that sets its children (layout groups).
class ILayoutGroup : public ILayoutController {};
// A controller that sets its own rect (ContentSizeFitter).
class ILayoutSelfController : public ILayoutController {};

// An element a layout group skips.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
