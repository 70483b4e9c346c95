#pragma once
// PlaneSprite: holder of the economy's three sprite atlases (plane images "Atlas/UpPlane", rank
// badges "Atlas/RankIcon", weapon medals "Atlas/MedalIcon"), loaded when it is created. The number of
// plane sprites is the number of plane levels (MaxPlaneCount), which it tells the tables and the
// player record.
//
// One instance on the persistent start-up object, created before the player record (PlaneSprite::Ins()).
// Lookups never fail: a missing atlas or name gives no sprite. Main thread only.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "foundation/core/Singleton.h"

class PlaneSprite : public Singleton<PlaneSprite> {
public:
    static constexpr const char* kUpPlane = "Atlas/UpPlane";
    static constexpr const char* kRankIcon = "Atlas/RankIcon";
    static constexpr const char* kMedalIcon = "Atlas/MedalIcon";

    // The number of sprites in the plane atlas (0 without the atlas).
    int MaxPlaneCount() const;
    // "plane00".."plane09", then "plane10" and up; index = level - 1.
    engine::SpritePtr GetSpriteByIndex(int index) const;
    engine::SpritePtr GetRankIcon(int level) const;
    engine::SpritePtr GetMedalIcon(int level) const;

    static std::string PlaneSpriteName(int index);
    // "tier_step": level 1 gives "1_1", 6 "1_2", 50 and 75 "1_10", 76 "2_1".
    static std::string RankIconName(int level);

    // MaxPlaneCount of the live holder; the tables' default without one.
    static int LevelCount();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::SpriteAtlas> _upPlane;
    std::shared_ptr<engine::SpriteAtlas> _rankIcon;
    std::shared_ptr<engine::SpriteAtlas> _medalIcon;
};
