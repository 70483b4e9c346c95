// The service registry: the two daily video counters (first start, the day rule across restarts,
// unreadable stored values), the diamond shop's reward steps, the lucky spin's red point and its
// 180 s return, and the save on pause.
#include <gtest/gtest.h>

#include "data/services/Services.h"
#include "data/services/TestService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "tests/data/MetaStateSupport.h"

namespace {

using QuibPlugin::PlayerPrefsAES;
using meta_state_test::kDay;
using meta_state_test::kDay0;

class ServicesTest : public meta_state_test::MetaStateTest {};

// Stands for the home screen controller that carries the red point's timer.
class Host : public engine::MonoBehaviour {};

// A service that tells when it is loaded and stored.
class CountingService final : public IService {
public:
    int inits = 0, saves = 0;
    void Init() override { ++inits; }
    void Save() override { ++saves; }
};

TEST_F(ServicesTest, FirstStartGivesAFullDay) {
    EXPECT_EQ(Services::LuckySpin().AdCount, 5);
    EXPECT_TRUE(Services::LuckySpin().ShowRedPoint);
    EXPECT_TRUE(Services::Ad().CanAd());
    EXPECT_EQ(Services::Ad().RewardAmount(), 20);
    ASSERT_EQ(Services::ServiceList().size(), 2u);
    EXPECT_EQ(Services::ServiceList()[0], &Services::LuckySpin());
    EXPECT_EQ(Services::ServiceList()[1], &Services::Ad());
}

TEST_F(ServicesTest, ShopVideosPayRisingRewardsUntilNoneIsLeft) {
    AdService& ad = Services::Ad();
    const int expected[] = {20, 25, 30, 35, 40};
    for (int reward : expected) {
        ASSERT_TRUE(ad.CanAd());
        EXPECT_EQ(ad.RewardAmount(), reward);
        ad.DecreaseAdCount();
    }
    EXPECT_FALSE(ad.CanAd());
    EXPECT_EQ(ad.RewardAmount(), 40);
    EXPECT_EQ(PlayerPrefsAES::GetInt("AdCount", -1), 0);
    EXPECT_EQ(PlayerPrefsAES::GetLong("LastWatchAdTime", -1), kDay0);
}

// The day rule, read once per start: a count used up stays used up the same local day and is full
// again from the next local midnight (also in a zone east of UTC).
TEST_F(ServicesTest, UsedCountsReturnOnTheNextLocalDayOnly) {
    struct Case {
        const char* what;
        int tz;
        int64_t restartAt;
        int lucky, ad;
    };
    const Case cases[] = {
        {"same day, later", 0, kDay0 + 23 * 3600, 3, 4},
        {"next midnight", 0, kDay0 + kDay, 5, 5},
        {"a week later", 0, kDay0 + 7 * kDay, 5, 5},
        // UTC+8: the videos at 10:00 local (02:00 UTC); 23:59 local is still the same day.
        {"UTC+8, 23:59 local", 8 * 3600, kDay0 + 2 * 3600 + 13 * 3600 + 59 * 60, 3, 4},
        {"UTC+8, 00:00 local", 8 * 3600, kDay0 + 16 * 3600, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewWorld();
        PlayerPrefsAES::SetInt("AdCount", 5);
        PlayerPrefsAES::SetInt("LuckyAdCount", 5);
        PlayerPrefsAES::SetLong("LastWatchAdTime", 0);
        PlayerPrefsAES::SetLong("LastFreeTime", 0);
        tw->wallClock->SetTimezoneOffset(c.tz);
        At(kDay0 + 2 * 3600);
        Services::LuckySpin().DecreaseAdCount();
        Services::LuckySpin().DecreaseAdCount();
        Services::Ad().DecreaseAdCount();
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        NewWorld();
        tw->wallClock->SetTimezoneOffset(c.tz);
        At(c.restartAt);
        EXPECT_EQ(Services::LuckySpin().AdCount, c.lucky);
        EXPECT_EQ(Services::LuckySpin().ShowRedPoint, c.lucky > 0);
        EXPECT_EQ(Services::Ad().AdCount, c.ad);
    }
}

TEST_F(ServicesTest, UnreadableOrOutOfRangeCountsGiveASaneDay) {
    struct Case {
        const char* what;
        const char* stored;  // written as text over the count
        int expected;
    };
    const Case cases[] = {{"not a number", "many", 5}, {"negative", "-3", 0}, {"too many", "99", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewWorld();
        PlayerPrefsAES::SetLong("LastWatchAdTime", kDay0);
        PlayerPrefsAES::SetString("AdCount", c.stored);
        EXPECT_EQ(Services::Ad().AdCount, c.expected);
        EXPECT_EQ(Services::Ad().CanAd(), c.expected > 0);
    }
}

TEST_F(ServicesTest, ASpinHidesTheRedPointAndItReturnsAfter180RealSeconds) {
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    LuckySpinService& spin = Services::LuckySpin();
    spin.timerHost = host;
    int changes = 0;
    spin.redPointChanged.Subscribe([&changes] { ++changes; });

    spin.DecreaseAdCount();
    EXPECT_FALSE(spin.ShowRedPoint);
    EXPECT_EQ(changes, 1);
    engine::Time::SetTimeScale(0.0f);  // a paused game does not hold the real-time return back
    tw->StepSeconds(179.0);
    EXPECT_FALSE(spin.ShowRedPoint);
    tw->StepSeconds(1.5);
    EXPECT_TRUE(spin.ShowRedPoint);
    EXPECT_EQ(changes, 2);

    // A second spin within the wait restarts it: one return, 180 s after the last spin.
    spin.DecreaseAdCount();
    tw->StepSeconds(100.0);
    spin.DecreaseAdCount();
    tw->StepSeconds(100.0);
    EXPECT_FALSE(spin.ShowRedPoint);
    tw->StepSeconds(81.0);
    EXPECT_TRUE(spin.ShowRedPoint);

    // The last spin of the day hides it for good.
    spin.DecreaseAdCount();
    spin.DecreaseAdCount();
    EXPECT_EQ(spin.AdCount, 0);
    EXPECT_FALSE(spin.CanAd());
    tw->StepSeconds(400.0);
    EXPECT_FALSE(spin.ShowRedPoint);
}

TEST_F(ServicesTest, AHostGoneBeforeTheReturnLeavesTheRedPointHidden) {
    engine::GameObject* go = engine::GameObject::Create("Host");
    LuckySpinService& spin = Services::LuckySpin();
    spin.timerHost = go->AddComponent<Host>();
    spin.DecreaseAdCount();
    engine::Destroy(go);
    tw->StepSeconds(200.0);
    EXPECT_FALSE(spin.ShowRedPoint);
    // A spin after the host is gone is counted and saved, and schedules nothing.
    spin.DecreaseAdCount();
    EXPECT_EQ(PlayerPrefsAES::GetInt("LuckyAdCount", -1), 3);
}

TEST_F(ServicesTest, PausingSavesEveryServiceAndFlushesResumingWritesNothing) {
    Services::LoadServices();
    Step();
    Services::LuckySpin().AdCount = 2;
    Services::Ad().AdCount = 1;
    tw->world->SendApplicationPause(false);
    EXPECT_FALSE(PlayerPrefsAES::GetString("LuckyAdCount").has_value());
    EXPECT_FALSE(PlayerPrefsAES::GetString("AdCount").has_value());
    tw->world->SendApplicationPause(true);
    EXPECT_EQ(PlayerPrefsAES::GetInt("LuckyAdCount", -1), 2);
    EXPECT_EQ(PlayerPrefsAES::GetInt("AdCount", -1), 1);
    // Flushed: a new world opening the store from disk sees them (same day, stamps of today).
    PlayerPrefsAES::SetLong("LastFreeTime", kDay0);
    PlayerPrefsAES::SetLong("LastWatchAdTime", kDay0);
    tw->world->SendApplicationQuit();
    NewWorld();
    EXPECT_EQ(Services::LuckySpin().AdCount, 2);
    EXPECT_EQ(Services::Ad().AdCount, 1);
}

// An added service is loaded once when added, follows the two built-in ones, and is saved with them;
// the do-nothing test service changes none of the stored counters.
TEST_F(ServicesTest, AddedServicesAreLoadedListedAfterTheTwoAndSavedWithThem) {
    CountingService& counting = Services::AddService<CountingService>();
    UI::TestService& test = Services::AddService<UI::TestService>();
    EXPECT_EQ(counting.inits, 1);
    ASSERT_EQ(Services::ServiceList().size(), 4u);
    EXPECT_EQ(Services::ServiceList()[0], &Services::LuckySpin());
    EXPECT_EQ(Services::ServiceList()[1], &Services::Ad());
    EXPECT_EQ(Services::ServiceList()[2], &counting);
    EXPECT_EQ(Services::ServiceList()[3], &test);
    test.DoSomething();
    Services::Ad().AdCount = 3;
    Services::SaveServices();
    EXPECT_EQ(counting.saves, 1);
    EXPECT_EQ(counting.inits, 1);
    EXPECT_EQ(PlayerPrefsAES::GetInt("AdCount", -1), 3);
    EXPECT_EQ(PlayerPrefsAES::GetInt("LuckyAdCount", -1), 5);
    // A new world starts from the two built-in services again.
    NewWorld();
    EXPECT_EQ(Services::ServiceList().size(), 2u);
}

}  // namespace
