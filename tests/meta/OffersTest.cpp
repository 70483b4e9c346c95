// The offer dialogs in the running game: the revive offer of a battle (its countdown, a video
// answered through the recording native plug-in, a second press while the video is awaited) and
// the energy shop of the level choice.
#include <gtest/gtest.h>

#include <string>

#include "battle/player/Player.h"
#include "data/events/CurrencyController.h"
#include "data/record/GameData.h"
#include "foundation/localization/LocalizedUtil.h"
#include "meta/offers/BuyStrengthDialog.h"
#include "meta/offers/RevivalDialog.h"
#include "tests/battle/session/BattleSceneTest.h"

namespace {

using Game::GameManager;
using Game::GameState;

// Drives the offers through the battle scene and plays the native side by hand: VideoReady sets
// what the plug-in replies, PressVideo taps the drawn button, Calls counts the requests that
// reached the plug-in, and the tests send the video's callbacks themselves.
class ReviveOfferTest : public battle_scene_test::BattleSceneTest {
protected:
    // Into a level, then the plane destroyed: the offer comes up after its 1-s delay.
    Meta::RevivalDialog* Die() {
        BootBattle(1);
        PressPlay();
        FlyIn();
        Game::Player::Ins()->BeCrushByEnemy(-1e9f);
        // About 0.1 s of the offer's countdown has passed when this returns, so the label still
        // reads 3. The result is null if no offer came up.
        Seconds(1.1);
        return Find<Meta::RevivalDialog>();
    }
    // Taps the middle of the button's drawn rectangle. A finger still held from flying is lifted
    // first, at the place where it was held; otherwise the tap would begin with the pointer
    // already down and be no new press.
    void PressVideo(Meta::RevivalDialog* d) {
        engine::Transform* t = d->transform()->Find("Panel/Video");
        ASSERT_NE(t, nullptr);
        if (held) {  // the finger that steered the plane
            PointerAt(heldAt, false);
            held = false;
        }
        auto* r = dynamic_cast<engine::RectTransform*>(t);
        const engine::Vector2 c = r->WorldRect().center();
        PointerAt(c, true);
        PointerAt(c, false);
    }
    int Calls(const char* method) const {
        int n = 0;
        for (const auto& c : plugin->calls()) n += c.name == method;
        return n;
    }
    // Has to be set before PressVideo, because the press is what makes the game ask.
    void VideoReady(bool ready) { plugin->SetResult("isVideoAdsReady", engine::NativeResult{ready}); }
};

TEST_F(ReviveOfferTest, CountsDownThreeSecondsThenThePlaneExplodesAndNoVideoKeepsItRunning) {
    Meta::RevivalDialog* d = Die();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->timerLabel->text(), "3");
    VideoReady(false);
    PressVideo(d);
    EXPECT_EQ(ToastText(), LocalizedUtil::t("WatchAd_NoVideo"));
    EXPECT_EQ(Calls("showVideoAds"), 0);
    // With the 0.1 s from Die, the countdown is now at about 1.15 s and reads 2. The next two
    // waits bring it to about 2.15 s, which reads 1, and 3.15 s, when the offer is over. The
    // refused video press has not held it up.
    Seconds(1.05);
    EXPECT_EQ(d->timerLabel->text(), "2");
    Seconds(1.0);
    EXPECT_EQ(d->timerLabel->text(), "1");
    EXPECT_TRUE(GameManager::Ins()->isRevivalOffered());
    Seconds(1.0);
    EXPECT_EQ(Find<Meta::RevivalDialog>(), nullptr);
    EXPECT_FALSE(Game::Player::Ins()->gameObject()->activeSelf());
    // An offer that runs out does not use up the revival.
    EXPECT_FALSE(GameManager::Ins()->hasRevivalOnce);
}

