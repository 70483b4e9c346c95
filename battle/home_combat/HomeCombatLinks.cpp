/*
 * Fetches the link table from the current world, which must exist.
 */
#include "battle/home_combat/HomeCombatLinks.h"

#include "engine/core/World.h"

namespace Game {

HomeCombatLinks& HomeCombatLinks::Get() { return engine::World::Current()->Service<HomeCombatLinks>(); }

}  // namespace Game
