// Daily tasks and achievements over the real tables: the daily reset against the local date
// (first start, same day, midnight, a skipped day, the clock set back), counting that completes a
// task once, achievement targets and the claims shared between copies, the dialog's list order, the
// saved state across a restart, and broken saved texts and rows without a target.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "data/tasks/DailyTask.h"
#include "foundation/json/JObject.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "tests/data/MetaStateSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using QuibPlugin::PlayerPrefsAES;
using meta_state_test::kDay;
using meta_state_test::kDay0;
using testing_support::ExpectErrors;
using testing_support::LogContains;

// Each test starts with a DailyTask that has already passed its first frame. The tasks pointer is
// assigned again by every Start, so a test that restarts fetches its rows again through Task() or
// GetAchievement() instead of keeping row pointers from before.
class DailyTaskTest : public meta_state_test::MetaStateTest {
protected:
    DailyTaskTest() { Start(); }
    // A gtest fatal assertion needs a function returning void, so it stands here and not in the
    // constructor. When it fails during construction gtest skips the test body; when it fails
    // inside RestartAt it leaves only Start, and the calling test runs on.
    void Start() {
        tasks = Make<DailyTask>("DailyTask");
        // One step of the world lets the new component start, which is where the saved state and
        // the daily reset come into play; the tests rely on both being done once Start returns.
        Step();
        ASSERT_TRUE(tasks->started());
    }
    // Moves the clock to t and brings up a new DailyTask from what was saved. The order matters:
    // Start must come after Restart, so that the new component sees the new time when it decides
    // on the reset.
    void RestartAt(int64_t t) {
        Restart(t);
        Start();
    }
    TaskInfo* Task(TaskType t) const { return tasks->GetTaskInfo(t); }
    DailyTask* tasks = nullptr;
};

