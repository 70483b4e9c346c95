// The meta-game screens in the real home scene: a new player's first rank-up pays its bonus and
// unlocks the Battle button; the saving pot's take-outs (diamonds, video) pay once however often
// they are pressed.
#include <gtest/gtest.h>

#include "data/events/CurrencyController.h"
#include "data/rank/RankManager.h"
#include "data/saving_pot/SavingPot.h"
#include "data/sign_in/DailySign.h"
#include "data/tables/RankData.h"
#include "data/tasks/DailyTask.h"
#include "home/guide/UnlockExplore.h"
#include "meta/rank/RankCombatDialog.h"
#include "meta/saving_pot/SavingPotDialog.h"
#include "meta/sign_in/DailySignDialog.h"
#include "meta/tasks/DailyTaskDialog.h"
#include "foundation/localization/LocalizedUtil.h"
#include "tests/meta/MetaSceneTest.h"
#include "tests/support/LogCapture.h"

namespace {

using Game::CurrencyController;

class FeatureScreensTest : public meta_scene_test::MetaSceneTest {
protected:
    FeatureScreensTest() {
        Boot();
        Script();
        Frames(2);
    }
    void UnfoldPack() {
        engine::Transform* buttons = HomeController::Ins()->transform()->Find("Pack/Buttons");
        ASSERT_NE(buttons, nullptr);
        if (!buttons->gameObject()->activeInHierarchy() || buttons->localScale().y < 0.99f) {
            TapHud("Pack/PackBtn");
            Seconds(1.0);
        }
    }
    // Fills the rank bar with kills, then the kill that starts the pulse.
    static void FillRank() {
        RankManager* rank = RankManager::Ins();
        while (!rank->IsComplete()) rank->AddProgress(1);
        rank->AddProgress(1);
    }
};

TEST_F(FeatureScreensTest, TheFirstRankUpPaysItsBonusAndUnlocksTheBattleButton) {
    HomeController* home = HomeController::Ins();
    ASSERT_FALSE(home->exploreBtn->activeSelf());
    const RankData completed = *RankManager::Ins()->NowRankData;
    const int ruby = CurrencyController::GetRuby();
    const int energy = GameData::Ins()->RestStrength();
    FillRank();
    Seconds(1.5);  // the full bar opens the rank dialog by itself once the screen is free
    auto* dialog = Screen<Meta::RankCombatDialog>("RankCombatDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->lowerBtn->activeSelf()) << "no demotion at rank 1";
    TapAt(dialog, "Panel/Up");
    if (auto* still = Screen<Meta::RankCombatDialog>("RankCombatDialog"))
        TapAt(still, "Panel/Up");  // a second tap on a closing dialog pays nothing more
    Frames(3);
    EXPECT_EQ(RankManager::Ins()->RankLevel, 2);
    EXPECT_EQ(CurrencyController::GetRuby(), ruby + completed.Diamonds);
    EXPECT_EQ(GameData::Ins()->RestStrength(), energy + completed.RestStrength);
    auto* bonus = Screen<Meta::LevelUpBonus>("LevelUpBonus");
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->diamondText->text(), "+" + std::to_string(completed.Diamonds));
    EXPECT_EQ(bonus->restStrength->text(), "+" + std::to_string(completed.RestStrength));
    TapAt(bonus, "Panel/Claim");
    Seconds(1.5);  // the badge flies home and the dialog closes
    EXPECT_EQ(Screen<Meta::LevelUpBonus>("LevelUpBonus"), nullptr);
    Seconds(3.0);  // the unlock animation waits 2 s for a free screen, then flies to the Battle button
    ASSERT_NE(Screen<UnlockExplore>("UnlockExplore"), nullptr);
    Seconds(2.0);
    EXPECT_TRUE(home->exploreBtn->activeSelf());
    EXPECT_TRUE(GameData::Ins()->ExploreHelp);
    EXPECT_EQ(CurrencyController::GetRuby(), ruby + completed.Diamonds);
    // The Battle button stays after a restart.
    RestartAt(record_test::kNow + 3600);
    EXPECT_TRUE(HomeController::Ins()->exploreBtn->activeSelf());
    EXPECT_EQ(RankManager::Ins()->RankLevel, 2);
}

TEST_F(FeatureScreensTest, ThePotPaysOncePerTakeOutWhicheverButton) {
    SavingPot* pot = SavingPot::Ins();
    ASSERT_NE(pot, nullptr);
    struct Case {
        const char* what;
        const char* button;
        int ruby;           // diamonds before
        int64_t inPot;      // coins put in
        int64_t paid;       // coins credited
        int rubyAfter;      // diamonds after
        bool video;
        int rankAfter;
    };
    const Case cases[] = {
        {"diamonds, exactly 15", "Panel/Ruby", 15, 1000, 1000, 0, false, 1},
        {"diamonds, 14: refused", "Panel/Ruby", 14, 1000, 0, 14, false, 1},
        {"video doubles", "Panel/Video", 0, 1000, 2000, 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CurrencyController::SetRuby(c.ruby);
        pot->TakeOut(false);
        pot->AddMoney(c.inPot);
        const engine::Decimal coins = GameData::Ins()->GetTotalCoin();
        TapHud("Right/SavingPot");
        Frames(3);
        auto* dialog = Screen<Meta::SavingPotDialog>("SavingPotDialog");
        ASSERT_NE(dialog, nullptr);
        const size_t asked = videos.size();
        TapAt(dialog, c.button);
        TapAt(dialog, c.button);
        if (c.video) {
            EXPECT_EQ(videos.size(), asked + 1) << "one video for two taps";
            Watch();
        }
        Seconds(2.0);  // the coins fly, the dialog shrinks and closes, the last coin pays in
        EXPECT_EQ(GameData::Ins()->GetTotalCoin() - coins, engine::Decimal(c.paid));
        EXPECT_EQ(CurrencyController::GetRuby(), c.rubyAfter);
        EXPECT_EQ(pot->NowAmount, c.paid ? 0 : c.inPot);
        EXPECT_EQ(RankManager::Ins()->RankLevel, c.rankAfter);
        if (!c.paid) {
            EXPECT_EQ(ToastText(), LocalizedUtil::t("NoEnoughDiamonds"));
            Escape();
            Seconds(1.0);
        }
        EXPECT_FALSE(HomeController::IsDialogShowed());
    }
    // An empty pot pays nothing and says so.
    pot->TakeOut(false);
    TapHud("Right/SavingPot");
    Frames(3);
    TapAt(Screen<Meta::SavingPotDialog>("SavingPotDialog"), "Panel/Video");
    EXPECT_EQ(ToastText(), LocalizedUtil::t("DontTakeOut"));
}

}  // namespace
