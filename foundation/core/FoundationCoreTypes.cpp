/*
 * Binds the core component classes to the class and field names that data files use, then sets the
 * sorting layers. The strings are the contract with the data: a C++ member can be renamed freely,
 * a string cannot.
 */
#include "foundation/core/FoundationCoreTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/core/GameSettings.h"
#include "foundation/core/MultiPooler.h"
#include "foundation/core/Pool.h"
#include "foundation/core/Pooler.h"
#include "foundation/core/SellReadMe.h"

void RegisterFoundationCoreTypes() {
    auto& reg = engine::TypeRegistry::Get();
    // The data names keep a leading underscore that the members lack.
    reg.Class<VelUtility::Pool<>>("Pool")
        .Base<engine::MonoBehaviour>()
        .Field("_asParentWhenSpawn", &VelUtility::Pool<>::asParentWhenSpawn)
        .Field("_asParentAfterDespawn", &VelUtility::Pool<>::asParentAfterDespawn);
    reg.Class<Pooler>("Pooler").Base<engine::MonoBehaviour>().Field("objectTemplate", &Pooler::objectTemplate);
    reg.Class<MultiPooler>("MultiPooler")
        .Base<engine::MonoBehaviour>()
        .Field("objectTemplates", &MultiPooler::objectTemplates);
    reg.Class<SellReadMe>("SellReadMe").Base<engine::MonoBehaviour>();
    // Data files name sorting layers as they name classes.
    GameSettings::ApplySortingLayers();
}
