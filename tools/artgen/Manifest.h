#pragma once
// Manifest: the names of everything the tool writes, in one place, so that the generators and the
// checker (--check) agree. Plain functions over constant tables; no state.
#include <string>
#include <vector>

namespace artgen {

enum class ResourceKind { Sprite, Atlas, Sound };

struct ExpectedResource {
    std::string path;                     // resource path without extension
    ResourceKind kind;
    std::vector<std::string> atlasNames;  // atlases only: every sprite name it must hold
};

inline constexpr int kPlaneLevels = 41;
inline constexpr int kMedalCount = 12;
// Player avatars "0" (the default) to "7" of the atlas "Avatars".
inline constexpr int kAvatarCount = 8;
inline constexpr int kEnemyCount = 12;
inline constexpr int kBossCount = 6;
inline constexpr int kMapCount = 7;
inline constexpr int kExplosionFrames = 8;
inline constexpr int kFirstWeapon = 2001;
inline constexpr int kLastWeapon = 2015;

// "plane00".."plane09", then "plane10".."plane40": the sprite of level 1..41.
std::string PlaneSpriteName(int level);
// "1".."14" and "1_1".."4_10" (tier _ step).
std::vector<std::string> RankIconNames();
std::string MedalName(int level);  // "i_medal_<level>"

std::vector<std::string> SingleSpritePaths();
std::vector<std::string> SoundPaths();
std::vector<ExpectedResource> ExpectedResources();

}  // namespace artgen
