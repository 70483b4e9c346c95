// The home boosts as the game runs them (HomeSceneTest.h): auto-merge, speed x2 and the five-fold
// boost over a fake wall clock and driven frames, their HUD labels and gauges, restarts, the paying
// buttons at the edges of the price, and the offline earnings with their multipliers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/events/CurrencyController.h"
#include "data/events/EventManager.h"
#include "data/record/GameData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/TimeUtil.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "home/boosts/AutoMerge.h"
#include "home/boosts/AutoMergeDialog.h"
#include "home/boosts/AutoMergeHelp.h"
#include "home/boosts/BoostClock.h"
#include "home/boosts/EarningsController.h"
#include "home/boosts/MainBuff.h"
#include "home/boosts/OfflineEarning.h"
#include "home/boosts/SpeedX2Controller.h"
#include "home/boosts/SpeedX2Dialog.h"
#include "platform/modules/AnalyticsSdk.h"
#include "tests/home/controller/HomeSceneTest.h"
#include "ui/framework/ModMenu.h"

namespace {

using engine::Decimal;
using GameClient::ClientEvent;
using GameClient::EventArgs;
using GameClient::EventListener;

const auto kWatched = [] { return QuibPlugin::Data::Json::JObject::OptParse(R"({"Status":true})"); };

class BoostsTest : public home_scene_test::HomeSceneTest {
protected:
    // Boots after `store` has written the preferences of an earlier run (a stored boost).
    void BootWith(const std::function<void()>& store = {}) {
        if (store) store();
        Boot();
        GameData* data = GameData::Ins();
        data->CombatHelp = true;  // the tutorial is over
        data->BuyHelp2 = true;
        Vorlash::Utils::Hooks& ads = Vorlash::Utils::Links();
        ads.isVideoReady = [](std::string_view) { return true; };
        ads.showVideo = [this](std::string_view, std::function<void()> start, Vorlash::Utils::AdFinish finish) {
            if (start) start();
            videos.push_back(std::move(finish));
        };
        Listen();
    }
    void Listen() {
        start_ = [this](const ClientEvent&, EventArgs) { events += "+"; };
        stop_ = [this](const ClientEvent&, EventArgs) { events += "-"; };
        Game::EventManager::SpeedStart().Register(start_);
        Game::EventManager::SpeedStop().Register(stop_);
    }
    int64_t Now() const { return tw->wallClock->UnixMillis() / 1000; }
    // A restart whose wall clock goes on from where the last run's stood (a new test world starts
    // its clock over).
    void RestartLater(double awaySeconds) {
        const int64_t millis = tw->wallClock->UnixMillis() + static_cast<int64_t>(awaySeconds * 1000);
        tw->world->SendApplicationPause(true);
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        NewWorld();
        tw->wallClock->Set(millis);
        nullDevice.reset();
        BootWith();
    }
    static std::string Label(const char* path) {
        engine::Transform* t = HomeController::Ins()->transform()->Find(path);
        if (!t || !t->gameObject()->activeInHierarchy()) return "(hidden)";
        auto* text = t->gameObject()->GetComponent<engine::Text>();
        return text ? text->text() : "(no text)";
    }
    static bool Shown(const char* path) {
        engine::Transform* t = HomeController::Ins()->transform()->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    }
    template <class T>
    static T* Open() {
        T* found = nullptr;
        engine::World::Current()->ForEachObject([&found](engine::GameObject* go) {
            if (auto* c = go->GetComponent<T>(); c && c->isActiveAndEnabled()) found = c;
        });
        return found;
    }
    // Places planes of `levels` on the parking places from 0.
    void Planes(std::initializer_list<int> levels) {
        int id = 0;
        for (int level : levels) Board()->SpawnAPlane(level - 1, Board()->GetPlace(id++), false);
        Frames(2);
    }

