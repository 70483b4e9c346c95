/*
 * Gives each event its number and passes its operations on to the event module of the live client,
 * looked up anew on each call.
 */
#include "platform/client/ClientEvent.h"

#include "platform/client/Client.h"
#include "platform/client/EventModule.h"

namespace GameClient {

// Constant initialisation sets this before any constructor runs, so events with static storage in
// other files count correctly too.
int32_t ClientEvent::EvtID = 0;

namespace {
EventModule* Bus() {
    Client* client = Client::Ins();
    return client ? client->Event : nullptr;
}
}  // namespace

ClientEvent::ClientEvent() : ID(++EvtID) {}

void ClientEvent::Register(const EventListener& listener) const {
    if (EventModule* bus = Bus()) bus->Register(*this, listener);
}

void ClientEvent::Remove(const EventListener& listener) const {
    if (EventModule* bus = Bus()) bus->Remove(*this, listener);
}

void ClientEvent::RemoveAll() const {
    if (EventModule* bus = Bus()) bus->RemoveAll(*this);
}

void ClientEvent::Trigger(EventArgs args) const {
    if (EventModule* bus = Bus()) bus->Trigger(*this, args);
}

}  // namespace GameClient
