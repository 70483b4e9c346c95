#include "foundation/update/FoundationUpdateTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/update/ResManager.h"

void RegisterFoundationUpdateTypes() {
    engine::TypeRegistry::Get().Class<ResManager>("ResManager").Base<engine::MonoBehaviour>();
}
