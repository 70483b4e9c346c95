#pragma once
// EnemyMovePaths: the scene's registry of enemy path groups and troop formations (scene singleton).
// The paths themselves are named paths of the engine's PathRegistry, loaded from the data file
// `pathFile` (PathRegistry's JSON format) when the component wakes; the groups and troops name them.
//
// EnemyPaths is one path group: `id` (the group id that enemy rows name in inPath) and the names of
// its paths. A troop is one named path whose points are the members' spawn positions; troop n is
// enemyTroopsList[n - 1]. Missing groups, troops and paths log an error and give nothing.
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/Path.h"
#include "foundation/core/Singleton.h"

namespace Game {

struct EnemyPaths {
    int id = 0;
    std::vector<std::string> enemyPath;
};

class EnemyMovePaths : public Singleton<EnemyMovePaths> {
public:
    std::string pathFile;  // resource path of the named paths; empty: they are registered elsewhere
    std::vector<EnemyPaths> enemyPathsList;
    std::vector<std::string> enemyTroopsList;

    // The points of troop `troopID` (counted from 1); null (logged) when there is none.
    const std::vector<engine::Vector3>* GetTroop(int troopID) const;
    // The first group with this id; null (logged) when there is none.
    const EnemyPaths* GetEnemyMovePath(int pathID) const;
    // The path named `name` of the registry; null (logged) when missing.
    static const engine::Path* FindPath(const std::string& name);
    // Loads `pathFile` into the path registry; the number of paths loaded.
    int LoadPaths() const;

protected:
    void OnAwake() override;
};

}  // namespace Game
