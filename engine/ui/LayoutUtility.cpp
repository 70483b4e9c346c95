/*
 * Resolves a rect's min, preferred or flexible size by scanning the components of its object. The
 * per-axis getters choose a property and pass it to GetLayoutProperty, which uses Read to fetch it
 * from the elements that are alive and enabled. Nothing is cached, so a caller gets whatever the
 * elements report at that moment.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float LayoutUtility::Read(const ILayoutElement& e, Property p) {
    switch (p) {
        case Property::MinWidth: return e.minWidth();
        case Property::PreferredWidth: return e.preferredWidth();
        case Property::FlexibleWidth: return e.flexibleWidth();
        case Property::MinHeight: return e.minHeight();
        case Property::PreferredHeight: return e.preferredHeight();
        case Property::FlexibleHeight: return e.flexibleHeight();
    }
    return -1;
}

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property p, float defaultValue) {
    // A missing rect or object yields 0, not defaultValue; the default is for an object where no
    // element gives a size.
    if (!rect || !rect->gameObject()) return 0;
    float value = defaultValue;
    int best = INT_MIN;
    for (auto& comp : rect->gameObject()->components()) {
        if (!comp->IsAlive()) continue;
        auto* e = dynamic_cast<ILayoutElement*>(comp.get());
        if (!e) continue;
        if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && !b->isActiveAndEnabled()) continue;
        int priority = e->layoutPriority();
        if (priority < best) continue;
        float v = Read(*e, p);
        // A negative value means "no size given" and must be skipped before best is raised. With
        // -1 at priority 1 and 50 at priority 0, the result is 50.
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? Property::MinWidth : Property::MinHeight, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float mn = GetMinSize(rect, axis);
    float pref = GetLayoutProperty(rect, axis == 0 ? Property::PreferredWidth : Property::PreferredHeight, 0);
    return std::max(mn, pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? Property::FlexibleWidth : Property::FlexibleHeight, 0);
}

}  // namespace engine
