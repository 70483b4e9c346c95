/*
 * Drifts a cloud left and wraps it round; the wrap comes first, so a cloud that jumps still moves
 * that step.
 */
#include "battle/effects/CloudMove.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game {

void CloudMove::FixedUpdate() {
    engine::Transform* t = transform();
    engine::Vector3 p = t->position();
    if (p.x <= -_width) {
        p.x = 2 * _width;
        t->SetPosition(p);
    }
    t->Translate(engine::Vector3(-speed * engine::Time::deltaTime(), 0, 0), engine::Transform::Space::World);
}

}  // namespace Game