TEST_F(DailyTaskTest, TasksResetOnANewLocalDayAndAchievementsNever) {
    // The first start resets and stamps.
    EXPECT_TRUE(LogContains("重置任务状态"));
    // The fallback of -1 cannot be mistaken for a stamp, so a missing key fails here. kDay0 is the
    // time of the first start and, as the cases below use it, also a local midnight.
    EXPECT_EQ(PlayerPrefsAES::GetLong("FlushTaskTime", -1), kDay0);
    struct Case {
        const char* what;
        int64_t flush;      // the last reset
        int64_t restartAt;  // the next start
        bool reset;
    };
    // The rule is a later calendar day, not a full day gone by. From kDay0 + 60 to kDay0 + kDay
    // only kDay - 60 seconds pass, yet the state resets; one second earlier it does not. A plain
    // "different day" test would get the last case wrong, since that start falls on another day,
    // but an earlier one.
    const Case cases[] = {
        {"same day, later", kDay0 + 60, kDay0 + kDay - 1, false},
        {"reset at midnight itself, later that day", kDay0, kDay0 + 3600, false},
        {"at midnight", kDay0 + 60, kDay0 + kDay, true},
        {"a skipped day", kDay0 + 60, kDay0 + 2 * kDay + 3600, true},
        // Set back to the day before the last reset: not a new day.
        {"clock set back", kDay0 + kDay + 60, kDay0 + 3600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartAt(c.flush);
        // The start just above does not always leave this stamp. After the skipped-day case the
        // stamp lies on day 2, so starting the last case on day 1 resets nothing and keeps the old
        // stamp; without this line that case would measure from the wrong day.
        PlayerPrefsAES::SetLong("FlushTaskTime", c.flush);
        Task(TaskType::Merge)->Progress = 7;
        // The count is set by hand because writing Progress directly, as above, does not go
        // through AddTask, which is what raises it.
        tasks->SetTaskCompleteNum(1);
        tasks->GetAchievement(TaskType::KillEnemy, 0)->Progress = 42;
        RestartAt(c.restartAt);
        EXPECT_EQ(Task(TaskType::Merge)->Progress, c.reset ? 0 : 7);
        EXPECT_EQ(tasks->TaskCompleteNum(), c.reset ? 0 : 1);
        EXPECT_EQ(tasks->GetAchievement(TaskType::KillEnemy, 0)->Progress, 42);
        // The stamp moves only together with a reset. With the clock set back it stays on the
        // later day, so returning to that day is not taken for a new one and does not clear the
        // tasks a second time.
        EXPECT_EQ(PlayerPrefsAES::GetLong("FlushTaskTime", -1), c.reset ? c.restartAt : c.flush);
    }
}

TEST_F(DailyTaskTest, ATaskCompletesOnceAndRaisesTheCountOnce) {
    TaskInfo* kill = Task(TaskType::KillEnemy);
    ASSERT_NE(kill, nullptr);
    // One short of the target, so the single AddTask below is the one that crosses it. The row is
    // the same object the static AddTask counts on, which is why the change shows through this
    // pointer.
    kill->Progress = kill->Target - 1;
    EXPECT_FALSE(DailyTask::ShowRedPoint());
    DailyTask::AddTask(TaskType::KillEnemy, 1);
    EXPECT_TRUE(kill->IsComplete());
    EXPECT_EQ(tasks->TaskCompleteNum(), 1);
    EXPECT_TRUE(DailyTask::ShowRedPoint());
    // Once a task is complete, further counting changes neither its progress nor the number of
    // completed tasks. Without that stop, each of these five calls would find the target reached
    // and could raise the count again.
    for (int i = 0; i < 5; ++i) DailyTask::AddTask(TaskType::KillEnemy, 1);
    EXPECT_EQ(kill->Progress, kill->Target);
    EXPECT_EQ(tasks->TaskCompleteNum(), 1);
    // A type without a row counts nothing.
    DailyTask::AddTask(9999, 1);
    EXPECT_EQ(tasks->TaskCompleteNum(), 1);
}

TEST_F(DailyTaskTest, AchievementTargetsAreClaimedOneByOneThroughSharedCopies) {
    AchievementInfo* row = tasks->GetAchievement(TaskType::KillEnemy, 0);
    ASSERT_NE(row, nullptr);
    // Two targets are the least this test needs: it claims the first and then expects the second
    // to take its place.
    ASSERT_GE(row->TargetCount(), 2);
    const int first = row->TargetArr()->Item(0)->OptInt(0);
    const int second = row->TargetArr()->Item(1)->OptInt(0);
    // The two calls add up to exactly the first target, for instance 99 and 1 for a target of 100.
    // This fixes the boundary: one below raises no flag, and reaching the number is enough.
    DailyTask::AddAchievement(TaskType::KillEnemy, 0, first - 1);
    EXPECT_FALSE(tasks->AchievementComplete());
    DailyTask::AddAchievement(TaskType::KillEnemy, 0, 1);
    EXPECT_TRUE(tasks->AchievementComplete());
    EXPECT_TRUE(DailyTask::ShowRedPoint());

    // The row holds the whole list of targets, while the object returned here stands for a single
    // one: its Target is the number at targetIndex. It is made for the first unclaimed target.
    auto copy = row->NowAchievementInfo();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->targetIndex(), 0);
    EXPECT_EQ(copy->Target, first);
    EXPECT_TRUE(copy->IsComplete());
    // Taken before the claim on purpose. A copy made afterwards could merely have picked up the
    // new state, whereas this one shows that claims are shared and not duplicated per copy.
    auto twin = row->Copy(0);
    copy->SetReceive();
    // The claim is seen by the row and by every other copy of the same target.
    EXPECT_TRUE(twin->IsClaimed());
    auto next = row->NowAchievementInfo();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->targetIndex(), 1);
    EXPECT_EQ(next->Target, second);
    // Progress is carried over between targets and not reset by a claim: it still equals the first
    // target, which is below the second.
    EXPECT_FALSE(next->IsComplete());
    EXPECT_EQ(copy->AddTarget()->targetIndex(), 1);

    // All targets claimed: no entry, no further flag.
    for (int i = 0; i < row->TargetCount(); ++i) row->Copy(i)->SetReceive();
    EXPECT_EQ(row->NowAchievementInfo(), nullptr);
    // Stepping past the last target gives null, so a caller of AddTarget must check the result
    // before using it.
    EXPECT_EQ(row->Copy(row->TargetCount() - 1)->AddTarget(), nullptr);
    // The flag raised earlier in this test is not taken back by claiming, so it is cleared here;
    // otherwise the check below could not tell a new flag from the old one.
    tasks->SetAchievementComplete(false);
    DailyTask::AddAchievement(TaskType::KillEnemy, 0, 10000000);
    EXPECT_FALSE(tasks->AchievementComplete());
}

