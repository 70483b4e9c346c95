#pragma once
// ScrollViewContent: on the content of a SnapScrollRect, a click moves to the page under the
// pointer: the click's local x (from the content's pivot, so a left pivot is assumed) divided by the
// content's width / numItems, truncated toward zero. Owned by its GameObject.
#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

class SnapScrollRect;

class ScrollViewContent : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<SnapScrollRect> snapScroll;
    int32_t numItems = 1;

    void OnPointerClick(engine::PointerEventData& e) override;
    // The page of a local x on a content `width` wide, or -1 when the sizes give none.
    static int32_t PageAt(float localX, float width, int32_t numItems);
};
