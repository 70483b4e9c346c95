// TimerText against the manual frame clock (frames of 0.25 s: four frames make one second): the
// label formats, the countdown's tick order, Stop's late effect, deactivation, and the time setters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "ui/widgets/DisplayWidgets.h"
#include "ui/widgets/TimerText.h"

namespace {
using namespace engine;

TEST(TimerTextFormat, Table) {
    struct Case {
        int32_t seconds;
        bool hour, minute, second;
        const char* text;
    };
    // 90061 is one day, 1 h, 1 min and 1 s. 3725 is 1 h, 2 min and 5 s. Negative times are split
    // the same way and each part carries its own sign, so -3725 gives -1, -2 and -5, while -2 has
    // a minute part of plain 00.
    const Case cases[] = {
        {90061, true, true, true, "01:01:01"},  // the day is dropped
        {3725, false, true, true, "02:05"},     // minutes of the hour and seconds
        {3725, true, true, false, "01:02"},
        {3725, true, false, true, "02:05"},     // hours need minutes
        {59, false, true, true, "00:59"},
        {0, true, true, true, "00:00:00"},
        {-2, false, true, true, "00:-02"},
        {-3725, true, true, true, "-01:-02:-05"},
    };
    std::string out;
    for (const Case& c : cases) {
        // The same string is passed for every row, so Format has to replace its content and not
        // append to it.
        TimerText::Format(out, c.seconds, c.hour, c.minute, c.second);
        EXPECT_EQ(out, c.text) << c.seconds;
    }
}

// Timer and label sit on one object. Run steps the clock and logs label changes by frame number,
// and the completion callback logs with the same counter, so the two can be compared.
class TimerTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDisplayWidgets();
        InstallUI(*tw.world);
        go = CreateUIObject("timer");
        label = go->AddComponent<Text>();
        timer = go->AddComponent<TimerText>();
        timer->onCountDownComplete.Subscribe([this] { completedAt.push_back(frame); });
    }
    // Steps `n` frames, recording each frame at which the label changed.
    void Run(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the step, so a completion raised during the step is recorded under
            // that frame's own number.
            ++frame;
            tw.Step();
            if (label->text() != last) {
                last = label->text();
                shown.push_back({frame, last});
            }
        }
    }
    struct Shown {
        int frame;
        std::string text;
        bool operator==(const Shown&) const = default;
    };
    testing_support::TestWorld tw{0.25};
    GameObject* go = nullptr;
    Text* label = nullptr;
    TimerText* timer = nullptr;
    int frame = 0;
    std::string last;
    std::vector<Shown> shown;
    std::vector<int> completedAt;
};

TEST_F(TimerTextTest, CountdownShowsEachSecondAndCompletesASecondAfterZero) {
    timer->countUp = false;
    timer->timeValue = 3;
    timer->runOnStart = true;
    // From the first label, three seconds of counting and one more to completion take 16 frames.
    // The rest would reveal a second completion or a count below zero.
    Run(24);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].text, "00:03");
    EXPECT_EQ(shown[1].text, "00:02");
    EXPECT_EQ(shown[2].text, "00:01");
    EXPECT_EQ(shown[3].text, "00:00");
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i].frame - shown[i - 1].frame, 4) << i;
    ASSERT_EQ(completedAt.size(), 1u);
    EXPECT_EQ(completedAt[0] - shown[3].frame, 4);
    EXPECT_FALSE(timer->isRunning);
    EXPECT_EQ(timer->timeValue, 0);
}

TEST_F(TimerTextTest, CountUpRunsUntilStopped) {
    timer->timeValue = 58;
    timer->runOnStart = true;
    // Two seconds take eight frames, and one more is needed because the routine begins only with
    // the first step: 58, 59, then 60 shown as 01:00.
    Run(9);
    EXPECT_EQ(label->text(), "01:00");
    EXPECT_TRUE(timer->isRunning);
    EXPECT_TRUE(completedAt.empty());
}

