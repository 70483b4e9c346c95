/*
 * Makes the background and cloud components known to the type registry by class name, together
 * with the fields that data may set. The strings are the keys used in that data, so changing one
 * breaks existing scenes, while renaming a C++ member does not.
 */
#include "battle/effects/BackgroundTypes.h"

#include "battle/effects/BGMoveMent.h"
#include "battle/effects/CloudMove.h"
#include "battle/effects/CloudMoveMent.h"
#include "battle/effects/GenerateRandomCloud.h"
#include "battle/effects/GridTile.h"
#include "battle/effects/MapBGReassign.h"
#include "battle/effects/SimpleMap.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

void RegisterBackgroundTypes() {
    auto& reg = engine::TypeRegistry::Get();
    // BGMoveMent is the first type registered and stands for the whole group, so later calls do
    // nothing.
    if (reg.Of<BGMoveMent>()) return;
    // The public startPos is left out here and for CloudMoveMent: Start overwrites it with the
    // object's position, so a value from data would be lost.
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
    // Besides two fields this type registers a method, which makes UpBGMapSpeed reachable by name.
    reg.Class<MapBGReassign>("MapBGReassign")
        .Base<engine::MonoBehaviour>()
        .Field("mapSprites", &MapBGReassign::mapSprites)
        .Field("bgMoveMents", &MapBGReassign::bgMoveMents)
        .Method("UpBGMapSpeed", &MapBGReassign::UpBGMapSpeed);
    reg.Class<SimpleMap>("SimpleMap")
        .Base<engine::MonoBehaviour>()
        .Field("maps", &SimpleMap::maps)
        .Field("levels", &SimpleMap::levels)
        .Field("leftLine", &SimpleMap::leftLine);
    reg.Class<GridTile>("GridTile")
        .Base<engine::MonoBehaviour>()
        .Field("tile", &GridTile::tile)
        .Field("numTop", &GridTile::numTop)
        .Field("numBottom", &GridTile::numBottom)
        .Field("numRight", &GridTile::numRight)
        .Field("numLeft", &GridTile::numLeft)
        .Field("centerPosition", &GridTile::centerPosition)
        .Field("parentTransform", &GridTile::parentTransform);
}

}  // namespace Game
