/*
 * Keeps one combined listener per event id and dispatches to it synchronously. Registering creates
 * the map entry, and removing single listeners leaves it in place, possibly empty. Only the two
 * RemoveAll forms drop entries.
 */
#include "platform/client/EventModule.h"

#include <exception>

#include "engine/core/Log.h"

namespace GameClient {

// The entry is made even for a null listener, which Add ignores: the id is then known with a count
// of 0.
void EventModule::Register(const ClientEvent& evt, const EventListener& listener) {
    evtMap[evt.ID].Add(listener);
}

void EventModule::Remove(const ClientEvent& evt, const EventListener& listener) {
    auto it = evtMap.find(evt.ID);
    if (it != evtMap.end()) it->second.Remove(listener);
}

void EventModule::RemoveAll(const ClientEvent& evt) { evtMap.erase(evt.ID); }

void EventModule::RemoveAll() { evtMap.clear(); }

// Looks up with find, so that triggering an event nobody registered for does not make its id
// known.
void EventModule::Trigger(const ClientEvent& evt, EventArgs args) {
    auto it = evtMap.find(evt.ID);
    if (it == evtMap.end() || it->second.Empty()) return;
    // A copy: a listener may remove the id (and so this map entry) while the dispatch runs.
    MulticastDelegate<const ClientEvent&, EventArgs> listeners = it->second;
    // One try block spans the whole list, so the first exception skips the remaining listeners.
    try {
        listeners.Invoke(evt, args);
    } catch (const std::exception& e) {
        engine::Log::Error("EventModule", "[EventModule] listener of event {} failed: {}", evt.ID, e.what());
    } catch (...) {
        engine::Log::Error("EventModule", "[EventModule] listener of event {} failed", evt.ID);
    }
}

size_t EventModule::ListenerCount(const ClientEvent& evt) const {
    auto it = evtMap.find(evt.ID);
    return it == evtMap.end() ? 0 : it->second.Count();
}

}  // namespace GameClient
