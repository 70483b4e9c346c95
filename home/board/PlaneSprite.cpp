/*
 * Loads the sprite atlases and turns indexes and levels into sprite names within them. It also
 * gives the tables and the player record a callback for the number of levels, which asks the live
 * holder at each call and so stays right when the holder is replaced.
 */
#include "home/board/PlaneSprite.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "data/tables/GameConfigLoader.h"
#include "data/record/GameData.h"

void PlaneSprite::OnAwake() {
    _upPlane = engine::Resources::Load<engine::SpriteAtlas>(kUpPlane);
    _rankIcon = engine::Resources::Load<engine::SpriteAtlas>(kRankIcon);
    _medalIcon = engine::Resources::Load<engine::SpriteAtlas>(kMedalIcon);
    // Both read whichever holder is live when asked.
    GameConfigLoader::SetMaxPlaneCountProvider([] { return LevelCount(); });
    GameData::Home().maxPlaneCount = [] { return LevelCount(); };
}

void PlaneSprite::OnDestroy() {
    // A newer holder keeps the providers: they read whichever is Ins().
    if (Ins() && Ins() != this) return;
    GameConfigLoader::SetMaxPlaneCountProvider(nullptr);
    GameData::Home().maxPlaneCount = nullptr;
}

int PlaneSprite::MaxPlaneCount() const { return _upPlane ? _upPlane->spriteCount() : 0; }

// A holder whose plane atlas failed to load reports the tables' default here, while its own
// MaxPlaneCount gives 0.
int PlaneSprite::LevelCount() {
    PlaneSprite* ins = Ins();
    return ins && ins->_upPlane ? ins->MaxPlaneCount() : GameConfigLoader::kDefaultMaxPlaneCount;
}

std::string PlaneSprite::PlaneSpriteName(int index) { return fmt::format("plane{:02d}", index); }

engine::SpritePtr PlaneSprite::GetSpriteByIndex(int index) const {
    return _upPlane ? _upPlane->GetSprite(PlaneSpriteName(index)) : nullptr;
}

std::string PlaneSprite::RankIconName(int level) {
    const int r = level % 75;
    // Tiers span 75 levels, rounded up. Level 81 leaves r = 6: tier 1 + 1 = 2, step (6 + 4) / 5 =
    // 2, so "2_2". Level 150 leaves r = 0, which ends tier 2 as "2_10".
    const int tier = level / 75 + (r > 0 ? 1 : 0);
    const int step = (r == 0 || r > 49) ? 10 : (r + 4) / 5;
    return fmt::format("{}_{}", tier, step);
}

engine::SpritePtr PlaneSprite::GetRankIcon(int level) const {
    return _rankIcon ? _rankIcon->GetSprite(RankIconName(level)) : nullptr;
}

engine::SpritePtr PlaneSprite::GetMedalIcon(int level) const {
    return _medalIcon ? _medalIcon->GetSprite(fmt::format("i_medal_{}", level)) : nullptr;
}
