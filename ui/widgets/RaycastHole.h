#pragma once
// RaycastHole: a touch blocker with a window in it. On a graphic that is a raycast target (a large
// transparent image over the screen) it takes every touch outside `hole`, so only the control under
// the window answers; the board's objects (2D colliders) get no press outside it either while the
// blocker is enabled. `passAll`, when set and true, lets every touch through (a dialog opened over
// the screen must stay usable). Owned by its GameObject; main thread only.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

class RaycastHole : public engine::MonoBehaviour, public engine::ICanvasRaycastFilter {
public:
    engine::Ref<engine::RectTransform> hole;
    std::function<bool()> passAll;

    // True where the blocker takes the touch: outside an active hole, unless everything passes.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) override;
    bool InHole(engine::Vector2 screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
