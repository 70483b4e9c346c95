/*
 * Looks the links up on each call, so a current world must exist.
 */
#include "battle/enemies/BossLinks.h"

#include "engine/core/World.h"

namespace Game {

BossLinks& BossLinks::Current() { return engine::World::Current()->Service<BossLinks>(); }

}  // namespace Game
