#include "battle/home_combat/HomeCombatLinks.h"

namespace Game {

HomeCombatLinks& HomeCombatLinks::Get() {
    static HomeCombatLinks links;
    return links;
}

}  // namespace Game
