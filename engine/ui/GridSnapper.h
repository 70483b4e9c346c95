#pragma once
// GridSnapper: the snapping behaviour of a GridAdapter on the same object. When a drag ends, it waits
// until the scroll speed along the scroll axis has fallen to `maxSpeedToSnap` (at once with no
// inertia), then smooth-scrolls the item nearest to the snap point so that its point `itemPivot`
// lies at `snapAt` of the viewport, over `snapDuration` seconds, and raises onSnapped(index).
// CurrentIndex() is the item nearest the snap point, kept up to date every frame.
//
// Owned by its GameObject. onSnapped listeners may do anything (reset the list, scroll it,
// destroy the object).
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class GridAdapter;

class GridSnapper : public UIBehaviour, public IBeginDragHandler, public IEndDragHandler {
public:
    float snapAt = 0.5f;           // viewport point, 0 start .. 1 end
    float itemPivot = 0.5f;        // item point, 0 start .. 1 end
    float snapDuration = 0.3f;     // seconds of unscaled time
    float maxSpeedToSnap = 300.0f;  // design units per second
    UIEvent<int> onSnapped;

    int CurrentIndex() const { return currentIndex_; }
    bool IsWaitingToSnap() const { return waiting_; }
    // Snaps to the nearest item now (no drag needed).
    void SnapToNearest();

    GridAdapter* adapter() const;
    void Awake() override;
    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    Ref<GridAdapter> adapter_;
    int currentIndex_ = -1;
    bool waiting_ = false;
};

// Registration of GridAdapter's parameters (on top of ScrollRect's fields; the adapter itself is
// abstract) and of GridSnapper, with the controls (RegisterUIControlTypes) first. Static
// registration would be dropped by the linker: call once at start-up; repeats do nothing.
void RegisterGridTypes();

}  // namespace engine
