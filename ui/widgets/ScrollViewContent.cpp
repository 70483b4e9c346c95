/*
 * Converts a click into the content's local coordinates, works out which equal-width page it hit
 * and asks the snap scroller to move there.
 */
#include "ui/widgets/ScrollViewContent.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/widgets/SnapScrollRect.h"

int32_t ScrollViewContent::PageAt(float localX, float width, int32_t numItems) {
    if (numItems <= 0 || width <= 0) return -1;
    // With 3 items over 3000 each page is 1000 wide, so x 1500 gives page 1. Truncation also makes
    // a small negative x, such as -200, page 0.
    return static_cast<int32_t>(localX / (width / static_cast<float>(numItems)));
}

void ScrollViewContent::OnPointerClick(engine::PointerEventData& e) {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    SnapScrollRect* snap = snapScroll.get();
    if (!rt || !snap) return;
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, e.position, local)) return;
    const int32_t page = PageAt(local.x, rt->rect().width, numItems);
    if (page < 0) {
        engine::Log::Error("ui", "ScrollViewContent \"{}\": {} items over width {}", name(), numItems, rt->rect().width);
        return;
    }
    snap->MoveToPage(page);
}
