#pragma once
// A row of the "EnemySpawnDatas" table: the waves of one battle level (`id`). Plain value owned by
// GameConfigLoader.
#include <string>

class LevelEnemySpawnData {
public:
    int id = 0;
    int count = 0;
    float cdmin = 0;
    float cdmax = 0;
    int wavemin = 0;
    int wavemax = 0;  // exclusive
    std::string EnemyType;  // "id,id,..."
};
