/*
 * Loops a cloud below its start position while the state is Wait, and otherwise lets it fall away
 * for good.
 */
#include "battle/effects/CloudMoveMent.h"

#include <cmath>

#include "battle/enemies/EnemyLinks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game {

void CloudMoveMent::Start() { startPos = transform()->position(); }

void CloudMoveMent::Update() {
    engine::Transform* t = transform();
    if (EnemyLinks::Get().StateOr(GameState::Play) == GameState::Wait) {
        const double d = tileSizeZ > 0 ? std::fmod(engine::Time::timeAsDouble() * speed, static_cast<double>(tileSizeZ)) : 0;
        t->SetPosition(startPos + engine::Vector3(0, -static_cast<float>(d), 0));
    } else {
        // Moves on from the current position without wrapping, so leaving Wait causes no jump.
        t->Translate(engine::Vector3(0, -speed * engine::Time::deltaTime(), 0), engine::Transform::Space::World);
    }
    if (t->position().y <= kEndY) {
        // Switches off the parent, not just this object; a cloud without a parent keeps falling.
        if (engine::Transform* p = t->parent()) p->gameObject()->SetActive(false);
    }
}

}  // namespace Game
