/*
 * Empties the pool when its scene object goes away.
 */
#include "battle/enemies/EnemyPool.h"

namespace Game {

void EnemyPool::OnDestroy() { Clean(true); }

}  // namespace Game
