// Real-time delayed tasks, the frame-driven repeating timer and the sequential async loop, against
// the manual frame clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "foundation/core/AsyncExt.h"
#include "foundation/core/GameTimer.h"
#include "foundation/core/Timer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::Time;
using testing_support::ExpectErrors;
using testing_support::TestWorld;
using testing_support::WorldTest;

namespace {

// Adds no behaviour of its own; it is there to own the scheduled routines.
class Host : public engine::MonoBehaviour {};

// Drives a GameTimer from its Update and records the frames on which it fired.
class TimerHost : public engine::MonoBehaviour {
public:
    std::unique_ptr<GameTimer> timer;
    std::vector<int64_t> fired;
    void Update() override {
        // The timer is set only after the component has been added, so an Update without one does
        // nothing.
        if (timer) timer->Update();
    }
};

class TimerTest : public WorldTest {
protected:
    Host* host = nullptr;
    // Each test gets its own host. The pointer is a plain one, so a test that destroys the host
    // must not use it afterwards.
    void SetUp() override { host = GameObject::Create("host")->AddComponent<Host>(); }
};

TEST_F(TimerTest, ScheduleFiresOnceAfterItsDelayOfRealTimeEvenWhileGameTimeIsPaused) {
    // With the scale at 0 game time stands still, so the task can only fire if its delay counts
    // real time.
    Time::SetTimeScale(0);
    std::vector<int64_t> fired;
    engine::RoutineHandle h = Timer::Schedule(host, 2.0f, [&] { fired.push_back(Time::frameCount()); });
    EXPECT_TRUE(h.valid());
    // 119 frames of 1/60 s are about 1.98 s, just short of the delay; the next frame completes the
    // 2 s.
    Step(119);
    EXPECT_TRUE(fired.empty());
    Step(1);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], 120) << "2 s of 1/60-s frames";
    EXPECT_FALSE(h.running());
    Step(200);
    EXPECT_EQ(fired.size(), 1u) << "runs once";
}

TEST_F(TimerTest, StopRoutineCancelsBeforeItFiresAndIgnoresInvalidHandles) {
    int runs = 0;
    engine::RoutineHandle h = Timer::Schedule(host, 0.5f, [&] { ++runs; });
    Step(10);
    Timer::StopRoutine(host, h);
    Timer::StopRoutine(host, {});
    // By now the handle has been stopped already, so this covers a null behaviour and a spent
    // handle at once.
    Timer::StopRoutine(nullptr, h);
    Step(60);
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerTest, TheTaskDiesWithItsBehaviour) {
    int runs = 0;
    Timer::Schedule(host, 0.5f, [&] { ++runs; });
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    // Adding 10 instead of 1 makes a failure readable: the total tells which of the two tasks
    // survived.
    Timer::Schedule(other, 0.5f, [&] { runs += 10; });
    Step(5);
    engine::Destroy(host);       // the component alone
    other->gameObject()->SetActive(false);  // deactivation ends an object's routines too
    Step(60);
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerTest, ScheduleOnANullOrInactiveBehaviourStartsNothing) {
    int runs = 0;
    {
        // Only the call with a null behaviour needs the error guard. The inactive host below is
        // simply refused with an invalid handle.
        ExpectErrors guard;
        EXPECT_FALSE(Timer::Schedule(nullptr, 0.1f, [&] { ++runs; }).valid());
    }
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(Timer::Schedule(host, 0.1f, [&] { ++runs; }).valid());
    // Reactivating the object must not bring back the refused task; 30 frames are well past its
    // 0.1 s.
    host->gameObject()->SetActive(true);
    Step(30);
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerTest, ATaskMayScheduleAnotherAndDestroyItsOwnBehaviour) {
    std::vector<int64_t> fired;
    // The reference turns false once the host is destroyed, which the raw pointer could not show.
    engine::Ref<Host> ref = host;
    Timer::Schedule(host, 0.1f, [&] {
        fired.push_back(Time::frameCount());
        Timer::Schedule(host, 0.1f, [&] {
            fired.push_back(Time::frameCount());
            // The object is destroyed from inside a routine that it owns itself. At 6 frames per
            // 0.1 s the outer task fires on frame 6 and the inner one, scheduled there, on frame
            // 12.
            engine::Destroy(host->gameObject());
        });
    });
    Step(30);
    EXPECT_EQ(fired, (std::vector<int64_t>{6, 12}));
    EXPECT_FALSE(ref);
}