TEST_F(DailyTaskTest, TheListPutsTheVideoEntryFirstThenFallingProgress) {
    // With 90 of 100 this entry has a ratio of 0.9, well above the video entry's 0, so sorting by
    // progress alone could not put the video entry first.
    DailyTask::AddAchievement(TaskType::KillEnemy, 0, 90);  // 90/100
    DailyTask::AddAchievement(TaskType::PlayGame, 0, 1);
    auto list = tasks->AchievementInfos();
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list[0]->Type, static_cast<int>(TaskType::WatchAd));
    EXPECT_EQ(list[0]->ProgressRatio(), 0.0f);
    // Starts at 2 because the pair of entries 0 and 1 is exempt: the video entry leads with ratio
    // 0 and is followed by one of at least 0.9. From entry 1 on, the ratios may stay equal or
    // fall, but not rise.
    for (size_t i = 2; i < list.size(); ++i) EXPECT_GE(list[i - 1]->ProgressRatio(), list[i]->ProgressRatio()) << i;
    // One entry per row for its first unclaimed target: a fully claimed row leaves the list.
    const size_t before = list.size();
    AchievementInfo* video = tasks->GetAchievement(TaskType::WatchAd, 0);
    for (int i = 0; i < video->TargetCount(); ++i) video->Copy(i)->SetReceive();
    // The list is built on each call and has to be fetched again; the one from before the claims
    // still holds the video entry.
    list = tasks->AchievementInfos();
    EXPECT_EQ(list.size(), before - 1);
    EXPECT_NE(list[0]->Type, static_cast<int>(TaskType::WatchAd));
}

TEST_F(DailyTaskTest, StateSurvivesARestartTheSameDay) {
    DailyTask::AddTask(TaskType::Merge, 3);
    // Enough to complete this task, while the 3 above leaves Merge unfinished. That is why the
    // completed count after the restart is 1.
    DailyTask::AddTask(TaskType::WatchAd, 99);
    Task(TaskType::WatchAd)->IsReceive = true;
    // The row key is the type's number followed by the second argument: Merge is 1001, so 5 gives
    // "10015", the key looked up in the stored text below. In the same way 10 would give "100110".
    DailyTask::AddAchievement(TaskType::Merge, 5, 2);
    tasks->GetAchievement(TaskType::Merge, 5)->Copy(0)->SetReceive();
    RestartAt(kDay0 + 3600);
    EXPECT_EQ(Task(TaskType::Merge)->Progress, 3);
    EXPECT_TRUE(Task(TaskType::WatchAd)->IsReceive);
    EXPECT_EQ(tasks->TaskCompleteNum(), 1);
    AchievementInfo* merge5 = tasks->GetAchievement(TaskType::Merge, 5);
    EXPECT_EQ(merge5->Progress, 2);
    // The claim of target 0 has survived as well as the progress, so the row now offers target 1.
    EXPECT_EQ(merge5->NowAchievementInfo()->targetIndex(), 1);
    // The stored texts: one member per task type and per row key, compact.
    const auto status = QuibPlugin::Data::Json::JObject::OptParse(PlayerPrefsAES::GetString("TaskStatus", ""), nullptr);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->Item("1001")->GetObject()->Item("Progress")->OptInt(-1), 3);
    // Matching raw text also fixes the member order and the lack of spaces. The pattern ends after
    // the first flag, so the number of further targets does not matter here.
    EXPECT_NE(PlayerPrefsAES::GetString("AchievementStatus", "").find("\"10015\":{\"Progress\":2,\"Receives\":[true,"),
              std::string::npos);
}

