#include "engine/ui/GridSnapper.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/GridAdapter.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIMethodRegistry.h"

namespace engine {

GridAdapter* GridSnapper::adapter() const { return adapter_.get(); }

void GridSnapper::Awake() {
    adapter_ = GetComponent<GridAdapter>();
    if (!adapter_) Log::Error("ui", "GridSnapper on \"{}\" without a GridAdapter", name());
}

void GridSnapper::SnapToNearest() {
    GridAdapter* a = adapter_.get();
    waiting_ = false;
    if (!a || a->GetItemsCount() == 0) return;
    const int index = a->GetItemIndexNearest(snapAt, itemPivot);
    currentIndex_ = index;
    Ref<GridSnapper> self(this);
    a->SmoothScrollTo(index, snapDuration, snapAt, itemPivot, [self, index] {
        if (GridSnapper* s = self.get()) s->onSnapped.Invoke(index);
    });
}

void GridSnapper::LateUpdate() {
    GridAdapter* a = adapter_.get();
    if (!a) return;
    if (!a->IsSmoothScrolling()) currentIndex_ = a->GetItemIndexNearest(snapAt, itemPivot);
    if (!waiting_ || a->isDragging()) return;
    const Vector2 v = a->velocity();
    const float speed = std::fabs(a->scrollsHorizontally() ? v.x : v.y);
    if (!a->inertia() || speed <= maxSpeedToSnap) SnapToNearest();
}

void GridSnapper::OnBeginDrag(PointerEventData&) { waiting_ = false; }

void GridSnapper::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    waiting_ = true;
}

void RegisterGridTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterUIControlTypes();
    TypeRegistry& r = TypeRegistry::Get();
    r.Class<GridAdapter>("GridAdapter")
        .Base<ScrollRect>()
        .Field("itemPrefab", &GridAdapter::itemPrefab)
        .Field("cellsPerGroup", &GridAdapter::cellsPerGroup)
        .Field("cellSize", &GridAdapter::cellSize)
        .Field("spacing", &GridAdapter::spacing)
        .Field("paddingLeft", &GridAdapter::paddingLeft)
        .Field("paddingRight", &GridAdapter::paddingRight)
        .Field("paddingTop", &GridAdapter::paddingTop)
        .Field("paddingBottom", &GridAdapter::paddingBottom)
        .Field("bufferGroups", &GridAdapter::bufferGroups)
        .Method("RefreshVisibleItems", &GridAdapter::RefreshVisibleItems);
    r.Class<GridSnapper>("GridSnapper")
        .Base<UIBehaviour>()
        .Field("snapAt", &GridSnapper::snapAt)
        .Field("itemPivot", &GridSnapper::itemPivot)
        .Field("snapDuration", &GridSnapper::snapDuration)
        .Field("maxSpeedToSnap", &GridSnapper::maxSpeedToSnap)
        .Field("onSnapped", &GridSnapper::onSnapped)
        .Method("SnapToNearest", &GridSnapper::SnapToNearest);
    UIMethodRegistry::Register<GridAdapter, int>("GridAdapter", "ResetItems", &GridAdapter::ResetItems);
}

}  // namespace engine
