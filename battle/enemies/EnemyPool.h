#pragma once
// EnemyPool: the scene's pool of enemy objects (Pool<EnemyPool>::Ins()). It must stand at the world
// origin with no rotation and unit scale, since spawned enemies are parented under it and placed by
// world position. When it is destroyed it destroys every instance, out or kept.
#include "foundation/core/Pool.h"

namespace Game {

class EnemyPool : public VelUtility::Pool<EnemyPool> {
protected:
    void OnDestroy() override;
};

}  // namespace Game
