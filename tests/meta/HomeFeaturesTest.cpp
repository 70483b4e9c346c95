// The home screen's meta features in the running home scene: the two video buttons and their
// stored pause, the career statistics, and the plane upgrade offer (waiting for a free screen,
// paying once, a plane gone meanwhile charging nothing).
#include <gtest/gtest.h>

#include <string>

#include "data/events/CurrencyController.h"
#include "data/record/GameData.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "home/board/AirPlane.h"
#include "engine/core/Random.h"
#include "home/board/GiftBoxController.h"
#include "meta/offers/FiveRate.h"
#include "meta/offers/FlyerDialog.h"
#include "meta/offers/FreeUpgrade.h"
#include "meta/settings/AdButtonInMain.h"
#include "meta/settings/CareerDialog.h"
#include "meta/shop/ShopDialog.h"
#include "home/board/PlaneSprite.h"
#include "tests/home/controller/HomeSceneTest.h"
#include "ui/framework/ModMenu.h"

namespace {

using Meta::AdButtonInMain;
using Meta::FlyerDialog;
using Meta::FlyerType;
using Meta::FreeUpgrade;

// The listed draws are the first and last of each prize's band, so a comparison off by one fails
// here: 0 to 39 gives TwoPlane, 40 to 69 FiveRate, 70 to 99 Coins, that is 40, 30 and 30 draws in
// a hundred. TypeOf is static, so no scene is booted.
TEST(FlyerDraw, TheDrawPicksThePrizeByItsRunningPercent) {
    const std::pair<int, FlyerType> cases[] = {{0, FlyerType::TwoPlane},  {39, FlyerType::TwoPlane},
                                               {40, FlyerType::FiveRate}, {69, FlyerType::FiveRate},
                                               {70, FlyerType::Coins},    {99, FlyerType::Coins}};
    for (auto [r, type] : cases) EXPECT_EQ(FlyerDialog::TypeOf(r), type) << r;
}

class HomeFeaturesTest : public home_scene_test::HomeSceneTest {
protected:
    HomeFeaturesTest() {
        Boot();
        ScriptVideos();
    }
    // Stands in for the video service: a video is always ready, starts at once, and then hangs
    // until Watch() ends it. Tests can thus look at the game while a video is still awaited.
    void ScriptVideos() {
        Vorlash::Utils::Hooks& h = Vorlash::Utils::Links();
        h.isVideoReady = [](std::string_view) { return true; };
        h.showVideo = [this](std::string_view, std::function<void()> start, Vorlash::Utils::AdFinish finish) {
            // Counts requests, not finished videos. A count of 1 after two taps shows that the
            // second tap never got as far as asking for a video.
            ++videos;
            if (start) start();
            pending = std::move(finish);
        };
    }
    // Ends the awaited video, as watched to the end or as closed early. It fails when no video is
    // awaited, so each call needs a fresh request before it.
    void Watch(bool completes = true) {
        ASSERT_TRUE(pending);
        // The callback is taken out and the field cleared before the call, so a callback that asks
        // for another video can store its new one without it being wiped afterwards.
        auto f = std::move(pending);
        pending = nullptr;
        f(QuibPlugin::Data::Json::JObject::Parse(completes ? R"({"Status":true})" : R"({"Status":false})"));
    }
    static engine::GameObject* Hud(const char* path) {
        engine::Transform* t = HomeController::Ins()->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Presses and releases at the middle of the object through the pointer input instead of
    // calling the button's handler. The object must be a UI one, with a RectTransform.
    void TapCentre(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* r = dynamic_cast<engine::RectTransform*>(go->transform());
        const engine::Vector2 c = r->WorldRect().center();
        PointerAt(c, true);
        PointerAt(c, false);
    }
    // Levels count from 1 but the board spawns by an index from 0: PlaneOf(6, 5) passes index 5
    // and puts a level 6 plane on place 5.
    AirPlane* PlaneOf(int level, int place) { return Board()->SpawnAPlane(level - 1, Board()->GetPlace(place), false); }

    int videos = 0;
    Vorlash::Utils::AdFinish pending;
};

TEST_F(HomeFeaturesTest, TheCoinVideoPaysFiveMinutesOfOfflineIncomeAndHidesItsButtonForFiveMinutes) {
    engine::GameObject* coin = Hud("Videos/Coin/Btn");
    engine::GameObject* diamond = Hud("Videos/Diamond/Btn");
    ASSERT_TRUE(coin && diamond);
    EXPECT_TRUE(coin->activeSelf());
    const engine::Decimal before = GameData::Ins()->GetTotalCoin();
    // Worked out before the tap, so that the toast and the later credit are both held against the
    // same amount.
    const engine::Decimal reward = Vorlash::Utils::OfflineCoinReward(300);
    ASSERT_GT(reward, engine::Decimal(0));
    TapCentre(coin);
    TapCentre(coin);  // the same video is still awaited
    EXPECT_EQ(videos, 1);
    Watch();
    EXPECT_EQ(ToastText(), LocalizedUtil::t("GotCoins", reward.ToString()));
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_TRUE(diamond->activeSelf());
    const int64_t now = engine::Time::UnixSeconds();
    // The stored value is the moment the pause ends, not when it began: a video finished at second
    // 1000 stores 1300. That is what lets the pause outlast a restart.
    EXPECT_EQ(QuibPlugin::PlayerPrefsAES::GetLong(AdButtonInMain::CoinAdTime, 0), now + 300);
    Seconds(3);  // the coins fly to the counter and are credited at the end
    EXPECT_EQ(GameData::Ins()->GetTotalCoin(), before + reward);

    // A restart 100 s later keeps it hidden for the rest of the five minutes.
    Restart();
    ScriptVideos();
    tw->wallClock->Advance(100);
    Frames(2);
    // Looked up again because the pointer from before the restart belongs to the old scene.
    coin = Hud("Videos/Coin/Btn");
    EXPECT_FALSE(coin->activeSelf());
    // The two clock jumps make 295 of the 300 seconds and the rest passes in frames, so the button
    // is seen still hidden near the end and shown soon after it.
    tw->wallClock->Advance(195);
    Seconds(2);
    EXPECT_FALSE(coin->activeSelf());
    Seconds(4);
    EXPECT_TRUE(coin->activeSelf());
}

TEST_F(HomeFeaturesTest, AVideoClosedEarlyPaysNothingAndTheButtonStays) {
    engine::GameObject* diamond = Hud("Videos/Diamond/Btn");
    const int ruby = Game::CurrencyController::GetRuby();
    TapCentre(diamond);
    Watch(false);
    EXPECT_EQ(ToastText(), LocalizedUtil::t("Watch_Ad_Not_Complete"));
    EXPECT_TRUE(diamond->activeSelf());
    EXPECT_EQ(Game::CurrencyController::GetRuby(), ruby);
    // Zero is the default passed in: a video closed early must not start the pause either.
    EXPECT_EQ(QuibPlugin::PlayerPrefsAES::GetLong(AdButtonInMain::RubyAdTime, 0), 0);
}

TEST_F(HomeFeaturesTest, TheCareerStatisticsShowTheBestPlaneAndFollowTheCoins) {
    GameData::Ins()->SetUnlockPlaneLevel(7);
    ASSERT_TRUE(UI::ModMenu::OpenDialog(Meta::CareerDialog::kTemplate));
    Frames(2);
    Meta::StatsInfo* stats = Find<Meta::StatsInfo>();
    ASSERT_NE(stats, nullptr);
    // Plane level 7 has sprite index 6, as sprites count from 0.
    EXPECT_EQ(stats->unlockedPlane->sprite(), PlaneSprite::Ins()->GetSpriteByIndex(6));
    EXPECT_EQ(stats->totalEarningTxt->text(), Vorlash::Utils::FormatCoin(GameData::Ins()->GetTotalCoin(), 2));
    // Coins added while the dialog is open must reach its text by the next frame, not just when it
    // is opened again.
    GameData::Ins()->AddCoin(engine::Decimal(123456));
    Frames(1);
    EXPECT_EQ(stats->totalEarningTxt->text(), Vorlash::Utils::FormatCoin(GameData::Ins()->GetTotalCoin(), 2));
}

TEST_F(HomeFeaturesTest, AfterAMergeTheUpgradeCostsThirtyDiamondsOnceAndLiftsThePlane) {
    AirPlane* plane = PlaneOf(6, 5);
    ASSERT_NE(plane, nullptr);
    // The 5 is the plane's level counted from 0, and the last argument is how many levels the
    // offer adds: 6 + 2 gives the 8 checked at the end.
    FreeUpgrade::Show(HomeController::Ins(), 5, plane, true, 2);
    Frames(2);
    FreeUpgrade* offer = Find<FreeUpgrade>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->rubyText->text(), "30");
    EXPECT_TRUE(offer->adButton->activeSelf());
    EXPECT_FALSE(offer->receiveButton->activeSelf());

