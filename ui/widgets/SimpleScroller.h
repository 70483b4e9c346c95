#pragma once
// SimpleScroller: the game's data-bound grid list, a GridAdapter whose cells are filled from a list
// of data objects. SetDatas binds a list (its count is taken then: a list changed afterwards keeps
// the old count until the next SetDatas); every visible cell is filled by each component on the
// cell's root or its active children that implements ISimpleCellView, in hierarchy order, with
// Data[holder.ItemIndex()].
//
// When created it hides the cell template (giving it a layout element, sized from the template's
// rect times its scale when __AUTO_ITEM_SIZE is set), makes "ViewPort" and "Content" when the
// parameters lack them, and initialises the grid; the grid's own start-up initialisation is
// replaced by nothing.
// Owned by its GameObject. Cell updates may change their cell but not rebind the list.
#include <any>
#include <vector>

#include "engine/ui/GridAdapter.h"
#include "ui/widgets/ISimpleCellView.h"

namespace engine {
class LayoutElement;
}

// The holder of one cell: its views are the cell's root.
class SimpleViewHolder : public engine::CellViewsHolder {
public:
    engine::RectTransform* GetViews() const override { return views.get(); }
    void CollectViews() override;

    engine::Ref<engine::RectTransform> views;
    engine::Ref<engine::LayoutElement> layoutElement;
};

class SimpleScroller : public engine::GridAdapter {
public:
    bool autoItemSize = true;  // template field "__AUTO_ITEM_SIZE"

    const std::vector<std::any>& Data() const { return data_; }
    void SetData(std::vector<std::any> data) { data_ = std::move(data); }
    // Resets the grid to 0 items, stores `datas` and resets the grid to their count.
    void SetDatas(std::vector<std::any> datas);
    // Resets the grid to 0 items; Data stays.
    void ClearActive();

    void Awake() override;
    void Start() override {}

protected:
    std::unique_ptr<engine::CellViewsHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateCellViewsHolder(engine::CellViewsHolder& holder) override;

private:
    std::vector<std::any> data_;
    std::vector<ISimpleCellView*> views_;  // reused by every cell update
};
