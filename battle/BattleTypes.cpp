/*
 * Gathers the registration of the battle modules behind one global function, so that a caller
 * needs none of their headers. A new battle module is added by including its types header and
 * calling its function here.
 */
#include "battle/BattleTypes.h"

#include "battle/effects/BackgroundTypes.h"
#include "battle/effects/EffectTypes.h"
#include "battle/effects/QuadEffectTypes.h"
#include "battle/enemies/BossTypes.h"
#include "battle/enemies/EnemyTypes.h"
#include "battle/home_combat/HomeCombatTypes.h"
#include "battle/player/PlayerWeaponTypes.h"
#include "battle/session/BattleSessionTypes.h"

void RegisterBattleTypes() {
    Game::RegisterPlayerWeaponTypes();
    Game::RegisterEnemyTypes();
    Game::RegisterHomeCombatTypes();
    Game::RegisterBackgroundTypes();
    Game::RegisterQuadEffectTypes();
    Game::RegisterBattleSessionTypes();
    Game::RegisterBattleEffectTypes();
    Game::RegisterBossTypes();
}
