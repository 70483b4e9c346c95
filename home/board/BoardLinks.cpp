/*
 * Finds the current world's link table and hands the board's analytics events to the client as one
 * key and value, text and numbers through separate overloads.
 */
#include "home/board/BoardLinks.h"

#include "engine/core/World.h"
#include "platform/client/Client.h"
#include "platform/modules/StatEvent.h"

BoardLinks& BoardLinks::Get() { return engine::World::Current()->Service<BoardLinks>(); }

void BoardLinks::SendEvent(const std::string& id, const std::string& key, const std::string& value) {
    GameClient::StatEvent::Send(id, {{key, value}});
}

void BoardLinks::SendEvent(const std::string& id, const std::string& key, int64_t value) {
    GameClient::StatEvent::Send(id, {{key, value}});
}
