/*
 * Uses one touch test for both UI raycasts and the 2D physics pointer blocker, which is installed
 * while the component is enabled.
 */
#include "ui/widgets/RaycastHole.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/RectTransformUtility.h"

// A missing or inactive hole contains no point, so the whole screen is then blocked.
bool RaycastHole::InHole(engine::Vector2 screenPoint) const {
    const engine::RectTransform* h = hole.get();
    return h && h->gameObject()->activeInHierarchy() &&
           engine::RectTransformUtility::RectangleContainsScreenPoint(h, screenPoint);
}

bool RaycastHole::IsRaycastLocationValid(engine::Vector2 screenPoint) {
    if (passAll && passAll()) return false;
    return !InHole(screenPoint);
}

void RaycastHole::OnEnable() {
    // The callback holds a Ref and checks it at each press, so it does not rely on this component
    // still existing.
    engine::Ref<RaycastHole> self(this);
    engine::Physics2D::SetPointerBlocker([self](engine::Vector2 screen) {
        RaycastHole* h = self.get();
        return h && h->isActiveAndEnabled() && h->IsRaycastLocationValid(screen);
    });
}

void RaycastHole::OnDisable() {
    if (engine::World::Current()) engine::Physics2D::SetPointerBlocker(nullptr);
}
