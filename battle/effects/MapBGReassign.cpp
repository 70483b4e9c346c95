/*
 * Looks up or computes a map index, loads that map's sprite and puts it on every listed renderer.
 */
#include "battle/effects/MapBGReassign.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "data/tables/GameConfigLoader.h"

namespace Game {

int MapBGReassign::HomeMapIndex(int rankLevel) {
    const int m = rankLevel % kMapCount;
    // C++ keeps the sign of the dividend, so a negative level is shifted back into 0..6: 9 gives
    // 2, -1 gives 6.
    return m < 0 ? m + kMapCount : m;
}

void MapBGReassign::SetLevelData(int level) {
    GameConfigLoader* loader = GameConfigLoader::Ins();
    if (loader) {
        for (const LevelData& row : loader->LevelMapConfig) {
            // The first row with the level wins. A missing loader ends in the same error as a
            // missing row.
            if (row.Level != level) continue;
            SetMapSprite(row.MapIndex);
            return;
        }
    }
    engine::Log::Error("map", "level {} has no row in the level-map table; the map stays", level);
}

void MapBGReassign::SetMapSprite(int mapIndex) {
    const std::string path = fmt::format("Map/{}", mapIndex);
    auto sprite = engine::Sprite::Load(path);
    if (!sprite) {
        engine::Log::Error("map", "no map sprite \"{}\"; the map stays", path);
        return;
    }
    // Set only after the load succeeded, so the index keeps matching the picture on screen.
    mapIndex_ = mapIndex;
    for (const auto& r : mapSprites)
        if (engine::SpriteRenderer* s = r.get()) s->SetSprite(sprite);
}

void MapBGReassign::UpBGMapSpeed() {
    // Assigns the speed and does not add to it, so repeated calls change nothing more.
    for (const auto& m : bgMoveMents)
        if (BGMoveMent* b = m.get()) b->speed = kBonusSpeed;
}

}  // namespace Game
