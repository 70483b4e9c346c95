/*
 * Looks up the object's own body once in Start, then moves it through physics, skipping the step
 * while the target or the body is missing.
 */
#include "battle/player/ShellController.h"

#include "engine/core/Transform.h"

namespace Game {

void Rb2DFollowTarget::Start() { rb = GetComponent<engine::Rigidbody2D>(); }

void Rb2DFollowTarget::FixedUpdate() {
    engine::GameObject* t = target.get();
    engine::Rigidbody2D* body = rb.get();
    if (!t || !body) return;
    const engine::Vector3 p = t->transform()->position();
    body->MovePosition({p.x, p.y});
}

}  // namespace Game
