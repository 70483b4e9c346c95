/*
 * Chooses the plane's level, fetches its row and passes it with the matching sprite to the
 * player's plane; a missing row or plane ends the call before Init.
 */
#include "battle/session/ModPlayer.h"

#include "battle/player/Player.h"
#include "engine/core/Log.h"
#include "data/tables/GameConfigLoader.h"
#include "data/record/GameData.h"

namespace GameClient {

void ModPlayer::SetPlayer(int tryLevel) {
    int level = tryLevel;
    if (level < 1) {
        const GameData* data = GameData::Ins();
        level = data ? data->UsingPlane : 1;
    }
    const GameConfigLoader* loader = GameConfigLoader::Ins();
    const PlayerData* row = loader ? loader->GetTargetPlayerData(level) : nullptr;
    if (!row) {
        engine::Log::Error("ModPlayer", "plane level {} has no battle row: the plane is not set up", level);
        return;
    }
    Game::Player* player = Game::Player::Ins();
    if (!player) {
        engine::Log::Error("ModPlayer", "no player's plane in the scene");
        return;
    }
    // Works on a copy, so setting the sprite leaves the loader's row unchanged.
    PlayerData data = *row;
    data.planeSprite = Game::Player::PlaneSpriteOf(level);
    player->Init(data);
}

}  // namespace GameClient
