/*
 * Builds a volley from two lists read by bullet index; a missing entry counts as zero, and a
 * failed spawn ends the volley.
 */
#include "battle/player/FireShape.h"

namespace Game {

void FireShape::Shoot() {
    for (size_t i = 0; i < static_cast<size_t>(fireLine); ++i) {
        const engine::Vector3 offset = i < bulletpos.size() ? bulletpos[i] : engine::Vector3::zero();
        const float rotation = i < bulletZRotate.size() ? bulletZRotate[i] : 0.0f;
        if (!SpawnBullet(offset, rotation)) return;
    }
}

}  // namespace Game
