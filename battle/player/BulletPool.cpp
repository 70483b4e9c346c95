/*
 * Checks a pool's world pose when it awakes and resets it if it is off the origin, rotated or
 * scaled. The check is a free function so that CoinPool can share it.
 */
#include "battle/player/BulletPool.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Game {

void PlacePoolAtOrigin(VelUtility::Pool<>& pool) {
    engine::Transform* t = pool.transform();
    const engine::Quaternion r = t->rotation();
    // The vector part alone decides, because w = 1 and w = -1 both mean no rotation.
    const bool unrotated = r.x == 0 && r.y == 0 && r.z == 0;
    if (t->position() == engine::Vector3::zero() && unrotated && t->lossyScale() == engine::Vector3::one()) return;
    engine::Log::Warning("pool", "\"{}\" must stand at the world origin, unrotated, at unit scale; moved there",
                         pool.name());
    t->SetPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
    const engine::Vector3 parentScale = t->parent() ? t->parent()->lossyScale() : engine::Vector3::one();
    // Cancels the parent's scale: under a parent scaled 2, a local 0.5 gives a world scale of 1.
    t->SetLocalScale({1 / parentScale.x, 1 / parentScale.y, 1 / parentScale.z});
}

void BulletPool::OnAwake() { PlacePoolAtOrigin(*this); }

}  // namespace Game
