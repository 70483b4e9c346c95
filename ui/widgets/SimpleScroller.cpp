/*
 * Connects a list of values to the grid: Awake prepares the template, viewport and content,
 * SetDatas stores the list and resets the count, and the grid then asks for holders and their
 * updates. Each update passes the item to the cell's views.
 */
#include "ui/widgets/SimpleScroller.h"

#include "engine/core/Log.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIModule.h"
#include "ui/widgets/ISimpleCellView.h"

void SimpleViewHolder::CollectViews() {
    views = root();
    layoutElement = root() ? root()->gameObject()->GetComponent<engine::LayoutElement>() : nullptr;
}

void SimpleScroller::Awake() {
    GridAdapter::Awake();
    if (engine::RectTransform* tpl = itemPrefab.get()) {
        tpl->gameObject()->SetActive(false);
        auto* le = tpl->gameObject()->GetOrAddComponent<engine::LayoutElement>();
        if (autoItemSize) {
            // A template 100 wide at scale 1.5 gets a preferred width of 150.
            le->SetPreferredWidth(tpl->rect().width * tpl->localScale().x);
            le->SetPreferredHeight(tpl->rect().height * tpl->localScale().y);
        }
    }
    if (!viewport()) {
        engine::GameObject* vp = engine::CreateUIObject("ViewPort", transform());
        auto* rt = static_cast<engine::RectTransform*>(vp->transform());
        rt->StretchToParent();
        SetViewport(rt);
    }
    // The content is created under the viewport, so the viewport must exist first, and both must
    // be set before Init.
    if (!content()) {
        engine::GameObject* c = engine::CreateUIObject("Content", viewport()->transform());
        SetContent(static_cast<engine::RectTransform*>(c->transform()));
    }
    Init();
}

void SimpleScroller::SetDatas(std::vector<std::any> datas) {
    // Emptying the grid first keeps cells from outliving their data; the new list must be stored
    // before the second reset, as updates read from it.
    ResetItems(0);
    data_ = std::move(datas);
    ResetItems(static_cast<int>(data_.size()));
}

void SimpleScroller::ClearActive() { ResetItems(0); }

std::unique_ptr<engine::CellViewsHolder> SimpleScroller::CreateViewsHolder(int) {
    return std::make_unique<SimpleViewHolder>();
}

void SimpleScroller::UpdateCellViewsHolder(engine::CellViewsHolder& holder) {
    const int index = holder.ItemIndex();
    if (index < 0 || index >= static_cast<int>(data_.size())) {
        // The bound list shrank after SetDatas: nothing to show for this cell.
        engine::Log::Error("ui", "list \"{}\": item {} of {} has no data", name(), index, data_.size());
        return;
    }
    engine::RectTransform* root = holder.root();
    if (!root) return;
    views_.clear();
    root->gameObject()->GetComponentsInChildren<ISimpleCellView>(views_, false);
    // This cast relies on CreateViewsHolder making nothing but SimpleViewHolder.
    auto& h = static_cast<SimpleViewHolder&>(holder);
    for (size_t i = 0, n = views_.size(); i < n; ++i) views_[i]->UpdateCell(h, data_[static_cast<size_t>(index)]);
}
