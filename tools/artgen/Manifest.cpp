/*
 * Spells out the resource names the tool is expected to produce and gathers them into one list of
 * typed entries. Small helpers build the numbered names from the count constants in the header,
 * and some of them also serve the drawing code, so both sides get the same spelling.
 * ExpectedResources is the end of the chain: it joins atlases with their sprite names, then single
 * sprites, then sounds.
 */
#include "tools/artgen/Manifest.h"

#include <fmt/core.h>

#include "tools/artgen/BossArt.h"
#include "tools/artgen/HudIconArt.h"
#include "tools/artgen/MetaArt.h"

namespace artgen {

// Levels count from 1 but sprite numbers from 0, hence the subtraction; two digits are enough for
// the last level, 41, which becomes 40.
std::string PlaneSpriteName(int level) { return fmt::format("plane{:02d}", level - 1); }

// Holds 14 plain names and then 4 x 10 tiered ones, 54 in all, in the order in which
// IconArt::Write adds its entries.
std::vector<std::string> RankIconNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= 14; ++i) names.push_back(std::to_string(i));
    for (int tier = 1; tier <= 4; ++tier)
        for (int step = 1; step <= 10; ++step) names.push_back(fmt::format("{}_{}", tier, step));
    return names;
}

std::string MedalName(int level) { return fmt::format("i_medal_{}", level); }

// Fixed names come first, then the families: sprites whose classes report their own paths, and
// numbered ones built from the constants. A new fixed sprite needs a line here to be expected at
// all.
std::vector<std::string> SingleSpritePaths() {
    std::vector<std::string> paths = {
        "Sprites/White",          "Sprites/ParkingPad",    "Sprites/CombatPad",      "Sprites/GiftBox",
        "Sprites/GiftBoxHigher",  "Sprites/Coin",          "Sprites/Diamond",        "Sprites/Finger",
        "Sprites/MergeSparkle",   "Sprites/Cloud",         "Sprites/Cloud2",         "Sprites/UI/Panel",
        "Sprites/UI/ButtonGreen", "Sprites/UI/ButtonYellow", "Sprites/UI/ButtonBlue", "Sprites/UI/CircleButton",
        "Sprites/UI/TopBar",      "Sprites/Bullet/EnemyBullet", "Sprites/Bullet/EnemyBulletBig",
        "Sprites/Bullet/LaserBeam", "Sprites/Bullet/BossLaser",
        "Sprites/Item/Up_Weapon", "Sprites/Item/Up_HP", "Sprites/Item/Shell", "Sprites/Item/Add_Coin",
        "Sprites/Item/Magnet", "Sprites/Item/Diamond", "Sprites/Battle/Shell", "Sprites/Battle/WaitCircle",
        "Sprites/Battle/MagnetRing", "Sprites/UI/Lock", "Sprites/UI/BossMark", "Sprites/UI/ArrowLeft",
        "Sprites/UI/ArrowRight", "Sprites/UI/Heart", "Sprites/UI/Energy", "Sprites/UI/BonusStar",
        "Sprites/UI/Star", "Sprites/UI/Tick", "Sprites/UI/ButtonGrey", "Sprites/UI/Glow", "Sprites/UI/Bar",
        "Sprites/UI/FocusFrame",
    };
    for (const std::string& p : HudIconArt::SpritePaths()) paths.push_back(p);
    for (const std::string& p : MetaArt::SpritePaths()) paths.push_back(p);
    // Both weapon bounds are inclusive: 2001 to 2015 gives 15 bullets.
    for (int w = kFirstWeapon; w <= kLastWeapon; ++w) paths.push_back(fmt::format("Sprites/Bullet/Bullet_{}", w));
    for (int i = 1; i <= kEnemyCount; ++i) paths.push_back(fmt::format("Sprites/Enemy/Enemy_{}", i));
    for (const std::string& p : BossArt::SpritePaths()) paths.push_back(p);
    // Two paths per map, the same pair that MapArt::WriteMap writes for an index.
    for (int i = 0; i < kMapCount; ++i) {
        paths.push_back(fmt::format("Map/{}", i));
        paths.push_back(fmt::format("MapIcon/{}", i));
    }
    return paths;
}

std::vector<std::string> SoundPaths() {
    return {"Audio/Win",     "Audio/Lose",    "Audio/Waring",  "Audio/BulletShoot", "Audio/GetItem",
            "Audio/Explosion", "Audio/LaserShoot", "Audio/GameBgm", "Audio/MainBgm",   "Audio/SpeedX2Bgm",
            "Audio/Click",   "Audio/Merge",   "Audio/MergeNew", "Audio/Buy",         "Audio/Coin",
            "Audio/Error",   "Audio/Goal",    "Audio/Unswap",  "Audio/LevelUp"};
}

// Only atlas entries carry sprite names; sprites and sounds leave that list empty because the path
// alone identifies them.
std::vector<ExpectedResource> ExpectedResources() {
    std::vector<ExpectedResource> out;
    std::vector<std::string> planes;
    for (int l = 1; l <= kPlaneLevels; ++l) planes.push_back(PlaneSpriteName(l));
    out.push_back({"Atlas/UpPlane", ResourceKind::Atlas, planes});
    out.push_back({"Atlas/RankIcon", ResourceKind::Atlas, RankIconNames()});
    std::vector<std::string> medals;
    for (int l = 1; l <= kMedalCount; ++l) medals.push_back(MedalName(l));
    out.push_back({"Atlas/MedalIcon", ResourceKind::Atlas, medals});
    std::vector<std::string> avatars;
    // Avatars and explosion frames count from 0, unlike planes, ranks and medals, so these loops
    // stop before the count.
    for (int i = 0; i < kAvatarCount; ++i) avatars.push_back(std::to_string(i));
    out.push_back({"Avatars", ResourceKind::Atlas, avatars});
    std::vector<std::string> frames;
    for (int i = 0; i < kExplosionFrames; ++i) frames.push_back(std::to_string(i));
    out.push_back({"Atlas/Explosion", ResourceKind::Atlas, frames});
    for (const std::string& p : SingleSpritePaths()) out.push_back({p, ResourceKind::Sprite, {}});
    for (const std::string& p : SoundPaths()) out.push_back({p, ResourceKind::Sound, {}});
    return out;
}

}  // namespace artgen
