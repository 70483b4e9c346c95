#pragma once
// GameSettings: the facts about the game that the engine takes from it at start-up (the engine
// itself knows none): the design resolution every screen, template and script point is given in,
// the sorting layers in draw order, and the collider tags the game's code and data compare.
// ApplySortingLayers is process-wide (RegisterFoundationCoreTypes calls it, next to the class names
// data files use); InternTags is per world, called once its physics is installed.
#include <array>
#include <string_view>

namespace engine {
class PhysicsWorld2D;
}

struct GameSettings {
    // A portrait phone's screen.
    static constexpr int kDesignWidth = 1080;
    static constexpr int kDesignHeight = 1920;
    // First drawn first; renderers start on "Default", which the backgrounds draw beneath.
    static constexpr std::array<std::string_view, 7> kSortingLayers = {"Background", "Default", "Plane", "Bullet",
                                                                      "Enemy",      "Effect",  "UI"};
    static constexpr std::array<std::string_view, 7> kTags = {"Player", "Shell",        "Enemy", "Plane",
                                                             "DestoryWall", "PlayerBullet", "Box"};

    static void ApplySortingLayers();
    // Registers the tags in this order, so that their ids are the same in every world.
    static void InternTags(engine::PhysicsWorld2D& physics);
};
