// The game-wide events (ids in their fixed order, synchronous delivery through the client, nothing
// without a client) and the diamond balance (never below 0, stored at once, one analytics event per
// change, the reward flight only picturing a gain).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "data/events/CurrencyController.h"
#include "data/events/EventManager.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {

using Game::CurrencyController;
using Game::EventManager;
using GameClient::ClientEvent;
using GameClient::EventArgs;
using GameClient::EventListener;
using QuibPlugin::PlayerPrefsAES;

// Checks how game events reach their listeners and how the diamond balance changes. Events go
// through the running client, so tests that expect delivery or an analytics record call
// StartClient first. The balance lives in two places, a cached value and the encrypted preference
// "TotalRuby", and the tests compare both after a change. A change also reaches the change
// callbacks, the optional flight hook and the analytics recorder, which LastDiamondEvent reads
// back.
class GameEventsTest : public platform_test::PlatformTest {
protected:
    // The last diamond event the analytics SDK recorded, as "key=amount".
    std::string LastDiamondEvent() const {
        // Searched from the newest event backwards, so earlier diamond events and other events
        // recorded since do not affect the result.
        for (auto it = analytics->events.rbegin(); it != analytics->events.rend(); ++it) {
            if (it->name != "钻石") continue;
            // An event must carry exactly one value; "bad", like "?" for an amount that is not an
            // int64_t, matches no expected text and so fails the comparison.
            if (it->values.size() != 1) return "bad";
            const auto* amount = std::get_if<int64_t>(&it->values[0].second);
            return it->values[0].first + "=" + (amount ? std::to_string(*amount) : "?");
        }
        return "none";
    }
};

// Only the distance between neighbours is checked, not the first id: moving an event or putting a
// new one between two of these breaks the run.
TEST_F(GameEventsTest, TheEightEventsTakeConsecutiveIdsInTheirOrder) {
    const ClientEvent* order[] = {&EventManager::playScoreChanged(), &EventManager::EnemyDestroyed(),
                                  &EventManager::PlayerHpChanged(),  &EventManager::SpeedStart(),
                                  &EventManager::SpeedStop(),        &EventManager::CoinChanged(),
                                  &EventManager::TaskComplete(),     &EventManager::PlayerStrenthChanged()};
    for (size_t i = 1; i < std::size(order); ++i) EXPECT_EQ(order[i]->ID, order[i - 1]->ID + 1) << i;
    // Both calls must give the same object, or a listener registered through one call would be
    // missed by a Trigger through another.
    EXPECT_EQ(&EventManager::SpeedStart(), &EventManager::SpeedStart());
}

TEST_F(GameEventsTest, DeliveredSynchronouslyInRegistrationOrderOnlyWhileAClientExists) {
    std::vector<std::string> seen;
    EventListener music = [&](const ClientEvent&, EventArgs) { seen.push_back("music"); };
    EventListener weapon = [&](const ClientEvent&, EventArgs) { seen.push_back("weapon"); };

    // Had this registration been kept, the delivery after StartClient would hold an extra "music"
    // ahead of "weapon".
    EventManager::SpeedStart().Register(music);  // no client yet: lost
    EventManager::SpeedStart().Trigger();
    EXPECT_TRUE(seen.empty());

    GameClient::Client* client = StartClient();
    EventManager::SpeedStart().Register(weapon);
    EventManager::SpeedStart().Register(music);
    // Shows that events stay apart: if SpeedStart also reached this listener, "music" would appear
    // twice.
    EventManager::SpeedStop().Register(music);
    EventManager::SpeedStart().Trigger();
    // Delivered before Trigger returned, in registration order, to this event's listeners only.
    EXPECT_EQ(seen, (std::vector<std::string>{"weapon", "music"}));

    int score = 0;
    EventManager::playScoreChanged().Register(
        [&](const ClientEvent&, EventArgs args) { score = std::any_cast<int>(args[0]); });
    // The argument must be an int exactly, since std::any_cast does not convert between number
    // types.
    EventManager::playScoreChanged().Trigger({1200});
    EXPECT_EQ(score, 1200);

    EventManager::TaskComplete().Trigger();  // no listener: nothing happens

    seen.clear();
    client->Destroy();
    EventManager::SpeedStart().Trigger();
    EventManager::SpeedStop().Trigger();
    EXPECT_TRUE(seen.empty());
}

