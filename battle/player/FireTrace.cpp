/*
 * Gives each spawned bullet its own starting angle, then starts the homing on those that are
 * TraceBullets; a failed spawn ends the volley.
 */
#include "battle/player/FireTrace.h"

#include "battle/player/TraceBullet.h"

namespace Game {

void FireTrace::Shoot() {
    for (size_t i = 0; i < static_cast<size_t>(fireLine); ++i) {
        BaseBullet* b = SpawnBullet(engine::Vector3::zero(), i < bulletZRotate.size() ? bulletZRotate[i] : 0.0f);
        if (!b) return;
        if (auto* trace = dynamic_cast<TraceBullet*>(b)) trace->StartTracePlane();
    }
}

}  // namespace Game
