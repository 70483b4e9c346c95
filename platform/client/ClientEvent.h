#pragma once
// ClientEvent: the handle of one event of the client's event bus. Every construction takes the next
// number of a run-wide counter, so the first event made in a run has id 1 and ids never repeat. The
// operations go through the live client's event module and do nothing while there is none (before
// Client::Create, before Client::Init has registered the modules, after the client's destruction):
// registrations made then are lost and dispatches are dropped. Main thread only.
#include <any>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "platform/client/Delegate.h"

namespace GameClient {

class ClientEvent;
// The arguments of one dispatch, valid during the call only.
using EventArgs = std::span<const std::any>;
using EventListener = Callback<const ClientEvent&, EventArgs>;

class ClientEvent {
public:
    ClientEvent();
    ClientEvent(const ClientEvent&) = delete;
    ClientEvent& operator=(const ClientEvent&) = delete;

    // The last id handed out (0 before the first event of the run).
    static int32_t EvtID;
    const int32_t ID;

    void Register(const EventListener& listener) const;
    void Remove(const EventListener& listener) const;
    void RemoveAll() const;
    void Trigger(EventArgs args) const;
    void Trigger(std::initializer_list<std::any> args) const {
        Trigger(EventArgs(args.begin(), args.size()));
    }
    void Trigger() const { Trigger(EventArgs()); }
};

}  // namespace GameClient
