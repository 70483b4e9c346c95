#include "foundation/update/FoundationUpdateTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/http/HttpManager.h"
#include "foundation/update/ResManager.h"

void RegisterFoundationUpdateTypes() {
    engine::TypeRegistry::Get().Class<ResManager>("ResManager").Base<engine::MonoBehaviour>();
    engine::TypeRegistry::Get().Class<QuibPlugin::Http::HttpManager>("HttpManager").Base<engine::MonoBehaviour>();
}
