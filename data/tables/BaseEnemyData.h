#pragma once
// Rows of the enemy tables: "BaseEnemyData" (home-screen enemies) and, derived, "Enemies" (battle
// enemies). Plain values owned by GameConfigLoader; `Prefab` is computed by the loader.
#include <cstdint>
#include <string>

namespace GameClient {

class BaseEnemyData {
public:
    int id = 0;
    float movespeed = 0;
    int inPath = 0;
    int inTroop = 0;
    std::string Prefab;  // "Enemies/Enemy_<id>"
};

class EnemyData : public BaseEnemyData {
public:
    int64_t life = 0;
    int score = 0;
    int damage = 0;
    float ShootRate = 0;
};

}  // namespace GameClient
