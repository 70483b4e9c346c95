/*
 * Holds the single event set, built at the first All() call.
 */
#include "data/events/EventManager.h"

namespace Game {

EventManager::Events& EventManager::All() {
    static Events events;
    return events;
}

}  // namespace Game
