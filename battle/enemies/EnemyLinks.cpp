/*
 * Fetches the links from the current world, which must exist.
 */
#include "battle/enemies/EnemyLinks.h"

#include "engine/core/World.h"

namespace Game {

EnemyLinks& EnemyLinks::Get() { return engine::World::Current()->Service<EnemyLinks>(); }

}  // namespace Game
