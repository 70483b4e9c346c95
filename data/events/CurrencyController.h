#pragma once
// CurrencyController: the diamond balance, a whole number that never goes below 0, stored in the
// encrypted preferences under "TotalRuby". Every change is stored at once and then told to the
// diamond counters (RubyChanged); a gain on the home screen is also handed to the reward animation
// (DiamondFlight), which only pictures it: the balance does not wait for the flight, so two changes
// in a row never undo each other. Every change sends the analytics event "钻石".
// Static calls over state of the world (a world service: the cached balance, the listeners and the
// flight); main thread only. RubyChanged listeners may subscribe or unsubscribe during the call.
#include <cstdint>
#include <string_view>

#include "platform/client/Delegate.h"

namespace Game {

class CurrencyController {
public:
    static constexpr std::string_view TotalRuby = "TotalRuby";

    // Runs after every stored change.
    static GameClient::MulticastDelegate<>& RubyChanged();
    // Set by the home screen's reward animation while it exists (and reset when it goes); receives the
    // new balance after a gain, to fly diamonds towards it.
    static GameClient::Callback<int32_t>& DiamondFlight();

    // The balance; the store is read once, on the first call.
    static int32_t GetRuby();
    // Stores `value` as the balance (at once) and runs RubyChanged.
    static void SetRuby(int32_t value);
    // Adds `value` (signed), clamped to 0 below and to the int32 range above; stored at once.
    static void ChangeRuby(int32_t value);

    // Forgets the cached balance, so that the next GetRuby reads the store again (a replaced store).
    static void ResetCache();
};

}  // namespace Game