// The achievements' stored text of the real table, fresh and after the changes below.
const char* const kFreshAchievements =
    R"({"10020":{"Progress":0,"Receives":[false,false,false,false,false,false,false,false]},)"
    R"("10040":{"Progress":0,"Receives":[false,false,false,false,false,false,false,false,false]},)"
    R"("10012":{"Progress":0,"Receives":[false,false,false]},)"
    R"("10013":{"Progress":0,"Receives":[false,false,false]},)"
    R"("10014":{"Progress":0,"Receives":[false,false,false]},)"
    R"("10015":{"Progress":0,"Receives":[false,false,false]},)"
    R"("10016":{"Progress":0,"Receives":[false,false,false]},)"
    R"("10017":{"Progress":0,"Receives":[false,false,false]},)"
    R"("10018":{"Progress":0,"Receives":[false,false,false]},)"
    R"("10019":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100110":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100111":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100112":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100113":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100114":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100115":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100116":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100117":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100118":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100119":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100120":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100121":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100122":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100123":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100124":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100125":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100126":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100127":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100128":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100129":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100130":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100131":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100132":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100133":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100134":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100135":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100136":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100137":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100138":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100139":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100140":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100141":{"Progress":0,"Receives":[false,false,false]}})";
// Differs from the fresh text in two rows only: "10020" has progress 3, and "10015" has the full
// progress and its first two claims. Both texts list the rows in the same order with one flag per
// target, so adding a row or a target to the table means changing both.
const char* const kChangedAchievements =
    R"({"10020":{"Progress":3,"Receives":[false,false,false,false,false,false,false,false]},)"
    R"("10040":{"Progress":0,"Receives":[false,false,false,false,false,false,false,false,false]},)"
    R"("10012":{"Progress":0,"Receives":[false,false,false]},)"
    R"("10013":{"Progress":0,"Receives":[false,false,false]},)"
    R"("10014":{"Progress":0,"Receives":[false,false,false]},)"
    R"("10015":{"Progress":2147483647,"Receives":[true,true,false]},)"
    R"("10016":{"Progress":0,"Receives":[false,false,false]},)"
    R"("10017":{"Progress":0,"Receives":[false,false,false]},)"
    R"("10018":{"Progress":0,"Receives":[false,false,false]},)"
    R"("10019":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100110":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100111":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100112":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100113":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100114":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100115":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100116":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100117":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100118":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100119":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100120":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100121":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100122":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100123":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100124":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100125":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100126":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100127":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100128":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100129":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100130":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100131":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100132":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100133":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100134":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100135":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100136":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100137":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100138":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100139":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100140":{"Progress":0,"Receives":[false,false,false]},)"
    R"("100141":{"Progress":0,"Receives":[false,false,false]}})";

