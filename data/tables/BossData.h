#pragma once
// A row of the "Boss" table (one boss per battle level that has one). Plain value owned by
// GameConfigLoader; `Prefab` is computed by the loader.
#include <string>

namespace GameClient {

class BossData {
public:
    int id = 0;
    float life = 0;
    int level = 0;
    int score = 0;
    std::string Prefab;        // "Boss/Boss_<id>"
    std::string usingWeapons;  // "type,damage;type,damage..."
    float movespeed = 0;
    float shootrate = 0;
};

}  // namespace GameClient
