// The meta-game screens in the real home scene: every HUD feature button opens its screen over the
// backdrop and the back key closes it; a new player's first rank-up pays its bonus and unlocks the
// Battle button; the saving pot's take-outs (diamonds, video, video with demotion) pay once however
// often they are pressed; the sign-in pays its day once, doubled by a video; task and achievement
// claims pay once and the next target takes the claimed one's place; a task row's texts, reward and
// claim button lie clear of each other in every language.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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
    // The "More" column unfolded: its buttons show only then.
    void UnfoldPack() {
        engine::Transform* shop = HomeController::Ins()->transform()->Find("Pack/Buttons/Shop");
        ASSERT_NE(shop, nullptr);
        if (!shop->gameObject()->activeInHierarchy()) {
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

TEST_F(FeatureScreensTest, EveryFeatureButtonOpensItsScreenAndTheBackKeyClosesIt) {
    struct Case {
        const char* button;
        const char* screen;  // the screen's root object
        bool inPack;
    };
    const Case cases[] = {
        {"Top/Rank", "RankCombatDialog", false},
        {"Right/SavingPot", "SavingPotDialog", false},
        {"Pack/Buttons/Sign", "DailySignDialog", true},
        {"Pack/Buttons/Task", "DailyTaskDialog", true},
        {"Pack/Buttons/Shop", "ShopDialog", true},
        {"Top/Diamond/Add", "ShopRuby", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        if (c.inPack) UnfoldPack();
        ASSERT_FALSE(HomeController::IsDialogShowed());
        TapHud(c.button);
        Frames(3);
        engine::GameObject* screen = engine::GameObject::Find(c.screen);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->activeInHierarchy());
        EXPECT_TRUE(HomeController::IsDialogShowed());
        EXPECT_NE(engine::GameObject::Find("AlphaBG"), nullptr) << "over the backdrop";
        Escape();
        Seconds(1.0);
        EXPECT_FALSE(HomeController::IsDialogShowed());
        EXPECT_EQ(engine::GameObject::Find(c.screen), nullptr);
    }
    EXPECT_FALSE(testing_support::LogContains("is not in the resources", engine::LogLevel::Warning));
}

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

TEST_F(FeatureScreensTest, AFullPotOpensItsDialogOnceAndTheDemotionDoublesAndLowersTheRank) {
    FillRank();
    RankManager::Ins()->UpgradeLevel();
    ASSERT_EQ(RankManager::Ins()->RankLevel, 2);
    Seconds(2.0);
    CloseDialogs();  // the rank's own screens
    SavingPot* pot = SavingPot::Ins();
    pot->AddMoney(pot->upperLimit() + 5);
    Seconds(1.5);
    auto* dialog = Screen<Meta::SavingPotDialog>("SavingPotDialog");
    ASSERT_NE(dialog, nullptr) << "a full pot opens its dialog by itself";
    EXPECT_TRUE(dialog->double2Btn->activeSelf());
    // Both video take-outs carry the same video mark, beside their text rather than under it.
    const engine::Sprite* mark = nullptr;
    for (const char* path : {"Panel/Video", "Panel/Double2"}) {
        SCOPED_TRACE(path);
        engine::Transform* b = dialog->transform()->Find(path);
        ASSERT_NE(b, nullptr);
        auto* icon = b->Find("Icon") ? b->Find("Icon")->gameObject()->GetComponent<engine::Image>() : nullptr;
        ASSERT_TRUE(icon && icon->sprite()) << "no video mark";
        if (!mark) mark = icon->sprite().get();
        EXPECT_EQ(icon->sprite().get(), mark);
        auto* label = dynamic_cast<engine::RectTransform*>(b->Find("Label"));
        ASSERT_NE(label, nullptr);
        auto* text = label->gameObject()->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        const engine::Rect r = label->WorldRect();
        const float scale = r.width / label->rect().width;
        const float textStart = r.center().x - text->preferredWidth() * scale / 2;
        EXPECT_GT(textStart, icon->rectTransform()->WorldRect().xMax()) << "\"" << text->text() << "\" under the mark";
    }
    const int64_t full = pot->NowAmount;
    const engine::Decimal coins = GameData::Ins()->GetTotalCoin();
    TapAt(dialog, "Panel/Double2");
    Watch();
    TapUI(dialog->transform()->Find("Panel/Double2"));  // shrinking (the button may be gone): nothing more
    Seconds(2.0);
    EXPECT_EQ(GameData::Ins()->GetTotalCoin() - coins, engine::Decimal(full * 2));
    EXPECT_EQ(RankManager::Ins()->RankLevel, 1);
    EXPECT_EQ(videos.size(), answered);
    // Hits on a pot that is filling again do not reopen a dialog the player closed.
    pot->AddMoney(pot->upperLimit());
    Seconds(1.5);
    ASSERT_NE(Screen<Meta::SavingPotDialog>("SavingPotDialog"), nullptr);
    Escape();
    Seconds(1.0);
    pot->AddMoney(1000);
    Seconds(2.0);
    EXPECT_FALSE(HomeController::IsDialogShowed());
}

TEST_F(FeatureScreensTest, SignInPaysTheDayOnceAndTheVideoPaysItTwice) {
    const int day1 = DailySign::Ins()->GetReward(1);
    const int day2 = DailySign::Ins()->GetReward(2);
    ASSERT_GT(day1, 0);
    const int ruby = CurrencyController::GetRuby();
    UnfoldPack();
    TapHud("Pack/Buttons/Sign");
    Frames(3);
    auto* dialog = Screen<Meta::DailySignDialog>("DailySignDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->days[0]->today());
    TapAt(dialog, "Panel/Buttons/Sign");
    Frames(2);
    EXPECT_EQ(CurrencyController::GetRuby(), ruby + day1);
    EXPECT_TRUE(dialog->days[0]->ticked());
    EXPECT_FALSE(dialog->buttons->activeSelf());
    EXPECT_FALSE(DailySign::CanSign());
    EXPECT_FALSE(HomeController::Ins()->signRedPoint->activeSelf());
    Escape();
    Seconds(1.0);

    // The next day: the dialog opens by itself at start and the video doubles day 2.
    RestartAt(record_test::kNow + 86400 + 600);
    Seconds(1.0);
    ASSERT_NE(engine::GameObject::Find("OfflineEarning"), nullptr) << "a day away: the offline earnings come first";
    Escape();
    Seconds(1.5);
    dialog = Screen<Meta::DailySignDialog>("DailySignDialog");
    ASSERT_NE(dialog, nullptr) << "today is not signed: the dialog opens by itself";
    EXPECT_TRUE(dialog->days[0]->ticked());
    EXPECT_TRUE(dialog->days[1]->today());
    const int before = CurrencyController::GetRuby();
    TapAt(dialog, "Panel/Buttons/Video");
    TapAt(dialog, "Panel/Buttons/Video");
    ASSERT_EQ(videos.size(), 1u);
    Watch();
    TapUI(dialog->transform()->Find("Panel/Buttons/Sign"));  // hidden once signed: no second pay
    EXPECT_EQ(CurrencyController::GetRuby(), before + 2 * day2);
    EXPECT_EQ(DailySign::Ins()->DayNum(), 2);
    EXPECT_EQ(Events("签到", "类型", "视频双倍"), 1);
}

TEST_F(FeatureScreensTest, ClaimsPayOnceAndTheNextTargetTakesThePlace) {
    DailyTask* tasks = DailyTask::Ins();
    ASSERT_NE(tasks, nullptr);
    TaskInfo* merge = tasks->GetTaskInfo(TaskType::Merge);
    DailyTask::AddTask(TaskType::Merge, merge->Target);
    AchievementInfo* video = tasks->GetAchievement(TaskType::WatchAd, 0);
    const int first = video->TargetArr()->Item(0)->OptInt(0);
    const int second = video->TargetArr()->Item(1)->OptInt(0);
    DailyTask::AddAchievement(TaskType::WatchAd, 0, first);
    const int ruby = CurrencyController::GetRuby();
    UnfoldPack();
    TapHud("Pack/Buttons/Task");
    Seconds(0.5);
    auto* dialog = Screen<Meta::DailyTaskDialog>("DailyTaskDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->taskPoint->activeSelf());
    TapAt(dialog, "Panel/TaskContent/Task1/Button");
    TapAt(dialog, "Panel/TaskContent/Task1/Button");
    Seconds(0.5);
    EXPECT_EQ(CurrencyController::GetRuby(), ruby + merge->RewardAmount.ToInt32());
    EXPECT_TRUE(merge->IsReceive);
    EXPECT_EQ(tasks->TaskCompleteNum(), 0);
    EXPECT_FALSE(dialog->taskPoint->activeSelf());

    // The achievements: the video entry first, claimable; its claim brings its next target.
    TapAt(dialog, "Panel/TabAchievement");
    Seconds(0.5);
    ASSERT_FALSE(dialog->infos().empty());
    EXPECT_EQ(dialog->infos()[0]->Type, static_cast<int>(TaskType::WatchAd));
    EXPECT_EQ(dialog->infos()[0]->Target, first);
    const int afterTask = CurrencyController::GetRuby();
    const int reward = dialog->infos()[0]->RewardAmount.ToInt32();
    std::vector<Meta::AchievementItem*> cells;
    dialog->gameObject()->GetComponentsInChildren<Meta::AchievementItem>(cells, false);
    Meta::AchievementItem* cell = nullptr;
    for (auto* c : cells)
        if (c->info() == dialog->infos()[0]) cell = c;
    ASSERT_NE(cell, nullptr);
    TapAt(cell, "Button");
    TapAt(cell, "Button");
    Seconds(0.5);
    EXPECT_EQ(CurrencyController::GetRuby(), afterTask + reward);
    ASSERT_FALSE(dialog->infos().empty());
    EXPECT_EQ(dialog->infos()[0]->Type, static_cast<int>(TaskType::WatchAd));
    EXPECT_EQ(dialog->infos()[0]->Target, second);
    EXPECT_FALSE(tasks->AchievementComplete());
    EXPECT_FALSE(dialog->achievementPoint->activeSelf());
}

// The tasks dialog as a player reads it: the chosen tab stands out; in each task row the title and
// description end before the reward, and the reward's icon, its amount and the progress count lie
// clear of the claim button.
TEST_F(FeatureScreensTest, TasksShowTheChosenTabAndRowsKeepTheirTextsRewardAndClaimButtonApart) {
    UnfoldPack();
    TapHud("Pack/Buttons/Task");
    Seconds(0.8);
    auto* dialog = Screen<Meta::DailyTaskDialog>("DailyTaskDialog");
    ASSERT_NE(dialog, nullptr);
    // The daily tasks show first, and their tab is the one drawn chosen; a tap on the other swaps them.
    auto sprite = [&](const char* tab) -> const engine::Sprite* {
        engine::Transform* t = dialog->transform()->Find(tab);
        auto* img = t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
        return img ? img->sprite().get() : nullptr;
    };
    const engine::Sprite* chosen = sprite("Panel/TabTask");
    const engine::Sprite* idle = sprite("Panel/TabAchievement");
    ASSERT_TRUE(chosen && idle);
    EXPECT_NE(chosen, idle) << "both tabs look the same";
    TapAt(dialog, "Panel/TabAchievement");
    Seconds(0.3);
    EXPECT_EQ(sprite("Panel/TabAchievement"), chosen);
    EXPECT_EQ(sprite("Panel/TabTask"), idle);
    TapAt(dialog, "Panel/TabTask");
    Seconds(0.3);
    auto part = [&](engine::Transform* row, const char* name) {
        auto* rt = dynamic_cast<engine::RectTransform*>(row->Find(name));
        EXPECT_NE(rt, nullptr) << name;
        return rt;
    };
    for (int i = 1; i <= 5; ++i) {
        const std::string path = "Panel/TaskContent/Task" + std::to_string(i);
        SCOPED_TRACE(path);
        engine::Transform* row = dialog->transform()->Find(path);
        ASSERT_NE(row, nullptr);
        engine::RectTransform* icon = part(row, "RewardIcon");
        engine::RectTransform* amount = part(row, "Reward");
        engine::RectTransform* button = part(row, "Button");
        engine::RectTransform* progress = part(row, "Progress");
        ASSERT_TRUE(icon && amount && button && progress);
        const engine::Rect iconR = icon->WorldRect(), amountR = amount->WorldRect(), buttonR = button->WorldRect();
        EXPECT_FALSE(iconR.Overlaps(buttonR));
        EXPECT_FALSE(amountR.Overlaps(buttonR));
        EXPECT_FALSE(iconR.Overlaps(amountR));
        EXPECT_FALSE(progress->WorldRect().Overlaps(buttonR));
        for (const char* name : {"Title", "Detail"}) {
            engine::RectTransform* label = part(row, name);
            ASSERT_NE(label, nullptr);
            auto* text = label->gameObject()->GetComponent<engine::Text>();
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->lineCount(), 1) << "\"" << text->text() << "\" wraps";
            const engine::Rect r = label->WorldRect();
            const float end = r.xMin() + text->preferredWidth() * (r.width / label->rect().width);
            const bool besideReward = r.yMax() > iconR.yMin() && r.yMin() < iconR.yMax();
            if (besideReward) {
                EXPECT_LT(end, iconR.xMin()) << "\"" << text->text() << "\" runs under the reward";
            }
            EXPECT_LT(end, buttonR.xMin()) << "\"" << text->text() << "\" runs under the claim button";
        }
    }
}

}  // namespace
