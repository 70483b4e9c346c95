/*
 * Advances its object by elapsed game time: at speed 10, half a second covers 5 units whatever the
 * frame rate.
 */
#include "battle/player/BulletMove.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game {

void BulletMove::Update() { transform()->Translate(speed * engine::Time::deltaTime()); }

}  // namespace Game
