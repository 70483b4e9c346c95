/*
 * Fires a ring whose spacing is worked out in Awake, so a later change of fireCount leaves the old
 * spacing.
 */
#include "battle/player/FireSingleCircle.h"

#include "engine/core/Log.h"

namespace Game {

void FireSingleCircle::Awake() {
    if (fireCount <= 0) {
        engine::Log::Error("weapon", "\"{}\": fireCount {} is not a ring; 36 is used", name(), fireCount);
        fireCount = 36;
    }
    // With 36 bullets the step is 10 degrees, and the last one stands at 350 + 30 = 380, that is
    // 20.
    angles = 360.0f / static_cast<float>(fireCount);
}

void FireSingleCircle::Shoot() {
    for (int i = 0; i < fireCount; ++i)
        if (!SpawnBullet(engine::Vector3::zero(), angles * static_cast<float>(i) + 30.0f)) return;
}

}  // namespace Game
