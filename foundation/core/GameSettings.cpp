/*
 * Hands the game's constant lists to the engine: layers as one vector, tags one by one in array
 * order.
 */
#include "foundation/core/GameSettings.h"

#include <string>
#include <vector>

#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/render/SortingLayer.h"

void GameSettings::ApplySortingLayers() {
    engine::SortingLayer::SetLayers(std::vector<std::string>(kSortingLayers.begin(), kSortingLayers.end()));
}

void GameSettings::InternTags(engine::PhysicsWorld2D& physics) {
    for (std::string_view tag : kTags) physics.Tags().Intern(tag);
}
