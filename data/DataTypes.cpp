/*
 * Registers the data layer's types with the shared type registry, handing tables and records to
 * their own functions first.
 */
#include "data/DataTypes.h"

#include "data/rank/RankManager.h"
#include "data/record/GameRecordTypes.h"
#include "data/saving_pot/SavingPot.h"
#include "data/services/Services.h"
#include "data/sign_in/DailySign.h"
#include "data/tables/HomeDataTypes.h"
#include "data/tasks/DailyTask.h"
#include "engine/core/TypeRegistry.h"

void RegisterDataTypes() {
    RegisterHomeDataTypes();
    RegisterGameRecordTypes();
    engine::TypeRegistry& reg = engine::TypeRegistry::Get();
    // RankManager stands for the whole block: it is registered first, so finding it means an
    // earlier call got here. Keep it first when adding types.
    if (reg.Of<RankManager>()) return;
    reg.Class<RankManager>("RankManager").Base<engine::MonoBehaviour>();
    reg.Class<SavingPot>("SavingPot").Base<engine::MonoBehaviour>();
    reg.Class<DailyTask>("DailyTask").Base<engine::MonoBehaviour>();
    reg.Class<DailySign>("DailySign").Base<engine::MonoBehaviour>();
    reg.Class<Services>("Services").Base<engine::MonoBehaviour>();
}
