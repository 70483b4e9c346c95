/*
 * Holds the diamond balance in a per-world record, loaded from the encrypted preferences on first
 * use. ChangeRuby clamps the new balance and passes it to SetRuby, which caches, stores and
 * announces it.
 */
#include "data/events/CurrencyController.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "platform/client/Client.h"
#include "platform/modules/StatEvent.h"

namespace Game {

namespace {
struct Diamonds {
    int32_t totalRuby = -1;  // -1: not read from the store yet
    GameClient::MulticastDelegate<> changed;
    GameClient::Callback<int32_t> flight;
};
Diamonds& State() { return engine::World::Current()->Service<Diamonds>(); }
}  // namespace

GameClient::MulticastDelegate<>& CurrencyController::RubyChanged() { return State().changed; }
GameClient::Callback<int32_t>& CurrencyController::DiamondFlight() { return State().flight; }
void CurrencyController::ResetCache() { State().totalRuby = -1; }

int32_t CurrencyController::GetRuby() {
    int32_t& total = State().totalRuby;
    // Raising a negative stored value to 0 keeps -1 free as the "not read" mark.
    if (total == -1) total = std::max<int32_t>(0, QuibPlugin::PlayerPrefsAES::GetInt(TotalRuby, 0));
    return total;
}

void CurrencyController::SetRuby(int32_t value) {
    State().totalRuby = value;
    QuibPlugin::PlayerPrefsAES::SetInt(TotalRuby, value);
    // Diamonds are bought or paid for: on disk at the end of this frame, with what they paid for.
    engine::PlayerPrefs::SaveAtFrameEnd();
    if (!RubyChanged().Empty()) RubyChanged().Invoke();
}

void CurrencyController::ChangeRuby(int32_t value) {
    // Added in 64 bits so the sum cannot wrap: 100 with a change of -150 gives -50, clamped to 0.
    const int64_t sum = static_cast<int64_t>(GetRuby()) + value;
    const int32_t next = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
    SetRuby(next);
    // Only gains fly, and the callback receives the new balance, not the gain: 100 plus 50 passes
    // 150.
    if (value > 0 && DiamondFlight()) DiamondFlight()(next);

    GameClient::StatEvent::Diamond.Trigger({{value > 0 ? "获得钻石" : "消耗钻石", std::abs(static_cast<int64_t>(value))}});
}

}  // namespace Game
