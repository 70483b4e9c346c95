/*
 * Spawns a volley one bullet at a time and sends each Bullet that has a lane sliding towards it; a
 * failed spawn ends the volley.
 */
#include "battle/player/FireLine.h"

#include "battle/player/Bullet.h"
#include "engine/core/Transform.h"

namespace Game {

void FireLine::Shoot() {
    for (int i = 0; i < fireLine; ++i) {
        BaseBullet* b = SpawnBullet(engine::Vector3::zero(), 0);
        if (!b) return;
        if (static_cast<size_t>(i) >= bulletXPos.size()) continue;
        // The target is absolute: a bullet spawned at x 1 with offset -0.4 slides to 0.6.
        if (auto* lane = dynamic_cast<Bullet*>(b)) lane->MoveBullet(b->transform()->position().x + bulletXPos[i]);
    }
}

}  // namespace Game
