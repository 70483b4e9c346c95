/*
 * Shows a long item list through a small set of reused cells. Init derives the cell slot and the
 * content anchors, and ResetItems sets the count, sizes the content and binds the first cells.
 * After that LateUpdate advances any smooth scroll, lets the scroll rect move and calls
 * UpdateVisibleRange, which turns the scroll offset into an item range and rebinds only the cells
 * that changed. The holders are owned by holders_; the other lists borrow pointers to them, and
 * visible_ stays sorted by item index because lookups and the merge depend on it.
 */
#include "engine/ui/GridAdapter.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutElement.h"

namespace engine {
namespace {
float Axis(Vector2 v, bool horizontal) { return horizontal ? v.x : v.y; }
float Across(Vector2 v, bool horizontal) { return horizontal ? v.y : v.x; }
// Smoothstep: the slope is 0 at both ends, so motion starts and stops gently. Ease(0.25) is
// 0.15625 and Ease(0.5) is 0.5.
float Ease(float t) { return t * t * (3 - 2 * t); }
}  // namespace

void GridAdapter::Init() {
    RectTransform* prefab = itemPrefab.get();
    RectTransform* c = content();
    if (!prefab || !c || !viewRect()) {
        if (!warned_)
            Log::Error("ui", "grid \"{}\": {} missing; the list stays empty", name(),
                       !prefab ? "cell template" : "content");
        warned_ = true;
        initialized_ = false;
        return;
    }
    if (prefab->gameObject()->activeSelf()) prefab->gameObject()->SetActive(false);
    if (cellsPerGroup < 1) {
        Log::Error("ui", "grid \"{}\": cellsPerGroup {} taken as 1", name(), cellsPerGroup);
        cellsPerGroup = 1;
    }
    // The slot is settled for each axis separately, later sources winning: scaled template rect,
    // then a layout element's preferred size unless negative, then a positive cellSize.
    Vector2 size = Vector2::Scale(prefab->rect().size(), Vector2(prefab->localScale().x, prefab->localScale().y));
    if (auto* le = prefab->gameObject()->GetComponent<LayoutElement>()) {
        if (le->preferredWidth() >= 0) size.x = le->preferredWidth();
        if (le->preferredHeight() >= 0) size.y = le->preferredHeight();
    }
    if (cellSize.x > 0) size.x = cellSize.x;
    if (cellSize.y > 0) size.y = cellSize.y;
    // GroupStep is a divisor when the visible range and the nearest item are computed, so a zero
    // step must not get through.
    if (Axis(size, scrollsHorizontally()) + Axis(spacing, scrollsHorizontally()) <= 0) {
        Log::Error("ui", "grid \"{}\": cell length along the scroll axis is 0; taken as 1", name());
        (scrollsHorizontally() ? size.x : size.y) = 1;
    }
    slot_ = size;
    // The content is pinned to the start edge and stretched across the other axis, which is why
    // LayoutContent gives that axis a size delta of 0. With the pivot at the top-left corner, the
    // anchored position along the scroll axis is the scroll offset, apart from its sign.
    if (scrollsHorizontally()) c->SetAnchors({0, 0}, {0, 1});
    else c->SetAnchors({0, 1}, {1, 1});
    c->SetPivot({0, 1});
    initialized_ = true;
    LayoutContent();
}

void GridAdapter::Start() {
    if (!initialized_) Init();
}

// Rounds up, so a partly filled group counts: 7 items at 3 per group make 3 groups. Init keeps
// cellsPerGroup at 1 or more for this division.
int GridAdapter::GroupCount() const { return (itemCount_ + cellsPerGroup - 1) / cellsPerGroup; }
float GridAdapter::GroupStep() const {
    return Axis(slot_, scrollsHorizontally()) + Axis(spacing, scrollsHorizontally());
}
float GridAdapter::PaddingStart() const { return scrollsHorizontally() ? paddingLeft : paddingTop; }
float GridAdapter::PaddingEnd() const { return scrollsHorizontally() ? paddingRight : paddingBottom; }

float GridAdapter::ContentLength() const {
    const int groups = GroupCount();
    float length = PaddingStart() + PaddingEnd();
    // Spacing lies only between groups, so the last one is taken off. With 3 groups, slot 100,
    // spacing 10 and padding 5 at each end, the length is 10 + 330 - 10 = 330.
    if (groups > 0) length += groups * GroupStep() - Axis(spacing, scrollsHorizontally());
    return length;
}

float GridAdapter::ViewportLength() const {
    RectTransform* v = viewRect();
    return v ? Axis(v->rect().size(), scrollsHorizontally()) : 0.0f;
}

void GridAdapter::LayoutContent() {
    RectTransform* c = content();
    if (!c) return;
    const float length = ContentLength();
    if (scrollsHorizontally()) c->SetSizeDelta({length, 0});
    else c->SetSizeDelta({0, length});
}

float GridAdapter::ScrollOffset() const {
    RectTransform* c = content();
    if (!c) return 0;
    // Scrolling forward moves the content left (x falls) or up (y grows), hence the sign change
    // for the horizontal case.
    return scrollsHorizontally() ? -c->anchoredPosition().x : c->anchoredPosition().y;
}

// Neither clamps the offset nor rebinds cells; callers use ClampOffset and UpdateVisibleRange for
// that.
void GridAdapter::SetScrollOffset(float offset) {
    RectTransform* c = content();
    if (!c) return;
    Vector2 p = c->anchoredPosition();
    if (scrollsHorizontally()) p.x = -offset;
    else p.y = offset;
    c->SetAnchoredPosition(p);
    UpdateBounds();
}

// With 3 per group, padding 5, step 110 and slot 100, the middle (0.5) of item 7 is in group 2, at
// 5 + 220 + 50 = 275. OffsetFor then centres it in a viewport of 200 with offset 275 - 100 = 175.
float GridAdapter::ItemPoint(int itemIndex, float itemPivot) const {
    const int group = std::max(0, itemIndex) / cellsPerGroup;
    return PaddingStart() + group * GroupStep() + itemPivot * Axis(slot_, scrollsHorizontally());
}

float GridAdapter::OffsetFor(int itemIndex, float viewportPoint, float itemPivot) const {
    return ItemPoint(itemIndex, itemPivot) - viewportPoint * ViewportLength();
}

float GridAdapter::ClampOffset(float offset) const {
    if (movementType() == MovementType::Unrestricted) return offset;
    return std::clamp(offset, 0.0f, MaxScrollOffset());
}

int GridAdapter::GetItemIndexNearest(float viewportPoint, float itemPivot) const {
    if (itemCount_ <= 0) return -1;
    // Solve ItemPoint(group) = offset + viewportPoint * view for the group, then round.
    const float at = ScrollOffset() + viewportPoint * ViewportLength();
    // Continuing those numbers at offset 130, the viewport's middle is at 230 and g = (230 - 5 -
    // 50) / 110 = 1.59, which rounds to group 2 and returns item 6. The clamp covers points in the
    // padding or beyond the ends.
    const float g = (at - PaddingStart() - itemPivot * Axis(slot_, scrollsHorizontally())) / GroupStep();
    const int group = std::clamp(static_cast<int>(std::lround(g)), 0, GroupCount() - 1);
    return group * cellsPerGroup;
}

void GridAdapter::PlaceCell(CellViewsHolder& h) const {
    RectTransform* r = h.root();
    if (!r) return;
    const bool hor = scrollsHorizontally();
    const int group = h.itemIndex_ / cellsPerGroup;
    const int across = h.itemIndex_ % cellsPerGroup;
    const float along = PaddingStart() + group * GroupStep();
    const float side = (hor ? paddingTop : paddingLeft) + across * (Across(slot_, hor) + Across(spacing, hor));
    // Distances from the content's top-left corner to the slot's top-left corner.
    const float x = hor ? along : side;
    const float y = hor ? side : along;
    r->SetAnchors({0, 1}, {0, 1});
    const Vector2 pivot = r->pivot();
    // y grows upwards and the pivot is measured from the bottom, so the distance down to it uses 1
    // - pivot.y. For a 100 by 50 slot at x 0, y 60 and a centred pivot, the position is (50, -85).
    // The cell's own size is not touched.
    r->SetAnchoredPosition({x + pivot.x * slot_.x, -(y + (1 - pivot.y) * slot_.y)});
}

std::unique_ptr<CellViewsHolder> GridAdapter::CreateViewsHolder(int /*itemIndex*/) {
    return std::make_unique<CellViewsHolder>();
}

// Finds a holder in order of cost: one leaving the range in this update, then a parked one, then a
// new copy of the template. Parked holders had their recycle hook called with -1 when they were
// put away, so only the first case calls it here. Returns null when no copy can be made, and the
// caller skips that item.
CellViewsHolder* GridAdapter::Acquire(int itemIndex) {
    if (!scratch_.empty()) {
        CellViewsHolder* h = scratch_.back();
        scratch_.pop_back();
        // The holder still carries its old item index here; UpdateVisibleRange assigns the new one
        // afterwards.
        OnBeforeRecycleOrDisableViewsHolder(*h, itemIndex);
        return h;
    }
    if (!recycled_.empty()) {
        CellViewsHolder* h = recycled_.back();
        recycled_.pop_back();
        return h;
    }
    RectTransform* prefab = itemPrefab.get();
    if (!prefab) return nullptr;
    GameObject* cell = Instantiate(prefab->gameObject(), content());
    auto* rt = cell ? dynamic_cast<RectTransform*>(cell->transform()) : nullptr;
    if (!rt) {
        Log::Error("ui", "grid \"{}\": the cell template could not be copied", name());
        if (cell) Destroy(cell);
        return nullptr;
    }
    std::unique_ptr<CellViewsHolder> h = CreateViewsHolder(itemIndex);
    h->root_ = rt;
    h->CollectViews();
    holders_.push_back(std::move(h));
    return holders_.back().get();
}

void GridAdapter::UpdateVisibleRange() {
    if (!initialized_) return;
    int firstItem = 0, endItem = 0;
    if (itemCount_ > 0) {
        const float step = GroupStep();
        const float d = ScrollOffset() - PaddingStart();
        const int groups = GroupCount();
        // With step 110, padding 5, offset 225, viewport 200 and one buffer group, d is 220: first
        // = 2 - 1 = 1 and last = 3 + 1 = 4. At 3 per group that binds items 3 to 14, if there are
        // that many.
        int first = static_cast<int>(std::floor(d / step)) - bufferGroups;
        int last = static_cast<int>(std::floor((d + ViewportLength()) / step)) + bufferGroups;
        first = std::clamp(first, 0, groups - 1);
        last = std::clamp(last, first, groups - 1);
        firstItem = first * cellsPerGroup;
        endItem = std::min(itemCount_, (last + 1) * cellsPerGroup);
    }
    const int want = endItem - firstItem;
    // visible_ is ascending without duplicates, so matching size and both ends prove the range
    // unchanged. If a cell could not be made, the size falls short and the next call tries again.
    if (static_cast<int>(visible_.size()) == want &&
        (want == 0 || (visible_.front()->itemIndex_ == firstItem && visible_.back()->itemIndex_ == endItem - 1)))
        return;

    // Holders that fall out of the range are reused first; the rest keep their cells untouched.
    scratch_.clear();
    size_t kept = 0;
    for (CellViewsHolder* h : visible_) {
        // Compacts in place; `kept` never passes the read position, so the order survives.
        if (h->itemIndex_ >= firstItem && h->itemIndex_ < endItem) visible_[kept++] = h;
        else scratch_.push_back(h);
    }
    visible_.resize(kept);
    // Merge: the kept ones are in order; fill the gaps between them.
    const size_t keptCount = visible_.size();
    size_t k = 0;
    std::vector<CellViewsHolder*>& next = next_;
    next.clear();
    for (int i = firstItem; i < endItem; ++i) {
        if (k < keptCount && visible_[k]->itemIndex_ == i) {
            next.push_back(visible_[k++]);
            continue;
        }
        CellViewsHolder* h = Acquire(i);
        if (!h) continue;
        // Index, position and active state are set before UpdateCellViewsHolder, so the derived
        // class fills a cell that is already in place.
        h->itemIndex_ = i;
        PlaceCell(*h);
        if (RectTransform* r = h->root()) {
            if (!r->gameObject()->activeSelf()) r->gameObject()->SetActive(true);
        }
        next.push_back(h);
        UpdateCellViewsHolder(*h);
    }
    visible_.swap(next);
    // Only holders that no entering item took are left here. Reused ones stayed active, which
    // spares them an off and on switch.
    for (CellViewsHolder* h : scratch_) {
        OnBeforeRecycleOrDisableViewsHolder(*h, -1);
        h->itemIndex_ = -1;
        if (RectTransform* r = h->root()) r->gameObject()->SetActive(false);
        recycled_.push_back(h);
    }
    scratch_.clear();
}

void GridAdapter::RecycleAll() {
    for (CellViewsHolder* h : visible_) {
        OnBeforeRecycleOrDisableViewsHolder(*h, -1);
        h->itemIndex_ = -1;
        if (RectTransform* r = h->root()) r->gameObject()->SetActive(false);
        recycled_.push_back(h);
    }
    visible_.clear();
}

void GridAdapter::ResetItems(int count) {
    if (count < 0) {
        Log::Error("ui", "grid \"{}\": item count {} taken as 0", name(), count);
        count = 0;
    }
    if (!initialized_) Init();
    // Stored even if Init failed, so a later successful Init sizes the content for this count.
    itemCount_ = count;
    if (!initialized_) return;
    // Cells whose object was destroyed from outside are forgotten.
    auto dead = [](const std::unique_ptr<CellViewsHolder>& h) { return !h->root(); };
    if (std::any_of(holders_.begin(), holders_.end(), dead)) {
        // The borrowed lists are emptied before the erase and recycled_ is rebuilt from the
        // survivors, so no pointer to a freed holder remains.
        RecycleAll();
        recycled_.clear();
        holders_.erase(std::remove_if(holders_.begin(), holders_.end(), dead), holders_.end());
        for (auto& h : holders_) recycled_.push_back(h.get());
    }
    // Emptying visible_ also defeats the early return in UpdateVisibleRange; otherwise an
    // unchanged range would keep its old contents after a reset.
    RecycleAll();
    LayoutContent();
    SetScrollOffset(ClampOffset(ScrollOffset()));
    UpdateVisibleRange();
}

CellViewsHolder* GridAdapter::GetItemViewsHolderIfVisible(int itemIndex) const {
    // The binary search relies on visible_ being sorted by item index.
    auto it = std::lower_bound(visible_.begin(), visible_.end(), itemIndex,
                               [](const CellViewsHolder* h, int i) { return h->itemIndex_ < i; });
    return it != visible_.end() && (*it)->itemIndex_ == itemIndex ? *it : nullptr;
}

void GridAdapter::RefreshVisibleItems() {
    const size_t n = visible_.size();
    for (size_t i = 0; i < n && i < visible_.size(); ++i) UpdateCellViewsHolder(*visible_[i]);
}

void GridAdapter::ScrollTo(int itemIndex, float viewportPoint, float itemPivot) {
    smooth_.active = false;
    StopMovement();
    if (!initialized_ || itemCount_ == 0) return;
    itemIndex = std::clamp(itemIndex, 0, itemCount_ - 1);
    SetScrollOffset(ClampOffset(OffsetFor(itemIndex, viewportPoint, itemPivot)));
    UpdateVisibleRange();
}

void GridAdapter::SmoothScrollTo(int itemIndex, float duration, float viewportPoint, float itemPivot,
                                 std::function<void()> onDone) {
    // With nothing to animate, the callback still runs, and does so before this call returns.
    if (duration <= 0 || !initialized_ || itemCount_ == 0) {
        ScrollTo(itemIndex, viewportPoint, itemPivot);
        if (onDone) onDone();
        return;
    }
    itemIndex = std::clamp(itemIndex, 0, itemCount_ - 1);
    StopMovement();
    smooth_.active = true;
    // Start and target are fixed here; StepSmooth only interpolates between them.
    smooth_.from = ScrollOffset();
    smooth_.to = ClampOffset(OffsetFor(itemIndex, viewportPoint, itemPivot));
    smooth_.duration = duration;
    smooth_.elapsed = 0;
    smooth_.onDone = std::move(onDone);
}

// From 0 to 400 over 2 seconds, 0.5 seconds in gives t = 0.25 and an offset of 62.5. Capping t at
// 1 keeps a long frame from overshooting. Returns true on arrival.
bool GridAdapter::StepSmooth(float dt) {
    smooth_.elapsed += dt;
    const float t = std::min(1.0f, smooth_.elapsed / smooth_.duration);
    StopMovement();
    SetScrollOffset(smooth_.from + (smooth_.to - smooth_.from) * Ease(t));
    return t >= 1.0f;
}

void GridAdapter::LateUpdate() {
    std::function<void()> done;
    if (smooth_.active) {
        World* w = World::Current();
        const float dt = w ? static_cast<float>(w->time().unscaledDeltaTime) : 0.0f;
        if (StepSmooth(dt)) {
            // The smooth state is cleared and the callback moved out first, so the callback can
            // start another scroll without having it wiped.
            smooth_.active = false;
            done = std::move(smooth_.onDone);
            smooth_.onDone = nullptr;
        }
    }
    ScrollRect::LateUpdate();
    // Runs after both the smooth step and the scroll rect's own movement, so cells are bound for
    // the final offset of the frame.
    UpdateVisibleRange();
    // Last: the callback may reset the items or destroy the adapter.
    if (done) done();
}

void GridAdapter::OnBeginDrag(PointerEventData& e) {
    smooth_.active = false;
    smooth_.onDone = nullptr;
    ScrollRect::OnBeginDrag(e);
}

void GridAdapter::OnDestroy() {
    smooth_.onDone = nullptr;
    // visible_, recycled_ and scratch_ point into holders_, so they are emptied before it frees
    // the holders.
    visible_.clear();
    recycled_.clear();
    scratch_.clear();
    holders_.clear();
    ScrollRect::OnDestroy();
}

}  // namespace engine
