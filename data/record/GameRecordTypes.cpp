/*
 * Maps each component's name to its class in the shared registry, with MonoBehaviour as the
 * registered base of all three.
 */
#include "data/record/GameRecordTypes.h"

#include "engine/core/TypeRegistry.h"
#include "data/record/GameData.h"
#include "data/record/GameMaster.h"
#include "data/services/Services.h"

void RegisterGameRecordTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::Get();
    reg.Class<GameMaster>("GameMaster").Base<engine::MonoBehaviour>();
    reg.Class<GameData>("GameData").Base<engine::MonoBehaviour>();
    reg.Class<Services>("Services").Base<engine::MonoBehaviour>();
}
