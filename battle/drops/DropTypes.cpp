/*
 * Enters the drop manager, the pick-up item and the flight item in the type registry, so that
 * scene and template data can create them by name and fill the listed fields.
 */
#include "battle/drops/DropTypes.h"

#include "battle/drops/DropManager.h"
#include "battle/drops/FlightItem.h"
#include "battle/drops/ItemBuff.h"
#include "engine/core/TypeRegistry.h"

namespace Game {

void RegisterDropTypes() {
    auto& reg = engine::TypeRegistry::Get();
    // DropManager stands for the whole group: once it is known, a repeated call registers nothing
    // twice.
    if (reg.Of<DropManager>()) return;
    reg.Class<DropManager>("DropManager")
        .Base<engine::MonoBehaviour>()
        .Field("buffItemList", &DropManager::buffItemList)
        .Field("dropItemsCount", &DropManager::dropItemsCount)
        .Field("justDropWeapons", &DropManager::justDropWeapons)
        .Field("weapomDropColdTime", &DropManager::weapomDropColdTime);
    reg.Class<ItemBuff>("ItemBuff")
        .Base<engine::MonoBehaviour>()
        .Field("buffType", &ItemBuff::type)  // "type" names the component class in data
        .Field("updataLevel", &ItemBuff::updataLevel)
        .Field("dropEnemyScore", &ItemBuff::dropEnemyScore);
    // It lists no fields, since Begin sets its curves, speed and clock at run time.
    reg.Class<FlightItem>("FlightItem").Base<engine::MonoBehaviour>();
}

}  // namespace Game
