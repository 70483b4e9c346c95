#include "battle/enemies/EnemyLinks.h"

namespace Game {

EnemyLinks& EnemyLinks::Get() {
    static EnemyLinks links;
    return links;
}

}  // namespace Game