// The stored texts, exactly, save after save (a longer state before a shorter one).
TEST_F(DailyTaskTest, EverySaveStoresExactlyTheStateText) {
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* tasksText;
        const char* achievementsText;
    };
    // The cases build on each other and must run in this order: the new day is meant to clear what
    // the second case stored in the tasks, and to leave its achievements as they were.
    const Case cases[] = {
        {"fresh", [] {},
         R"({"1001":{"Progress":0,"IsReceive":false},"1002":{"Progress":0,"IsReceive":false},)"
         R"("1003":{"Progress":0,"IsReceive":false},"1004":{"Progress":0,"IsReceive":false},)"
         R"("1005":{"Progress":0,"IsReceive":false}})",
         kFreshAchievements},
        {"progress and claims",
         [this] {
             DailyTask::AddTask(TaskType::Merge, 123456);
             DailyTask::AddTask(TaskType::KillEnemy, 7);
             // The claim is written as it stands, even with progress 0; saving does not check that
             // the task was completed.
             Task(TaskType::PlayGame)->IsReceive = true;
             // The largest 32-bit int. The row is still at 0, so the sum just fits and must come
             // back from the text digit for digit; adding to a row that already had progress would
             // overflow.
             DailyTask::AddAchievement(TaskType::Merge, 5, 2147483647);
             tasks->GetAchievement(TaskType::Merge, 5)->Copy(0)->SetReceive();
             tasks->GetAchievement(TaskType::Merge, 5)->Copy(1)->SetReceive();
             DailyTask::AddAchievement(TaskType::WatchAd, 0, 3);
         },
         R"({"1001":{"Progress":123456,"IsReceive":false},"1002":{"Progress":0,"IsReceive":false},)"
         R"("1003":{"Progress":0,"IsReceive":true},"1004":{"Progress":7,"IsReceive":false},)"
         R"("1005":{"Progress":0,"IsReceive":false}})",
         kChangedAchievements},
        {"a new day", [this] { RestartAt(kDay0 + kDay + 60); },
         R"({"1001":{"Progress":0,"IsReceive":false},"1002":{"Progress":0,"IsReceive":false},)"
         R"("1003":{"Progress":0,"IsReceive":false},"1004":{"Progress":0,"IsReceive":false},)"
         R"("1005":{"Progress":0,"IsReceive":false}})",
         kChangedAchievements},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        // The lambdas capture the fixture and not the component, and tasks is read again here, so
        // after the new-day case this saves the DailyTask that RestartAt has just made.
        tasks->SaveData();
        // The fallback text cannot equal any expected state, so a key that was not stored shows up
        // as a mismatch.
        const std::string tasksText = PlayerPrefsAES::GetString("TaskStatus", "<none>");
        const std::string achievementsText = PlayerPrefsAES::GetString("AchievementStatus", "<none>");
        EXPECT_EQ(tasksText, c.tasksText);
        EXPECT_EQ(achievementsText, c.achievementsText);
    }
}

TEST_F(DailyTaskTest, BrokenSavedTextsStartFromZero) {
    // Gives the row a progress other than 0 first. The checks for 0 below then prove that Load
    // clears old values when the text is unusable, instead of leaving them in place.
    DailyTask::AddAchievement(TaskType::KillEnemy, 0, 5);
    RestartAt(kDay0 + 60);
    PlayerPrefsAES::SetString("AchievementStatus", "{\"10040\":{\"Progress\":");
    // Three different kinds of damage: the achievements text is cut off in the middle, this one is
    // valid JSON but an array where an object is expected, and the count is not a number.
    PlayerPrefsAES::SetString("TaskStatus", "[1,2]");
    PlayerPrefsAES::SetString("TaskCompleteNum", "lots");
    tasks->Load();
    EXPECT_EQ(tasks->GetAchievement(TaskType::KillEnemy, 0)->Progress, 0);
    EXPECT_EQ(tasks->TaskCompleteNum(), 0);
    EXPECT_TRUE(LogContains("does not parse", engine::LogLevel::Warning));
    // A member of the wrong shape resets only that row.
    PlayerPrefsAES::SetString("AchievementStatus", "{\"10040\":7,\"10020\":{\"Progress\":4,\"Receives\":\"no\"}}");
    tasks->Load();
    AchievementInfo* video = tasks->GetAchievement(TaskType::WatchAd, 0);
    // The damage is contained member by member: the good Progress is kept although Receives is a
    // string, and the unusable Receives counts as nothing claimed, so the first target is offered
    // again.
    EXPECT_EQ(video->Progress, 4);
    EXPECT_EQ(video->NowAchievementInfo()->targetIndex(), 0);
}

