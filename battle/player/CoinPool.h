#pragma once
// CoinPool: the home screen's pool of the coin objects that shot-down enemies throw (a typed Pool,
// reached through Ins()). It stands at the world origin like BulletPool and destroys every coin it
// holds when it is destroyed with its scene. Main thread only.
#include "foundation/core/Pool.h"

namespace Game {

class CoinPool : public VelUtility::Pool<CoinPool> {
public:
    void OnDestroy() override { Clean(true); }

protected:
    void OnAwake() override;
};

}  // namespace Game
