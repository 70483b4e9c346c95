#include "battle/session/BattleLinks.h"

#include "engine/core/World.h"
#include "platform/client/Client.h"
#include "platform/modules/AnalytcsModule.h"

namespace Game {

BattleLinks& BattleLinks::Current() { return engine::World::Current()->Service<BattleLinks>(); }

void BattleLinks::SendEvent(const std::string& id, const std::string& key, const std::string& value) {
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client || !client->Analytcs) return;
    GameClient::StatParams params{{key, value}};
    client->Analytcs->Event(id, "", &params);
}

void BattleLinks::SendEvent(const std::string& id, const std::string& key, int32_t value) {
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client || !client->Analytcs) return;
    GameClient::StatParams params{{key, value}};
    client->Analytcs->Event(id, "", &params);
}

}  // namespace Game
