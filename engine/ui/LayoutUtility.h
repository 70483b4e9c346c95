#pragma once
// LayoutUtility: the layout sizes of a rect as its ILayoutElement components give them (the highest
// priority that gives a size wins; the largest value among equal priorities). Read during a layout
// pass after the elements calculated their input. Pure queries.
namespace engine {

class RectTransform;
class ILayoutElement;

class LayoutUtility {
public:
    // axis 0 = horizontal, 1 = vertical.
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);  // at least the min size
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* r) { return GetMinSize(r, 0); }
    static float GetPreferredWidth(const RectTransform* r) { return GetPreferredSize(r, 0); }
    static float GetFlexibleWidth(const RectTransform* r) { return GetFlexibleSize(r, 0); }
    static float GetMinHeight(const RectTransform* r) { return GetMinSize(r, 1); }
    static float GetPreferredHeight(const RectTransform* r) { return GetPreferredSize(r, 1); }
    static float GetFlexibleHeight(const RectTransform* r) { return GetFlexibleSize(r, 1); }

    enum class Property { MinWidth, PreferredWidth, FlexibleWidth, MinHeight, PreferredHeight, FlexibleHeight };
    static float GetLayoutProperty(const RectTransform* rect, Property p, float defaultValue);
    static float Read(const ILayoutElement& e, Property p);
};

}  // namespace engine