TEST_F(DailyTaskTest, RowsWithoutATargetAreLoggedAndSkipped) {
    TaskInfo* kill = loader->TaskInfos.Find(static_cast<int>(TaskType::KillEnemy))->get();
    // The rows are changed in the loader's own table, which DailyTask works on, so the next Load
    // meets them. Key "10012" is Merge with 2, the row counted on further down.
    kill->Target = 0;
    AchievementInfo* merge2 = loader->AchievementInfos.Find("10012")->get();
    merge2->Targets = "[0]";
    {
        // The block limits the expected errors to this one Load; the counting afterwards runs
        // outside it.
        ExpectErrors expected;
        tasks->Load();
    }
    EXPECT_TRUE(LogContains("has no target", engine::LogLevel::Error));
    DailyTask::AddTask(TaskType::KillEnemy, 1);
    // With a target of 0, a bare "progress >= target" would hold at once and the task would
    // complete without any play. The row is left out of the counting instead.
    EXPECT_EQ(kill->Progress, 0);
    EXPECT_EQ(tasks->TaskCompleteNum(), 0);
    // 0 divided by 0 would give NaN in floating point, so the ratio of a row without a target is
    // defined as 0.
    EXPECT_EQ(kill->ProgressRatio(), 0.0f);
    DailyTask::AddAchievement(TaskType::Merge, 2, 5);
    EXPECT_FALSE(tasks->AchievementComplete());
    for (const auto& a : tasks->AchievementInfos()) {
        EXPECT_NE(a->Key(), "10012");
        // NaN compares false with everything, which breaks the ordering a sort by ratio depends
        // on, so one such entry could disturb the whole list.
        EXPECT_FALSE(std::isnan(a->ProgressRatio()));
    }
}

// The kill path's NowTarget must answer what the copy NowAchievementInfo makes would, for any
// targets text and claims, and follow a changed targets text.
TEST(AchievementNowTarget, AgreesWithTheCopyOfTheFirstUnclaimedTarget) {
    struct Case {
        const char* targets;
        const char* status;  // saved {"Progress", "Receives"}
    };
    // In the second case target 0 is claimed, so the answer is 100. With all three claimed there
    // is no copy and the answer is 0. With flags true, false, true it is 100 again: the first gap
    // counts, not the place after the last claim. The later rows cover more flags than targets,
    // mixed value types, a zero target, an empty list and text that is not JSON.
    const Case cases[] = {
        {"[10,100,1000]", R"({"Progress":5})"},
        {"[10,100,1000]", R"({"Progress":50,"Receives":[true]})"},
        {"[10,100,1000]", R"({"Progress":5000,"Receives":[true,true,true]})"},
        {"[10,100,1000]", R"({"Progress":5,"Receives":[true,false,true]})"},
        {"[10,100,1000]", R"({"Progress":5,"Receives":[true,true,true,true]})"},
        {"[10,\"x\",2.5,null]", R"({"Progress":3,"Receives":[true]})"},
        {"[0,7]", R"({"Progress":1})"},
        {"[]", R"({"Progress":1})"},
        {"not json", R"({"Progress":1})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.targets) + " " + c.status);
        AchievementInfo row;
        row.Targets = c.targets;
        row.SetStatus(QuibPlugin::Data::Json::JToken::Parse(c.status));
        const auto now = row.NowAchievementInfo();
        // The copy serves as the reference, so the two ways are compared with each other and not
        // with fixed numbers. Having no target left reads as 0.
        EXPECT_EQ(row.NowTarget(), now ? now->Target : 0);
    }
    AchievementInfo row;
    row.Targets = "[3,4]";
    row.SetStatus(nullptr);
    EXPECT_EQ(row.NowTarget(), 3);
    // The row has already answered for the old text, so anything it remembers from parsing must be
    // dropped now. Both texts have the same length, so comparing lengths would not notice the
    // change.
    row.Targets = "[8,9]";
    EXPECT_EQ(row.NowTarget(), 8);
}

}  // namespace
