#pragma once
// Rows of the plane tables: "BasePlayData" (home-board planes) and, derived, "PlaneDatas" (battle
// planes), one per plane level (`lelver`). Plain values owned by GameConfigLoader.
#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"

namespace GameClient {

class BasePlayerData {
public:
    int64_t damage = 0;
    float shootrate = 0;
    int arms = 0;  // weapon kind 2001..2016
    int lelver = 0;  // the plane level
    int id = 0;
    int CombatEffectiveness = 0;
    int Weaponlevel = 0;
};

class PlayerData : public BasePlayerData {
public:
    float MoveSpeed = 0;
    float life = 0;
    std::shared_ptr<engine::Sprite> planeSprite;  // set by its users, never from a table
};

}  // namespace GameClient
