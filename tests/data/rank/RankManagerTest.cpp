// Rank progress over the real rank table: one step per kill (the kill that fills the bar only fills
// it), a rank-up paying the completed row, demotions and the return to the highest rank earned, the
// last row, the developer field's level, and the stored state across restarts (a rank without a row).
#include <gtest/gtest.h>

#include "data/events/CurrencyController.h"
#include "data/rank/RankManager.h"
#include "data/tables/RankData.h"
#include "data/tasks/DailyTask.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "tests/data/MetaStateSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using QuibPlugin::PlayerPrefsAES;
using meta_state_test::kDay0;

class RankManagerTest : public meta_state_test::MetaStateTest {
protected:
    RankManagerTest() { Start(); }
    void Start() {
        tasks = Make<DailyTask>("DailyTask");
        rank = Make<RankManager>("RankManager");
        Step();
        ASSERT_NE(rank->NowRankData, nullptr);
    }
    const RankData& Row(int level) const { return *rank->GetRankData(level); }
    void Fill() {
        while (!rank->IsComplete()) rank->AddProgress(1);
    }
    RankManager* rank = nullptr;
    DailyTask* tasks = nullptr;
};

TEST_F(RankManagerTest, EachKillAddsOneStepAndOnlyTheNextKillAfterFullIsReported) {
    const int count = rank->NowRankData->Count;
    ASSERT_GE(count, 2);
    int fullKills = 0;
    rank->fullKill.Subscribe([&fullKills] { ++fullKills; });
    for (int i = 0; i < count - 1; ++i) rank->AddProgress(1);
    EXPECT_FALSE(rank->IsComplete());
    rank->AddProgress(2);  // speed x2: passes full by one, once
    EXPECT_EQ(rank->progress(), count + 1);
    EXPECT_TRUE(rank->IsComplete());
    EXPECT_EQ(rank->Ratio(), 1.0f);
    EXPECT_EQ(fullKills, 0);
    rank->AddProgress(2);
    rank->AddProgress(1);
    EXPECT_EQ(rank->progress(), count + 1);
    EXPECT_EQ(fullKills, 2);
}

TEST_F(RankManagerTest, ARankUpPaysTheCompletedRowAndCountsTheTask) {
    const RankData& one = Row(1);
    const int ruby = Game::CurrencyController::GetRuby();
    const int energy = data->RestStrength();
    data->AlreadyShowCombatDialog = true;
    Fill();
    const RankData* completed = rank->UpgradeLevel();
    ASSERT_EQ(completed, &one);
    EXPECT_EQ(rank->RankLevel, 2);
    EXPECT_EQ(rank->realRankLevel(), 2);
    EXPECT_EQ(rank->NowRankData, &Row(2));
    EXPECT_EQ(rank->progress(), 0);
    EXPECT_EQ(Game::CurrencyController::GetRuby(), ruby + one.Diamonds);
    EXPECT_EQ(data->RestStrength(), energy + one.RestStrength);
    EXPECT_EQ(tasks->GetTaskInfo(TaskType::RankUpgrade)->Progress, 1);
    EXPECT_FALSE(data->AlreadyShowCombatDialog);
}

TEST_F(RankManagerTest, DemotionsReturnStraightToTheHighestRankEarned) {
    for (int i = 0; i < 4; ++i) {
        Fill();
        rank->UpgradeLevel();
    }
    ASSERT_EQ(rank->RankLevel, 5);
    rank->LowerLevel();
    rank->LowerLevel();
    EXPECT_EQ(rank->RankLevel, 3);
    EXPECT_EQ(rank->realRankLevel(), 5);
    EXPECT_EQ(rank->NowRankData, &Row(3));
    const int ruby = Game::CurrencyController::GetRuby();
    const int energy = data->RestStrength();
    Fill();
    EXPECT_EQ(rank->UpgradeLevel(), &Row(3));
    EXPECT_EQ(rank->RankLevel, 5);
    EXPECT_EQ(rank->realRankLevel(), 5);
    EXPECT_EQ(Game::CurrencyController::GetRuby(), ruby + Row(3).Diamonds);
    EXPECT_EQ(data->RestStrength(), energy + Row(3).RestStrength);
    // Never below rank 1.
    for (int i = 0; i < 10; ++i) rank->LowerLevel();
    EXPECT_EQ(rank->RankLevel, 1);
}

TEST_F(RankManagerTest, TheLastRowStaysTheLastRow) {
    const int rows = rank->RowCount();
    ASSERT_EQ(rows, 300);
    ASSERT_TRUE(rank->SetRankLevel(rows - 1));
    EXPECT_EQ(rank->realRankLevel(), 1);  // the developer field moves the rank, not the rank earned
    // A rank-up from there (the rank earned below it) goes back to the rank earned.
    Fill();
    rank->UpgradeLevel();
    EXPECT_EQ(rank->RankLevel, 1);
    EXPECT_EQ(rank->realRankLevel(), 1);
    // Earned all the way up: the rank stops at the last row.
    PlayerPrefsAES::SetInt("RankLevel", rows);
    PlayerPrefsAES::SetInt("RealRankLevel", rows);
    Reopen();
    Start();
    ASSERT_EQ(rank->RankLevel, rows);
    Fill();
    EXPECT_EQ(rank->UpgradeLevel(), &Row(rows));
    EXPECT_EQ(rank->RankLevel, rows);
    EXPECT_NE(rank->NowRankData, nullptr);
}

TEST_F(RankManagerTest, TheDeveloperLevelNeedsARow) {
    Fill();
    rank->UpgradeLevel();
    EXPECT_TRUE(rank->SetRankLevel(7));
    EXPECT_EQ(rank->RankLevel, 7);
    EXPECT_FALSE(rank->SetRankLevel(301));
    EXPECT_EQ(rank->RankLevel, 2);
    EXPECT_FALSE(rank->SetRankLevel(0));
    EXPECT_EQ(rank->RankLevel, 2);
    EXPECT_EQ(rank->progress(), 0);
}

TEST_F(RankManagerTest, StateSurvivesARestartAndARankWithoutARowFallsBackToOne) {
    Fill();
    rank->UpgradeLevel();
    rank->AddProgress(3);
    Restart(kDay0 + 60);
    Start();
    EXPECT_EQ(rank->RankLevel, 2);
    EXPECT_EQ(rank->realRankLevel(), 2);
    EXPECT_EQ(rank->progress(), 3);

    PlayerPrefsAES::SetInt("RankLevel", 9999);
    Reopen();
    {
        testing_support::ExpectErrors expected;
        Start();
    }
    EXPECT_EQ(rank->RankLevel, 1);
    EXPECT_EQ(rank->NowRankData, &Row(1));
}

}  // namespace