    std::string events;
    std::vector<Vorlash::Utils::AdFinish> videos;

private:
    EventListener start_, stop_;
};

// ---- Boost timelines ----

struct Timeline {
    const char* name;
    int64_t autoEnd;   // stored auto-merge end, seconds from the boot (0: none)
    int64_t speedEnd;  // stored speed-x2 end
    const char* autoLabel;
    const char* speedLabel;
    const char* eventsAfterStart;
};

class BoostTimelineTest : public BoostsTest, public ::testing::WithParamInterface<Timeline> {};

TEST_P(BoostTimelineTest, StoredRunsResumeOrEndAtStart) {
    const Timeline& c = GetParam();
    const int64_t boot = record_test::kNow;
    BootWith([&] {
        if (c.autoEnd) BoostClock::Store(AutoMerge::kKey, boot - 10, boot + c.autoEnd);
        if (c.speedEnd) BoostClock::Store(SpeedX2Controller::kKey, boot - 10, boot + c.speedEnd);
    });
    Seconds(0.2);
    EXPECT_EQ(events, c.eventsAfterStart);  // exactly one event 0.1 s after the start
    EXPECT_EQ(Label("Right/AutoMerge/Time"), c.autoLabel);
    EXPECT_EQ(Label("Right/SpeedX2/Time"), c.speedLabel);
    EXPECT_EQ(Shown("Right/AutoMerge/Label"), c.autoLabel == std::string("(hidden)"));
    EXPECT_EQ(Shown("SpeedX2Buff"), c.speedLabel != std::string("(hidden)"));
    EXPECT_EQ(AutoMerge::Ins()->IsAutoMerge(), c.autoLabel != std::string("(hidden)"));
}

INSTANTIATE_TEST_SUITE_P(Table, BoostTimelineTest,
                         ::testing::Values(Timeline{"Nothing", 0, 0, "(hidden)", "(hidden)", "-"},
                                           Timeline{"EndsInThePast", -5, -5, "(hidden)", "(hidden)", "-"},
                                           Timeline{"AutoAhead", 100, 0, "01:40", "(hidden)", "-"},
                                           Timeline{"SpeedAhead", 0, 200, "(hidden)", "03:20", "+"},
                                           Timeline{"HourAhead", 3600, 3599, "01:00:00", "59:59", "+"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoostsTest, AStoredSpeedRunEndsOnTimeWithOneStop) {
    BootWith([] { BoostClock::Store(SpeedX2Controller::kKey, record_test::kNow, record_test::kNow + 200); });
    Seconds(199.5);
    EXPECT_EQ(events, "+");
    EXPECT_TRUE(SpeedX2Controller::Ins()->IsSpeedX2());
    Seconds(1.0);
    EXPECT_EQ(events, "+-");
    EXPECT_FALSE(SpeedX2Controller::Ins()->IsSpeedX2());
    Seconds(1.5);
    EXPECT_EQ(Label("Right/SpeedX2/Time"), "(hidden)");
    EXPECT_TRUE(Shown("Right/SpeedX2/Label"));
}

// A clock set back after the run was granted: the run keeps its granted length, not more.
TEST_F(BoostsTest, AClockSetBackNeverLengthensABoost) {
    BootWith([] {
        BoostClock::Store(AutoMerge::kKey, record_test::kNow - 3000, record_test::kNow - 3000 + 180);
        BoostClock::Store(SpeedX2Controller::kKey, record_test::kNow - 3000, record_test::kNow - 3000 + 150);
    });
    // The stored runs end at now - 2820 and now - 2850; the clock now reads 50 minutes earlier than
    // their start, so end - now would be hours.
    EXPECT_EQ(BoostClock::Remaining(AutoMerge::kKey, record_test::kNow - 6000), 180);
    EXPECT_EQ(BoostClock::Remaining(SpeedX2Controller::kKey, record_test::kNow - 6000), 150);
    EXPECT_EQ(BoostClock::Remaining(AutoMerge::kKey, record_test::kNow), 0);
}

TEST_F(BoostsTest, SpeedGrantsStartThenExtendAndSurviveARestart) {
    BootWith();
    Seconds(0.2);
    ASSERT_EQ(events, "-");
    SpeedX2Controller* c = SpeedX2Controller::Ins();
    EXPECT_TRUE(c->AddTime(150));  // idle: starts
    EXPECT_EQ(events, "-+");
    const int64_t end = QuibPlugin::PlayerPrefsAES::GetLong(SpeedX2Controller::kKey, 0);
    EXPECT_EQ(end, Now() + 150);
    Seconds(50);
    EXPECT_EQ(c->SurplusTime(), end - Now());
    EXPECT_FALSE(c->AddTime(150));  // running: extends, no event
    EXPECT_EQ(events, "-+");
    EXPECT_EQ(QuibPlugin::PlayerPrefsAES::GetLong(SpeedX2Controller::kKey, 0), end + 150);
    Seconds(1.0);  // the button's next tick
    EXPECT_EQ(Label("Right/SpeedX2/Time"), UI::TimeUtil::FormatTime(end + 150 - Now(), "mm:ss"));

    RestartLater(40);  // closed for 40 s
    events.clear();
    Seconds(0.2);
    EXPECT_EQ(events, "+");  // the resumed run raises SpeedStart
    const int64_t left = SpeedX2Controller::Ins()->SurplusTime();
    EXPECT_EQ(left, end + 150 - Now());
    EXPECT_GT(left, 150);
    Seconds(1.0);
    EXPECT_EQ(Label("Right/SpeedX2/Time"), UI::TimeUtil::FormatTime(end + 150 - Now(), "mm:ss"));
    EXPECT_TRUE(Shown("SpeedX2Buff"));
}

TEST_F(BoostsTest, AnAutoMergeRunResumesAfterARestartWithWhatIsLeft) {
    BootWith();
    AutoMerge::Ins()->AddMergeTime(AutoMerge::AutoMergeTime);
    RestartLater(80);
    Frames(2);
    ASSERT_TRUE(AutoMerge::Ins()->IsAutoMerge());
    EXPECT_EQ(AutoMerge::Ins()->SurplusTime(), 100);
    EXPECT_EQ(Label("Right/AutoMerge/Time"), "01:40");
    RestartLater(200);  // back after the run ended
    Frames(2);
    EXPECT_FALSE(AutoMerge::Ins()->IsAutoMerge());
    EXPECT_EQ(Label("Right/AutoMerge/Time"), "(hidden)");
}

TEST_F(BoostsTest, AutoMergeMergesPairsOnceASecondAndAGrantDuringARunChangesNothing) {
    BootWith();
    Planes({2, 2, 2, 5, 5});
    AutoMerge* a = AutoMerge::Ins();
    a->AddMergeTime(AutoMerge::AutoMergeTime);
    EXPECT_TRUE(HomeController::Ins()->PauseTip);
    EXPECT_EQ(Label("Right/AutoMerge/Time"), "03:00");
    Seconds(1.0);
    // One level-2 pair and the level-5 pair merged at once; the third level-2 plane waits.
    EXPECT_EQ(Levels(), "3,0,2,6,0,0,0,0,0,0,0,0,0,0,0");
    Seconds(10);
    const int64_t end = QuibPlugin::PlayerPrefsAES::GetLong(AutoMerge::kKey, 0);
    a->AddMergeTime(AutoMerge::AutoMergeTime);  // the lucky spin's grant during a run
    EXPECT_EQ(QuibPlugin::PlayerPrefsAES::GetLong(AutoMerge::kKey, 0), end);
    Seconds(170.5);
    EXPECT_FALSE(a->IsAutoMerge());
    EXPECT_FALSE(HomeController::Ins()->PauseTip);
    EXPECT_EQ(Label("Right/AutoMerge/Time"), "(hidden)");
    EXPECT_TRUE(Shown("Right/AutoMerge/Label"));
    // While a run goes the button refuses a second purchase.
    a->AddMergeTime(30);
    a->OpenBuyDialog();
    EXPECT_EQ(ToastText(), LocalizedUtil::t("AutoOpen"));
    EXPECT_EQ(Open<AutoMergeDialog>(), nullptr);
}

TEST_F(BoostsTest, AutoMergeSkipsTheHeldPlane) {
    BootWith();
    Planes({3, 3});
    PointerAt(PlaceOnScreen(0), true);  // the player holds the first plane
    MoveTo(PlaceOnScreen(0) + engine::Vector2(5, 5));
    AutoMerge::Ins()->AddMergeTime(60);
    Seconds(2.0);
    EXPECT_TRUE(HomeController::PlaneIsPress());
    PointerAt(PlaceOnScreen(0), false);
    Seconds(2.0);
    EXPECT_FALSE(HomeController::PlaneIsPress());
    EXPECT_EQ(LevelAt(0) + LevelAt(1), 4);  // merged once let go
}

// A help overlay left open by a scene change must not make the button close the HUD later.
TEST_F(BoostsTest, HelpFlagsDieWithTheirOverlay) {
    BootWith();
    AutoMergeHelp::Show();
    Frames(2);
    ASSERT_TRUE(AutoMergeHelp::IsShow());
    tw->world->LoadScene("Main");  // a scene change runs no close hook
    Frames(3);
    EXPECT_FALSE(AutoMergeHelp::IsShow());
    const int groups = UI::ModMenu::Ins()->TopPage()->GroupCount();
    AutoMerge::Ins()->OpenBuyDialog();
    Frames(2);
    EXPECT_EQ(UI::ModMenu::Ins()->TopPage()->GroupCount(), groups + 1);  // the dialog over the HUD
    EXPECT_NE(Open<AutoMergeDialog>(), nullptr);
}

TEST_F(BoostsTest, FiveFoldBoostRunsSixtySecondsFromItsLatestStart) {
    BootWith();
    EarningsController* e = EarningsController::Ins();
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->SpeedRate(), 1.0f);
    e->SetSpeedItem(5);
    EXPECT_EQ(QuibPlugin::PlayerPrefsAES::GetInt(EarningsController::kSpeedItemKey, 0), 5);
    e->StartFiveRate();
    EXPECT_FLOAT_EQ(e->SpeedRate(), 15.0f);
    Seconds(30);
    e->StartFiveRate();
    Seconds(59);
    EXPECT_TRUE(e->IsFiveRate());  // the first start's reset did not end it
    EXPECT_TRUE(Shown("FiveRateBuff"));
    Seconds(1.5);
    EXPECT_FALSE(e->IsFiveRate());
    Seconds(0.5);
    EXPECT_FALSE(Shown("FiveRateBuff"));
}

// The x5 and its gauge agree after a battle: the controller outlives the home scene.
TEST_F(BoostsTest, FiveFoldBoostAndGaugeSurviveASceneReload) {
    BootWith();
    EarningsController::Ins()->StartFiveRate();
    Seconds(10);
    tw->world->LoadScene("Main");
    Frames(3);
    ASSERT_NE(HomeController::Ins(), nullptr);
    EXPECT_TRUE(EarningsController::Ins()->IsFiveRate());
    EXPECT_TRUE(Shown("FiveRateBuff"));
    Seconds(51);
    EXPECT_FALSE(EarningsController::Ins()->IsFiveRate());
}

TEST_F(BoostsTest, SpeedDialogGaugeAndNeedleFollowTheTimeLeft) {
    BootWith();
    Seconds(0.2);
    GameData::Ins()->SpeedX2Help = true;  // not the first opening
    SpeedX2Controller::Ins()->AddTime(100);
    Game::CurrencyController::SetRuby(100);
    SpeedX2Dialog::Show();
    Frames(2);
    SpeedX2Dialog* d = Open<SpeedX2Dialog>();
    ASSERT_NE(d, nullptr);
    d->BuySpeedX2();
    EXPECT_EQ(events, "-+");  // extended: no second SpeedStart
    EXPECT_EQ(Open<SpeedX2Dialog>(), d);  // stays open for more
    Seconds(1.2);
    auto* bar = dynamic_cast<engine::RectTransform*>(d->progress->transform());
    EXPECT_NEAR(bar->sizeDelta().x, 890.0f * 249.0f / 1200.0f, 1.0f);
    EXPECT_NEAR(d->pointer->transform()->localEulerAngles().z, 90.0f - 180.0f * 249.0f / 1200.0f, 0.5f);
    d->UpdateTime(1500, false);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(bar->sizeDelta().x, 890.0f);
    EXPECT_EQ(d->timer->text(), "25:00");
}

// ---- Paying buttons at the edges of their price ----

struct Purchase {
    const char* name;
    int diamonds;
    bool granted;
};

class PurchaseTest : public BoostsTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(PurchaseTest, DiamondButtonsPayOnlyWithEnoughDiamonds) {
    const Purchase& c = GetParam();
    BootWith();
    Seconds(0.2);
    GameData* data = GameData::Ins();
    data->AutoMergeHelp = data->SpeedX2Help = true;
    const std::string kind = c.name;
    const int cost = kind.starts_with("Offline") ? OfflineEarning::RubyCost : 30;
    Game::CurrencyController::SetRuby(c.diamonds);
    bool granted = false;
    if (kind.starts_with("Auto")) {
        AutoMerge::Ins()->OpenBuyDialog();
        Frames(2);
        Open<AutoMergeDialog>()->OpenClick();
        Frames(2);
        granted = AutoMerge::Ins()->IsAutoMerge();
    } else if (kind.starts_with("Speed")) {
        HomeController::Ins()->ShowSpeedX2Dialog();
        Frames(2);
        Open<SpeedX2Dialog>()->BuySpeedX2();
        Frames(2);
        granted = SpeedX2Controller::Ins()->IsSpeedX2();
        EXPECT_EQ(Played("Audio/Buy"), 1);  // the buy sound plays either way
    } else {
        OfflineEarning::Show(100, Decimal(10));
        Frames(2);
        const Decimal before = data->GetTotalCoin();
        Open<OfflineEarning>()->RubyClick();
        if (OfflineEarning* again = Open<OfflineEarning>()) again->RubyClick();  // a second press pays nothing
        Frames(2);
        granted = data->GetTotalCoin() > before;
        if (granted) {
            EXPECT_EQ(data->GetTotalCoin() - before, Decimal(400));  // twice the base of 200 more
        }
    }
    EXPECT_EQ(granted, c.granted);
    EXPECT_EQ(Game::CurrencyController::GetRuby(), c.granted ? c.diamonds - cost : c.diamonds);
    if (!c.granted) {
        EXPECT_EQ(ToastText(), LocalizedUtil::t("NoEnoughDiamonds"));
    } else {
        EXPECT_FALSE(HomeController::IsDialogShowed());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PurchaseTest,
                         ::testing::Values(Purchase{"Auto29", 29, false}, Purchase{"Auto30", 30, true},
                                           Purchase{"Speed29", 29, false}, Purchase{"Speed30", 30, true},
                                           Purchase{"Offline49", 49, false}, Purchase{"Offline50", 50, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoostsTest, FreeOfferOnlyOnTheFirstOpeningEvenWhenNotTaken) {
    BootWith();
    Seconds(0.2);
    AutoMerge::Ins()->OpenBuyDialog();
    Frames(2);
    AutoMergeDialog* d = Open<AutoMergeDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->freeBtn->activeSelf());
    EXPECT_FALSE(d->rubyBtn->activeSelf());
    Seconds(0.6);
    EXPECT_TRUE(d->clickHelp->activeSelf());
    CloseDialogs();
    AutoMerge::Ins()->OpenBuyDialog();
    Frames(2);
    d = Open<AutoMergeDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->freeBtn->activeSelf());
    EXPECT_TRUE(d->rubyBtn->activeSelf());
    EXPECT_EQ(d->rubyCost->text(), "x30");
    // A video grants one run; a second finish of it grants nothing more.
    d->AdClick();
    ASSERT_EQ(videos.size(), 1u);
    videos[0](kWatched());
    Frames(2);
    EXPECT_TRUE(AutoMerge::Ins()->IsAutoMerge());
    EXPECT_FALSE(HomeController::IsDialogShowed());
}

// ---- Offline earnings ----

struct OfflineCase {
    const char* name;
    int64_t away;
    int offlineItem;
    const char* rate;
    const char* paid;
};

class OfflinePayTest : public BoostsTest, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflinePayTest, BaseRewardIsPaidWhenTheDialogOpens) {
    const OfflineCase& c = GetParam();
    BootWith();
    EarningsController::Ins()->SetOfflineItem(c.offlineItem);
    GameData* data = GameData::Ins();
    const Decimal before = data->GetTotalCoin();
    OfflineEarning::Show(c.away, Decimal::Parse(c.rate));
    Frames(2);
    OfflineEarning* d = Open<OfflineEarning>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ((data->GetTotalCoin() - before).ToString(), c.paid);
    EXPECT_EQ(d->rubyText->text(), "50");
    CloseDialogs();  // closing without a choice keeps the base
    EXPECT_EQ((data->GetTotalCoin() - before).ToString(), c.paid);
    EXPECT_FALSE(data->OfflineEarnShow);
}

INSTANTIATE_TEST_SUITE_P(Table, OfflinePayTest,
                         ::testing::Values(OfflineCase{"CappedAtSixHours", 30000, 0, "10", "43200"},
                                           OfflineCase{"Hour", 3600, 0, "10", "7200"},
                                           OfflineCase{"BuffLevel3", 3600, 3, "10", "10800"},
                                           OfflineCase{"BuffLevel5", 100, 5, "2.5", "150"},
                                           OfflineCase{"ClockWentBack", -500, 0, "10", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoostsTest, OfflineVideoDoublesOnceAndClosesHalfASecondLater) {
    BootWith();
    GameData* data = GameData::Ins();
    const Decimal before = data->GetTotalCoin();
    OfflineEarning::Show(3600, Decimal(10));
    Frames(2);
    OfflineEarning* d = Open<OfflineEarning>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->valueTxt->text(), "7.20K");
    d->AdClick();
    d->AdClick();  // one video at a time: the second press asks for none
    ASSERT_EQ(videos.size(), 1u);
    videos[0](kWatched());
    d->AdClick();  // after the double no further video
    EXPECT_EQ(videos.size(), 1u);
    EXPECT_EQ(data->GetTotalCoin() - before, Decimal(14400));
    Game::CurrencyController::SetRuby(100);
    d->RubyClick();  // after the double nothing more is paid
    EXPECT_EQ(data->GetTotalCoin() - before, Decimal(14400));
    EXPECT_EQ(Game::CurrencyController::GetRuby(), 100);
    Seconds(0.4);
    EXPECT_TRUE(HomeController::IsDialogShowed());
    Seconds(0.2);
    EXPECT_FALSE(HomeController::IsDialogShowed());
    EXPECT_EQ(ToastText(), LocalizedUtil::t("TwoOfflineBonus"));
    Seconds(1.0);
    EXPECT_NE(HomeController::Ins(), nullptr);  // the late claim closed nothing else
    EXPECT_EQ(UI::ModMenu::Ins()->TopPage()->GroupCount(), 1);
}

// A player who comes back is offered the offline earnings: at a cold start as on a return.
TEST_F(BoostsTest, ColdStartAndReturnOfferTheOfflineEarnings) {
    BootWith();
    GameData::Ins()->CombatHelp = true;
    Seconds(1.0);
    // A start with no time away since the last save (the record's time is the load time) offers nothing.
    Restart();
    Seconds(2.0);
    EXPECT_EQ(Open<OfflineEarning>(), nullptr);
    RestartLater(3600);
    Seconds(2.0);
    OfflineEarning* shown = Open<OfflineEarning>();
    ASSERT_NE(shown, nullptr);
    EXPECT_GT(shown->value(), engine::Decimal::Zero) << "an hour away pays";
    CloseDialogs();
    tw->world->SendApplicationPause(true);
    tw->wallClock->Advance(600);
    tw->world->SendApplicationPause(false);
    Seconds(2.0);
    EXPECT_NE(Open<OfflineEarning>(), nullptr);
}

}  // namespace
