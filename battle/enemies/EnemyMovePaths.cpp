/*
 * Resolves path groups and troop formations to the named paths that spawners fly. Awakening loads
 * the path file into the shared registry; lookups then go from a number to a name here and from
 * the name to a path there.
 */
#include "battle/enemies/EnemyMovePaths.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/tween/PathRegistry.h"

namespace Game {

void EnemyMovePaths::OnAwake() {
    if (!pathFile.empty()) LoadPaths();
}

// A missing file is logged and counts as 0 paths loaded.
int EnemyMovePaths::LoadPaths() const {
    auto text = engine::Resources::Load<engine::TextAsset>(pathFile);
    if (!text) {
        engine::Log::Error("enemy", "enemy paths \"{}\" not found", pathFile);
        return 0;
    }
    return engine::PathRegistry::LoadJson(text->text(), pathFile);
}

const engine::Path* EnemyMovePaths::FindPath(const std::string& name) {
    // GetPath logs a missing name itself.
    return engine::PathRegistry::GetPath(name);
}

const std::vector<engine::Vector3>* EnemyMovePaths::GetTroop(int troopID) const {
    // The lower bound matters too: troop 0 would turn into a huge unsigned index. Troop 1 reads
    // entry 0.
    if (troopID < 1 || troopID > static_cast<int>(enemyTroopsList.size())) {
        engine::Log::Error("enemy", "no troop formation {} ({} set up)", troopID, enemyTroopsList.size());
        return nullptr;
    }
    const engine::Path* p = FindPath(enemyTroopsList[static_cast<size_t>(troopID - 1)]);
    return p ? &p->points() : nullptr;
}

// Searches by id, not by position. The result points into enemyPathsList, so that list must not
// change while it is held.
const EnemyPaths* EnemyMovePaths::GetEnemyMovePath(int pathID) const {
    for (const EnemyPaths& g : enemyPathsList)
        if (g.id == pathID) return &g;
    engine::Log::Error("enemy", "no enemy path group {}", pathID);
    return nullptr;
}

}  // namespace Game
