#pragma once
// A row of the "RankData" table: one player rank (`Level`). Plain value owned by GameConfigLoader;
// `EnemyArray` is `Enemys` parsed by the loader (an empty array when it does not parse).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Decimal.h"
#include "foundation/json/JArray.h"

class RankData {
public:
    int ID = 0;
    int Level = 0;
    std::string Name;  // text key of the rank name
    int Count = 0;
    int64_t EnemyBlood = 0;
    int64_t Profit = 0;
    float Aggressivity = 0;
    int Diamonds = 0;
    int64_t Bank = 0;
    int Recommended = 0;
    int RestStrength = 0;
    engine::Decimal OfflineEarning;  // coins per second of absence
    std::string Enemys;              // JSON array text of home enemy ids
    QuibPlugin::Data::Json::JArrayPtr EnemyArray;
};
