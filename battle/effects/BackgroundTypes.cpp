#include "battle/effects/BackgroundTypes.h"

#include "battle/effects/BGMoveMent.h"
#include "battle/effects/CloudMove.h"
#include "battle/effects/CloudMoveMent.h"
#include "battle/effects/GenerateRandomCloud.h"
#include "battle/effects/MapBGReassign.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

void RegisterBackgroundTypes() {
    auto& reg = engine::TypeRegistry::Get();
    if (reg.Of<BGMoveMent>()) return;
    reg.Class<BGMoveMent>("BGMoveMent")
        .Base<engine::MonoBehaviour>()
        .Field("speed", &BGMoveMent::speed)
        .Field("tileSizeZ", &BGMoveMent::tileSizeZ);
    reg.Class<CloudMoveMent>("CloudMoveMent")
        .Base<engine::MonoBehaviour>()
        .Field("speed", &CloudMoveMent::speed)
        .Field("tileSizeZ", &CloudMoveMent::tileSizeZ);
    reg.Class<CloudMove>("CloudMove").Base<engine::MonoBehaviour>().Field("speed", &CloudMove::speed).Field("_width", &CloudMove::_width);
    reg.Class<GenerateRandomCloud>("GenerateRandomCloud")
        .Base<engine::MonoBehaviour>()
        .Field("cloudObj", &GenerateRandomCloud::cloudObj);
    reg.Class<MapBGReassign>("MapBGReassign")
        .Base<engine::MonoBehaviour>()
        .Field("mapSprites", &MapBGReassign::mapSprites)
        .Field("bgMoveMents", &MapBGReassign::bgMoveMents)
        .Method("UpBGMapSpeed", &MapBGReassign::UpBGMapSpeed);
}

}  // namespace Game
