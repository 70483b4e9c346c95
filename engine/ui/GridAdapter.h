#pragma once
// GridAdapter: a virtualising scroll view. It is a ScrollRect whose content holds only the cells that
// are visible (plus `bufferGroups` rows or columns beyond each edge), made from one cell template and
// recycled while the list scrolls: a cell that leaves the view is handed to the next item that
// enters it. The adapter knows only an item count; a derived class fills a cell through
// UpdateCellViewsHolder(holder), where holder.ItemIndex() names the item.
//
// Layout: items are laid out in groups along the scroll axis (vertical when the scroll rect scrolls
// only vertically or both ways, horizontal when only horizontally); a group holds `cellsPerGroup`
// cells across (columns of a vertical grid, rows of a horizontal one), filled in item order. The
// cell slot is `cellSize`, or when that is zero, the template's layout element preferred size or
// else its rect size times its local scale. The adapter owns the content's anchors and size: the
// content hangs from the viewport's top (vertical) or left edge (horizontal).
//
// Positions: the scroll offset is the distance scrolled from the content's start (0 = first item at
// the viewport's start). Normalized points along the scroll axis are 0 at the start (top or left)
// and 1 at the end, for the viewport and for an item alike.
//
// Time: smooth scrolls run on unscaled frame time in LateUpdate, like the scroll rect's movement.
//
// Owned by its GameObject; holders are owned by the adapter, their cells by the content. During
// UpdateCellViewsHolder a derived class may change the cell's own subtree but not reset the items;
// a smooth scroll's completion callback may do anything (reset, scroll again, destroy the adapter).
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/ScrollRect.h"

namespace engine {

class GridAdapter;

// One recycled cell: the cell's root and the item it currently shows. Derived holders keep the
// views they look up once in CollectViews.
class CellViewsHolder {
public:
    virtual ~CellViewsHolder() = default;

    int ItemIndex() const { return itemIndex_; }
    RectTransform* root() const { return root_.get(); }
    // The object a cell update fills (the root by default).
    virtual RectTransform* GetViews() const { return root(); }
    // Called once, after the root is set and before the first update.
    virtual void CollectViews() {}

private:
    friend class GridAdapter;
    Ref<RectTransform> root_;
    int itemIndex_ = -1;
};

class GridAdapter : public ScrollRect {
public:
    // ---- Parameters (template fields) ----
    Ref<RectTransform> itemPrefab;  // the cell template; kept inactive by Init
    int cellsPerGroup = 1;
    Vector2 cellSize;  // zero: from the template
    Vector2 spacing;   // between cells: x across columns, y across rows
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    int bufferGroups = 1;

    // Takes the parameters: deactivates the template, sets up the content's anchors and computes
    // the cell slot. Missing template, viewport or content logs once and leaves the adapter empty.
    // Start calls it when nothing did before. Repeated calls re-read the parameters.
    void Init();
    bool IsInitialized() const { return initialized_; }

    // Sets the item count: every cell is recycled, the content resized, the scroll offset clamped,
    // and the visible cells filled again (each one gets UpdateCellViewsHolder).
    void ResetItems(int count);
    int GetItemsCount() const { return itemCount_; }
    // Cells bound to an item now.
    int VisibleItemsCount() const { return static_cast<int>(visible_.size()); }
    // Every holder made so far, bound or waiting for reuse.
    int CreatedHoldersCount() const { return static_cast<int>(visible_.size() + recycled_.size()); }
    CellViewsHolder* GetItemViewsHolderIfVisible(int itemIndex) const;
    // The bound holders, by ascending item index.
    const std::vector<CellViewsHolder*>& visibleHolders() const { return visible_; }
    // Fills every bound cell again (the data changed, the count did not).
    void RefreshVisibleItems();
    // Binds cells for the current scroll position now (LateUpdate does it every frame).
    void UpdateVisibleRange();

    // ---- Scrolling ----
    // Places item `itemIndex` so that its point `itemPivot` (0 start, 1 end) lies at
    // `viewportPoint` of the viewport; clamped to the scrollable range unless the movement is
    // Unrestricted. Stops any motion and any smooth scroll.
    void ScrollTo(int itemIndex, float viewportPoint = 0, float itemPivot = 0);
    // The same over `duration` seconds (eased in and out); 0 or less jumps at once. Replaces a smooth
    // scroll in progress (without its callback); a drag cancels it. `onDone` runs when it arrives.
    void SmoothScrollTo(int itemIndex, float duration, float viewportPoint = 0, float itemPivot = 0,
                        std::function<void()> onDone = {});
    bool IsSmoothScrolling() const { return smooth_.active; }
    void CancelSmoothScroll() { smooth_.active = false; }

    // ---- Geometry along the scroll axis ----
    bool scrollsHorizontally() const { return horizontal() && !vertical(); }
    Vector2 cellSlot() const { return slot_; }
    float ScrollOffset() const;
    void SetScrollOffset(float offset);
    float ContentLength() const;
    float ViewportLength() const;
    // The largest offset that still fills the viewport (0 when the content is shorter).
    float MaxScrollOffset() const { return std::max(0.0f, ContentLength() - ViewportLength()); }
    // Distance from the content's start to point `itemPivot` of item `itemIndex`'s cell.
    float ItemPoint(int itemIndex, float itemPivot) const;
    // The offset that puts that point at `viewportPoint` of the viewport (not clamped).
    float OffsetFor(int itemIndex, float viewportPoint, float itemPivot) const;
    // The item (first of its group) whose point `itemPivot` lies nearest to `viewportPoint` of the
    // viewport now; -1 with no items.
    int GetItemIndexNearest(float viewportPoint, float itemPivot) const;

    void Start() override;
    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDestroy() override;

protected:
    // A new holder for a cell root made from the template (the root already sits in the content).
    virtual std::unique_ptr<CellViewsHolder> CreateViewsHolder(int itemIndex);
    // Fills the cell of holder.ItemIndex().
    virtual void UpdateCellViewsHolder(CellViewsHolder& holder) = 0;
    // A holder is about to show another item or to wait unused (`newItemIndex` -1).
    virtual void OnBeforeRecycleOrDisableViewsHolder(CellViewsHolder& /*holder*/, int /*newItemIndex*/) {}

private:
    struct Smooth {
        bool active = false;
        float from = 0, to = 0, duration = 0, elapsed = 0;
        std::function<void()> onDone;
    };
    int GroupCount() const;
    float GroupStep() const;
    float PaddingStart() const;
    float PaddingEnd() const;
    void LayoutContent();
    void PlaceCell(CellViewsHolder& h) const;
    CellViewsHolder* Acquire(int itemIndex);
    void RecycleAll();
    float ClampOffset(float offset) const;
    bool StepSmooth(float dt);

    bool initialized_ = false;
    bool warned_ = false;
    int itemCount_ = 0;
    Vector2 slot_{100, 100};
    std::vector<std::unique_ptr<CellViewsHolder>> holders_;  // owns every holder
    std::vector<CellViewsHolder*> visible_;                    // bound, by item index
    std::vector<CellViewsHolder*> recycled_;                   // unbound, cell inactive
    std::vector<CellViewsHolder*> scratch_;                    // leaving the range during an update
    std::vector<CellViewsHolder*> next_;                       // the range being built
    Smooth smooth_;
};

}  // namespace engine
