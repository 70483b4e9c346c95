#pragma once
// ModEnemy: the battle scene's enemy module, an array of enemy rows set up in the scene. The spawner
// reads the level's rows from the tables, not from here. Owned by its GameObject; main thread only.
#include <vector>

#include "data/tables/BaseEnemyData.h"
#include "engine/core/Component.h"

namespace GameClient {

class ModEnemy : public engine::MonoBehaviour {
public:
    std::vector<EnemyData> EnemyDatas;
};

}  // namespace GameClient
