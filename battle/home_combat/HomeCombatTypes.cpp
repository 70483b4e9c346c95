/*
 * Registers the home battle's components and, before them, the enemy and drop types they work
 * with. MainEnemySpawn serves as the mark that this has been done, so later calls return at once.
 */
#include "battle/home_combat/HomeCombatTypes.h"

#include "battle/drops/DropTypes.h"
#include "battle/enemies/EnemyTypes.h"
#include "battle/home_combat/DestroyWall.h"
#include "battle/home_combat/MainEnemySpawn.h"
#include "battle/home_combat/ParkPlaneBuff.h"
#include "engine/core/TypeRegistry.h"

namespace Game {

void RegisterHomeCombatTypes() {
    auto& reg = engine::TypeRegistry::Get();
    if (reg.Of<MainEnemySpawn>()) return;
    RegisterEnemyTypes();
    RegisterDropTypes();
    reg.Class<MainEnemySpawn>("MainEnemySpawn")
        .Base<engine::MonoBehaviour>()
        .Field("RandomRange", &MainEnemySpawn::RandomRange)
        .Field("SpawnNum", &MainEnemySpawn::SpawnNum);
    reg.Class<DestroyWall>("DestroyWall").Base<engine::MonoBehaviour>().Field("_sprite", &DestroyWall::_sprite);
    // GivenMagnetBuff is registered as a method so that it can be called by name; the two buff
    // times can be set from data.
    reg.Class<ParkPlaneBuff>("ParkPlaneBuff")
        .Base<engine::MonoBehaviour>()
        .Field("bulletBuffTime", &ParkPlaneBuff::bulletBuffTime)
        .Field("magnetBuffTime", &ParkPlaneBuff::magnetBuffTime)
        .Method("GivenMagnetBuff", &ParkPlaneBuff::GivenMagnetBuff);
}

}  // namespace Game
