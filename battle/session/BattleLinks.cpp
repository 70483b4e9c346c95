/*
 * Finds the world's own set of battle links and forwards analytics events with one parameter; the
 * integer overload passes its number on without turning it into text.
 */
#include "battle/session/BattleLinks.h"

#include "engine/core/World.h"
#include "platform/client/Client.h"
#include "platform/modules/StatEvent.h"

namespace Game {

BattleLinks& BattleLinks::Current() { return engine::World::Current()->Service<BattleLinks>(); }

void BattleLinks::SendEvent(const std::string& id, const std::string& key, const std::string& value) {
    GameClient::StatEvent::Send(id, {{key, value}});
}

void BattleLinks::SendEvent(const std::string& id, const std::string& key, int32_t value) {
    GameClient::StatEvent::Send(id, {{key, value}});
}

}  // namespace Game