TEST_F(ReviveOfferTest, AWatchedVideoRevivesOnceHoweverOftenTheButtonIsPressed) {
    Meta::RevivalDialog* d = Die();
    ASSERT_NE(d, nullptr);
    VideoReady(true);
    PressVideo(d);
    PressVideo(d);
    // The second press came while the first video was unanswered and sent no request of its own.
    ASSERT_EQ(Calls("showVideoAds"), 1);
    ASSERT_NE(plugin->Last("showVideoAds"), nullptr);
    const auto* call = plugin->Last("showVideoAds");
    // Arguments 1 and 2 of the request are the ids of the start and finish callbacks, and Answer
    // uses them to reach the right one.
    const int start = static_cast<int>(engine::ArgInt(call->args, 1));
    const int finish = static_cast<int>(engine::ArgInt(call->args, 2));
    plugin->Answer(start, "{}");
    // Five seconds is longer than the whole three-second countdown, so the dialog would be gone by
    // now if time still ran.
    Seconds(5);  // the countdown stands while the video plays
    EXPECT_NE(Find<Meta::RevivalDialog>(), nullptr);
    plugin->Answer(finish, R"({"Status":true})");
    Frames(2);
    EXPECT_EQ(Find<Meta::RevivalDialog>(), nullptr);
    EXPECT_TRUE(GameManager::Ins()->hasRevivalOnce);
    EXPECT_EQ(State(), GameState::Play);
    EXPECT_TRUE(Game::Player::Ins()->gameObject()->activeSelf());
}

TEST_F(ReviveOfferTest, AVideoClosedEarlyExplodesThePlane) {
    Meta::RevivalDialog* d = Die();
    ASSERT_NE(d, nullptr);
    VideoReady(true);
    PressVideo(d);
    ASSERT_NE(plugin->Last("showVideoAds"), nullptr);
    const int finish = static_cast<int>(engine::ArgInt(plugin->Last("showVideoAds")->args, 2));
    // The finish callback alone decides the outcome: a false Status closes the offer and leaves
    // the plane inactive, with the revival unused.
    plugin->Answer(finish, R"({"Status":false})");
    Frames(2);
    EXPECT_EQ(ToastText(), LocalizedUtil::t("Watch_Ad_Not_Complete"));
    EXPECT_EQ(Find<Meta::RevivalDialog>(), nullptr);
    EXPECT_FALSE(GameManager::Ins()->hasRevivalOnce);
    EXPECT_FALSE(Game::Player::Ins()->gameObject()->activeSelf());
}

TEST_F(ReviveOfferTest, TheEnergyShopSellsEachTierForItsDiamondsAndAVideoGivesThirtyFive) {
    BootBattle(1);
    Meta::BuyStrengthDialog::Show();
    Frames(2);
    Meta::BuyStrengthDialog* shop = Find<Meta::BuyStrengthDialog>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->energyLabels[4]->text(), "+100");
    EXPECT_EQ(shop->diamondLabels[4]->text(), "88");
    EXPECT_EQ(shop->adCount->text(), "+35");
    GameData* data = GameData::Ins();
    data->SetRestStrength(0);
    // Exactly the price of tier 4: the purchase takes the diamonds from 88 to 0 and the energy
    // from 0 to 100. Tier 0 is then refused for lack of diamonds and the energy stays at 100.
    Game::CurrencyController::SetRuby(88);
    shop->OnClickBuyDiamondIndex(4);
    EXPECT_EQ(data->RestStrength(), 100);
    EXPECT_EQ(Game::CurrencyController::GetRuby(), 0);
    shop->OnClickBuyDiamondIndex(0);
    EXPECT_EQ(ToastText(), LocalizedUtil::t("NoEnoughDiamonds"));
    EXPECT_EQ(data->RestStrength(), 100);
    ScriptVideos(true, true);
    shop->AdClick();
    // The video's 35 is added to what is there, 100 + 35, and no frame has to pass between the
    // click and the reward.
    EXPECT_EQ(data->RestStrength(), 135);
    shop->CloseClick();
    Frames(2);
    EXPECT_EQ(Find<Meta::BuyStrengthDialog>(), nullptr);
}

}  // namespace
