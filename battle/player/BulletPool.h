#pragma once
// BulletPool: the scene's pool of player bullets (a typed Pool, reached through Ins()). One lives in
// every scene that shoots; when it is destroyed with its scene it destroys every bullet it holds,
// out or kept. Bullets move in the pool's space as if it were the world (the lane slide compares a
// world x with a local x), so the pool stands at the world origin, unrotated, at unit scale: one
// placed elsewhere is put there with a warning. Main thread only.
#include "foundation/core/Pool.h"

namespace Game {

class BulletPool : public VelUtility::Pool<BulletPool> {
public:
    void OnDestroy() override { Clean(true); }

protected:
    void OnAwake() override;
};

// Puts a pool's object at the world origin with no rotation and unit scale, warning when it was not.
void PlacePoolAtOrigin(VelUtility::Pool<>& pool);

}  // namespace Game
