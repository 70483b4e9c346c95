/*
 * Registers three component classes under literal names with MonoBehaviour as their base; renaming
 * a class leaves its registered name unchanged until the string is edited.
 */
#include "home/data/GameRecordTypes.h"

#include "engine/core/TypeRegistry.h"
#include "home/data/GameData.h"
#include "home/data/GameMaster.h"
#include "home/data/Services.h"

void RegisterGameRecordTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::Get();
    reg.Class<GameMaster>("GameMaster").Base<engine::MonoBehaviour>();
    reg.Class<GameData>("GameData").Base<engine::MonoBehaviour>();
    reg.Class<Services>("Services").Base<engine::MonoBehaviour>();
}
