/*
 * Fetches the links from the current world, which must therefore exist.
 */
#include "battle/player/WeaponLinks.h"

#include "engine/core/World.h"

namespace Game {

WeaponLinks& WeaponLinks::Current() { return engine::World::Current()->Service<WeaponLinks>(); }

}  // namespace Game