TEST_F(TimerTextTest, RunAtZeroCompletesAtOnceWithoutTicking) {
    for (bool up : {false, true}) {
        completedAt.clear();
        timer->countUp = up;
        timer->SetTime(0);
        timer->Run();
        // Completion is raised inside Run itself, before a frame has passed, and in both
        // directions.
        EXPECT_EQ(completedAt.size(), 1u) << up;
        EXPECT_FALSE(timer->isRunning);
        // Three seconds without a second completion or a changed time, so counting up does not set
        // off from 0 either.
        Run(12);
        EXPECT_EQ(completedAt.size(), 1u) << up;
        EXPECT_EQ(timer->timeValue, 0);
    }
}

TEST_F(TimerTextTest, StopAppliesTheNextCountUnshown) {
    timer->countUp = false;
    timer->SetTime(2);
    Run(1);
    timer->Run();
    Run(1);  // "00:02" shown, waiting
    timer->Stop();
    EXPECT_FALSE(timer->isRunning);
    // Two seconds pass but only one count is taken: the wait that was pending ends and lowers 2 to
    // 1, the label stays, and no further wait follows.
    Run(8);
    EXPECT_EQ(timer->timeValue, 1);
    EXPECT_EQ(label->text(), "00:02");

    // Stopped while waiting at 0: the completion still comes.
    timer->SetTime(1);
    timer->Run();
    // Five frames carry the count from 1 to 0 and into the last second's wait, which is where Stop
    // must not cancel the completion.
    Run(5);
    EXPECT_EQ(label->text(), "00:00");
    timer->Stop();
    Run(8);
    // One in total, so the first stopped run above did not complete.
    EXPECT_EQ(completedAt.size(), 1u);
}

TEST_F(TimerTextTest, RunAgainAfterStopDoesNotDoubleTheRate) {
    timer->countUp = false;
    timer->SetTime(10);
    timer->Run();
    Run(2);
    timer->Stop();
    timer->Run();
    Run(8);  // two seconds
    // 10 less two seconds. A leftover routine counting beside the new one would leave less than 8.
    EXPECT_EQ(timer->timeValue, 8);
}

TEST_F(TimerTextTest, DeactivationEndsTheRoutineAtOnce) {
    timer->countUp = false;
    timer->SetTime(5);
    timer->Run();
    Run(2);
    go->SetActive(false);
    // Checked before a step, so deactivation must clear the flag itself.
    EXPECT_FALSE(timer->isRunning);
    Run(12);
    go->SetActive(true);
    Run(12);
    // Still 5: unlike after Stop, the pending count is dropped, and activating the object again
    // does not resume it.
    EXPECT_EQ(timer->timeValue, 5);
    EXPECT_TRUE(completedAt.empty());
    // A disabled component alone keeps counting.
    timer->Run();
    timer->SetEnabled(false);
    Run(4);
    EXPECT_EQ(timer->timeValue, 4);
}

TEST_F(TimerTextTest, SetTimeClampsAddTimeDoesNot) {
    timer->SetTime(-5);
    // Both setters refresh the label at once, without a step. SetTime raises -5 to 0, whereas
    // AddTime lets 3 - 5 = -2 stand and be shown.
    EXPECT_EQ(timer->timeValue, 0);
    EXPECT_EQ(label->text(), "00:00");
    timer->SetTime(3);
    timer->AddTime(-5);
    EXPECT_EQ(timer->timeValue, -2);
    EXPECT_EQ(label->text(), "00:-02");
    timer->showHour = true;
    timer->SetTime(90061);
    EXPECT_EQ(label->text(), "01:01:01");
}

TEST_F(TimerTextTest, WithoutATextItLogs) {
    GameObject* bare = CreateUIObject("bare");
    auto* t = bare->AddComponent<TimerText>();
    testing_support::ExpectErrors guard;
    t->SetTime(4);
    EXPECT_TRUE(testing_support::LogContains("no Text"));
    // The text is still formatted and kept in lastText, so a missing label costs the display but
    // not the value.
    EXPECT_EQ(t->lastText(), "00:04");
}

}  // namespace