TEST_F(GameEventsTest, DiamondChangesAreClampedStoredAtOnceAndReported) {
    StartClient();
    struct Case {
        const char* what;
        int32_t stored;  // -1: nothing stored
        int32_t delta;
        bool flight;
        int32_t expected;
        const char* analytics;
    };
    // The balance is clamped but the report keeps the amount asked for: 10 - 25 stores 0 and
    // reports 25 spent, and INT_MAX - 1 + 5 stops at INT_MAX and reports 5 gained. A change of
    // zero is reported as a spend.
    const Case cases[] = {
        {"spend more than the balance", 10, -25, false, 0, "消耗钻石=25"},
        {"gain with nothing stored", -1, 5, false, 5, "获得钻石=5"},
        {"a change of zero", 10, 0, false, 10, "消耗钻石=0"},
        {"gain on the home screen", 10, 30, true, 40, "获得钻石=30"},
        {"spend on the home screen", 50, -20, true, 30, "消耗钻石=20"},
        {"gain at the top of the range", INT_MAX - 1, 5, false, INT_MAX, "获得钻石=5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::DeleteAll();
        if (c.stored >= 0) PlayerPrefsAES::SetInt("TotalRuby", c.stored);
        // Must follow the write above: a balance cached by the previous case would otherwise hide
        // the stored one.
        CurrencyController::ResetCache();
        int changed = 0;
        std::vector<int32_t> flown;
        GameClient::Callback<> onChange = [&] {
            ++changed;
            // Told after storing: the store already holds the new balance.
            EXPECT_EQ(PlayerPrefsAES::GetInt("TotalRuby", -7), c.expected);
        };
        CurrencyController::RubyChanged().Add(onChange);
        // Assigned in every case, so a case without a flight replaces the previous case's hook
        // with an empty one.
        CurrencyController::DiamondFlight() = c.flight ? GameClient::Callback<int32_t>([&](int32_t to) {
            flown.push_back(to);
        })
                                                     : GameClient::Callback<int32_t>();

        CurrencyController::ChangeRuby(c.delta);

        EXPECT_EQ(CurrencyController::GetRuby(), c.expected);
        EXPECT_EQ(PlayerPrefsAES::GetInt("TotalRuby", -7), c.expected);
        EXPECT_EQ(changed, 1);
        // The hook receives the balance to reach, not the gain: 10 + 30 passes 40. A spend passes
        // nothing even with the hook set.
        EXPECT_EQ(flown, c.flight && c.delta > 0 ? std::vector<int32_t>{c.expected} : std::vector<int32_t>{});
        EXPECT_EQ(LastDiamondEvent(), c.analytics);
        // The callback captures this pass's locals by reference, so it must be gone before the
        // next case changes the balance.
        CurrencyController::RubyChanged().Remove(onChange);
    }
}

TEST_F(GameEventsTest, ASpendDuringTheFlightOfAGainKeepsBoth) {
    StartClient();
    PlayerPrefsAES::SetInt("TotalRuby", 10);
    std::vector<int32_t> flown;
    CurrencyController::DiamondFlight() = [&](int32_t to) { flown.push_back(to); };
    // The balance moves at once, without waiting for the flight: 10, 40, 70, then 40 after the
    // purchase.
    CurrencyController::ChangeRuby(30);   // the flight starts towards 40
    CurrencyController::ChangeRuby(30);   // a second gain before it lands
    CurrencyController::ChangeRuby(-30);  // and a purchase
    EXPECT_EQ(CurrencyController::GetRuby(), 40);
    EXPECT_EQ(PlayerPrefsAES::GetInt("TotalRuby", 0), 40);
    EXPECT_EQ(flown, (std::vector<int32_t>{40, 70}));
}

TEST_F(GameEventsTest, TheStoreIsReadOnceAndNoClientIsNeeded) {
    // No client: the balance still changes and is stored; there is nothing to report to.
    EXPECT_EQ(CurrencyController::GetRuby(), 0);
    PlayerPrefsAES::SetInt("TotalRuby", 99);  // behind the cache's back
    EXPECT_EQ(CurrencyController::GetRuby(), 0);
    // Adds to the cached 0, not to the 99 in the store, so 3 is written and the outside value is
    // lost.
    CurrencyController::ChangeRuby(3);
    EXPECT_EQ(PlayerPrefsAES::GetInt("TotalRuby", 0), 3);
    EXPECT_TRUE(analytics->events.empty());

    CurrencyController::SetRuby(12);
    EXPECT_EQ(CurrencyController::GetRuby(), 12);
    EXPECT_EQ(PlayerPrefsAES::GetInt("TotalRuby", 0), 12);
}

}  // namespace