TEST(GameTimerTest, FiresOncePerPeriodAtMostOncePerFrameAndDropsTheRemainder) {
    struct Case {
        const char* name;
        float period;
        double step;
        bool scaled;
        double timeScale;
        int frames;
        std::vector<int64_t> fired;
    };
    // With 0.4-s frames the count reaches 1.2 on frame 3, fires and starts again from 0, so the
    // next firing is on frame 6. Carrying the extra 0.2 s over would bring it forward to about
    // frame 5. At half speed a 0.25-s frame counts 0.125 s, so 8 frames make exactly one period,
    // and reaching the period is enough to fire.
    const Case cases[] = {
        {"0.4-s frames, period 1", 1.0f, 0.4, true, 1.0, 7, {3, 6}},
        {"game time paused", 1.0f, 0.4, true, 0.0, 7, {}},
        {"real time ignores the pause", 1.0f, 0.4, false, 0.0, 7, {3, 6}},
        {"half speed", 1.0f, 0.25, true, 0.5, 17, {8, 16}},
        {"period shorter than a frame", 0.1f, 0.4, true, 1.0, 3, {1, 2, 3}},
        {"period 0", 0.0f, 0.1, true, 1.0, 2, {1, 2}},
    };
    for (const Case& c : cases) {
        TestWorld tw(c.step);
        // Raised above the step so that these long frames count in full.
        tw.world->time().maximumDeltaTime = 1.0;
        Time::SetTimeScale(static_cast<float>(c.timeScale));
        auto* h = GameObject::Create("t")->AddComponent<TimerHost>();
        // The callback holds a raw pointer to the component that owns the timer, so it lives no
        // longer than what it points to.
        h->timer = std::make_unique<GameTimer>(c.period, [h] { h->fired.push_back(Time::frameCount()); }, c.scaled);
        tw.Step(c.frames);
        EXPECT_EQ(h->fired, c.fired) << c.name;
        if (!c.fired.empty()) {
            // After a firing the count restarts, so it stays under one period; the small margin
            // allows for float rounding and for the row whose period is 0.
            EXPECT_LT(h->timer->elapsed(), c.period + 1e-4f) << c.name;
        }
    }
}

TEST(GameTimerTest, ThePeriodCanBeChangedWhileRunning) {
    TestWorld tw(0.5);
    tw.world->time().maximumDeltaTime = 1.0;
    auto* h = GameObject::Create("t")->AddComponent<TimerHost>();
    h->timer = std::make_unique<GameTimer>(10.0f, [h] { h->fired.push_back(Time::frameCount()); }, true);
    tw.Step(2);  // 1 s counted
    EXPECT_EQ(h->timer->time(), 10.0f);
    // The second already counted is kept: 1.0 + 0.5 reaches the new period on frame 3. Had the
    // change reset the count, the timer would fire on frame 5.
    h->timer->SetTime(1.5f);
    tw.Step(1);
    EXPECT_EQ(h->fired, (std::vector<int64_t>{3}));
}

// ---- ForEachAsync ----

TEST(ForEachAsyncTest, EmptyListRunsTheCallbackAtOnce) {
    int done = 0;
    // With nothing to visit, the callback runs before ForEachAsync returns, so no waiting is
    // needed before the check.
    AsyncExt::ForEachAsync<int>({}, [](const int&, AsyncExt::Next) { FAIL(); }, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST(ForEachAsyncTest, ImmediateNextRunsTheFollowingStepsNestedInOrder) {
    std::vector<std::string> log;
    // Counts the steps that are still waiting for their next() to return. Each immediate next()
    // runs the following item inside the current one, so the depth grows by one per item and the
    // final callback runs at depth 3, inside all three steps. A long list with immediate steps
    // therefore uses stack in proportion to its length.
    int depth = 0;
    AsyncExt::ForEachAsync<std::string>(
        {"a", "b", "c"},
        [&](const std::string& item, AsyncExt::Next next) {
            log.push_back(item + std::to_string(depth));
            ++depth;
            next();
            --depth;
        },
        [&] { log.push_back("done" + std::to_string(depth)); });
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b1", "c2", "done3"}));
}

TEST(ForEachAsyncTest, DeferredNextAdvancesOneStepPerCallAndEachNextActsOnce) {
    std::vector<AsyncExt::Next> pending;
    std::vector<int> seen;
    int done = 0;
    {
        std::vector<int> items{1, 2, 3};
        AsyncExt::ForEachAsync<int>(items, [&](const int& i, AsyncExt::Next next) {
            seen.push_back(i);
            // Keeping next instead of calling it suspends the loop: the call returns after the
            // first item, and the test decides when to go on.
            pending.push_back(std::move(next));
        }, [&] { ++done; });
    }  // the caller's list is gone; the loop kept its own copy
    EXPECT_EQ(seen, (std::vector<int>{1}));
    pending[0]();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    pending[0]();  // a second call of a spent next
    EXPECT_EQ(seen, (std::vector<int>{1, 2})) << "does not skip an item";
    EXPECT_TRUE(testing_support::LogContains("called again"));
    pending[1]();
    // The next of the last item has no item left to start, so it runs the callback.
    pending[2]();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(done, 1);
    pending[2]();
    EXPECT_EQ(done, 1) << "the callback runs once";
}

TEST(ForEachAsyncTest, AStepThatNeverCallsNextEndsTheLoopWithoutTheCallback) {
    std::vector<int> seen;
    int done = 0;
    AsyncExt::ForEachAsync<int>({1, 2, 3}, [&](const int& i, AsyncExt::Next next) {
        seen.push_back(i);
        // The step for 2 drops its next, so nothing can reach 3 or the callback any more.
        if (i != 2) next();
    }, [&] { ++done; });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(done, 0);
}

}  // namespace
