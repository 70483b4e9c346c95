#include "home/board/BoardLinks.h"

#include "engine/core/World.h"
#include "platform/client/Client.h"
#include "platform/modules/AnalytcsModule.h"

BoardLinks& BoardLinks::Get() { return engine::World::Current()->Service<BoardLinks>(); }

void BoardLinks::SendEvent(const std::string& id, const std::string& key, const std::string& value) {
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client || !client->Analytcs) return;
    GameClient::StatParams params{{key, value}};
    client->Analytcs->Event(id, "", &params);
}