    // One diamond short of the price: the press is refused with a toast, nothing is taken, and the
    // offer stays open for the next try.
    Game::CurrencyController::SetRuby(29);
    offer->RubyClick();
    EXPECT_EQ(ToastText(), LocalizedUtil::t("NoEnoughDiamonds"));
    EXPECT_EQ(Game::CurrencyController::GetRuby(), 29);

    Game::CurrencyController::SetRuby(40);
    offer->RubyClick();
    offer->RubyClick();
    EXPECT_EQ(Game::CurrencyController::GetRuby(), 10);
    Seconds(0.5);
    EXPECT_EQ(Find<FreeUpgrade>(), nullptr);
    EXPECT_EQ(LevelAt(5), 8);
}

TEST_F(HomeFeaturesTest, APlaneGoneBeforeThePressChargesNothing) {
    AirPlane* plane = PlaneOf(6, 5);
    FreeUpgrade::Show(HomeController::Ins(), 5, plane, true, 2);
    Frames(2);
    FreeUpgrade* offer = Find<FreeUpgrade>();
    ASSERT_NE(offer, nullptr);
    // The plane goes while its offer is still on screen. With 100 diamonds in hand the price is no
    // obstacle, so the unchanged balance comes from the missing plane; the press still closes the
    // offer.
    engine::Destroy(plane->gameObject());
    Frames(1);
    Game::CurrencyController::SetRuby(100);
    offer->RubyClick();
    Frames(2);
    EXPECT_EQ(Game::CurrencyController::GetRuby(), 100);
    EXPECT_EQ(Find<FreeUpgrade>(), nullptr);
}

TEST_F(HomeFeaturesTest, TheOfferWaitsWhileAnotherDialogIsOpenAndSkipsLowPlanes) {
    AirPlane* low = PlaneOf(4, 4);
    FreeUpgrade::Show(HomeController::Ins(), 3, low, false, 1);  // level 4: never offered
    Frames(2);
    EXPECT_EQ(Find<FreeUpgrade>(), nullptr);

    AirPlane* plane = PlaneOf(6, 5);
    ASSERT_TRUE(UI::ModMenu::OpenDialog("UI/ShopDialog"));
    Frames(2);
    // Asked for while the shop is open, the offer is held back rather than dropped: it is absent
    // for 1.5 s and appears within 0.6 s of the shop closing.
    FreeUpgrade::Show(HomeController::Ins(), 5, plane, false, 1);
    Seconds(1.5);
    EXPECT_EQ(Find<FreeUpgrade>(), nullptr);
    ASSERT_NE(Meta::ShopDialog::Ins(), nullptr);
    Meta::ShopDialog::Ins()->CloseDialog();
    Seconds(0.6);
    FreeUpgrade* offer = Find<FreeUpgrade>();
    // Exactly one of the two buttons may show, and either is accepted, so the branches below press
    // whichever came up, twice. Both must end with a single lift from level 6 to 7.
    ASSERT_NE(offer, nullptr);
    // After a purchase with no video for 300 s: the free button or the video button, never diamonds.
    EXPECT_NE(offer->receiveButton->activeSelf(), offer->adButton->activeSelf());
    EXPECT_FALSE(offer->rubyText->transform()->parent()->gameObject()->activeSelf());
    if (offer->receiveButton->activeSelf()) {
        offer->ReceiveClick();
        offer->ReceiveClick();
    } else {
        offer->AdButtonClick();
        offer->AdButtonClick();
        EXPECT_EQ(videos, 1);
        Watch();
        // A watched video uses up the chance: the next offer may not ask for one straight away.
        EXPECT_FALSE(FreeUpgrade::CanWatchAd());
    }
    Seconds(0.5);
    EXPECT_EQ(Find<FreeUpgrade>(), nullptr);
    EXPECT_EQ(LevelAt(5), 7);
}

TEST_F(HomeFeaturesTest, TheFlyerPaysItsCoinsOnceForAVideoAndLetsTheBoxesFallAgain) {
    // A seed whose first draw is a coin prize.
    uint64_t seed = 1;
    // Tries seeds in turn until the first draw from 0 to 99 lands in the coin band; with 30 of 100
    // values there, it ends quickly.
    for (;; ++seed) {
        engine::Random::InitState(seed);
        if (FlyerDialog::TypeOf(engine::Random::Range(0, 100)) == FlyerType::Coins) break;
    }
    // The search has used up that first draw, so the same seed is set again for the dialog to make
    // it. The type check below fails if something else draws first.
    engine::Random::InitState(seed);
    ASSERT_TRUE(UI::ModMenu::OpenDialog(FlyerDialog::kTemplate));
    Frames(2);
    FlyerDialog* flyer = Find<FlyerDialog>();
    ASSERT_NE(flyer, nullptr);
    ASSERT_EQ(flyer->type(), FlyerType::Coins);
    // The gift boxes are held back for as long as the flyer is open; closing it must release them,
    // which is checked at the end.
    EXPECT_TRUE(GiftBoxController::pause());
    EXPECT_TRUE(flyer->coinsObj->activeSelf());
    EXPECT_FALSE(flyer->twoPlaneObj->activeSelf());
    const engine::Decimal before = GameData::Ins()->GetTotalCoin();
    flyer->AdClick();
    flyer->AdClick();
    EXPECT_EQ(videos, 1);
    Watch();
    Frames(2);
    EXPECT_EQ(Find<FlyerDialog>(), nullptr);
    EXPECT_FALSE(GiftBoxController::pause());
    EXPECT_EQ(GameData::Ins()->GetTotalCoin(), before + Vorlash::Utils::OfflineCoinReward(300));
}

TEST_F(HomeFeaturesTest, TheFiveFoldPrizeFliesToItsIndicatorAndStartsTheBoostOnce) {
    int started = 0;
    // The callback runs when the flight ends, not when the prize is shown: the count is still 0
    // after 0.5 s, 1 after 1.7 s, and stays 1 a second later.
    Meta::FiveRate::Show([&started] { ++started; });
    Frames(2);
    ASSERT_NE(Find<Meta::FiveRate>(), nullptr);
    Seconds(0.5);
    EXPECT_EQ(started, 0);
    Seconds(1.2);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Find<Meta::FiveRate>(), nullptr);
    Seconds(1);
    EXPECT_EQ(started, 1);
}

}  // namespace
