/*
 * Applies BulletPool's placement check to the coin pool when it awakes.
 */
#include "battle/player/CoinPool.h"

#include "battle/player/BulletPool.h"

namespace Game {

void CoinPool::OnAwake() { PlacePoolAtOrigin(*this); }

}  // namespace Game
