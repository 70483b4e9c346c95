#pragma once
// EventModule: the client's event bus, a map from event id to a combined listener. Dispatch is
// synchronous on the calling (main) thread, listeners in registration order. A listener that throws
// is logged as an error and ends that dispatch (the listeners after it do not run); the caller goes
// on. Listeners may register and remove listeners while a dispatch runs; the running dispatch keeps
// the list it started with. Owned by the client; main thread only.
#include <cstdint>
#include <unordered_map>

#include "platform/client/BaseModule.h"
#include "platform/client/ClientEvent.h"

namespace GameClient {

class EventModule : public BaseModule {
public:
    void Init(InitCallback cb) override { if (cb) cb(); }
    void Ready() override {}
    void Destroy() override {}

    void Register(const ClientEvent& evt, const EventListener& listener);
    // Removes the last registration of `listener`; an id whose last listener goes stays known.
    void Remove(const ClientEvent& evt, const EventListener& listener);
    void RemoveAll(const ClientEvent& evt);
    void RemoveAll();
    void Trigger(const ClientEvent& evt, EventArgs args);

    // Whether the id is in the map (with or without listeners), and how many registrations it has.
    bool Knows(const ClientEvent& evt) const { return evtMap.count(evt.ID) != 0; }
    size_t ListenerCount(const ClientEvent& evt) const;

private:
    std::unordered_map<int32_t, MulticastDelegate<const ClientEvent&, EventArgs>> evtMap;
};

}  // namespace GameClient
