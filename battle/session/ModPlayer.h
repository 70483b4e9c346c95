#pragma once
// ModPlayer and PlayClient: two small scene singletons of scene "Play". ModPlayer sets up the
// player's plane for a level (its row and sprite); PlayClient only holds the enemy module, which
// nothing reads. Main thread only.
#include "battle/enemies/ModEnemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/core/Singleton.h"

namespace GameClient {

class ModPlayer : public Singleton<ModPlayer> {
public:
    // The plane of level `tryLevel` (below 1: the record's UsingPlane) flies the level. A level
    // without a row logs and keeps the plane as it was.
    void SetPlayer(int tryLevel);
};

class PlayClient : public Singleton<PlayClient> {
public:
    engine::Ref<ModEnemy> Enemy;
};

}  // namespace GameClient

namespace Game {
using GameClient::ModPlayer;
}
