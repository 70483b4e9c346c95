// Routines: wait timing, cancellation and the ownership rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::WorldTest;

namespace {
// Counts its own destruction through the pointer. As a local in a routine it shows that the
// coroutine frame was torn down, whether the body finished, threw or was cancelled while
// suspended. The int must outlive the routine.
struct Counter {
    int* destroyed;
    ~Counter() { ++*destroyed; }
};

class Host : public MonoBehaviour {};

class RoutineTest : public WorldTest {
protected:
    Host* host = nullptr;
    void SetUp() override { host = GameObject::Create("host")->AddComponent<Host>(); }
};

// Parameters are copied into the coroutine frame, so they survive the wait; the int behind
// resumedAt has to outlive it as well. Callers preset that int to -1, which no frame count equals,
// to mean "still waiting".
Routine WaitGame(double s, int64_t* resumedAt) {
    co_await WaitForSeconds(s);
    *resumedAt = Time::frameCount();
}
Routine WaitReal(double s, int64_t* resumedAt) {
    co_await WaitForSecondsRealtime(s);
    *resumedAt = Time::frameCount();
}
}  // namespace

TEST_F(RoutineTest, WaitsResumeOnTheFirstFrameTheirTimeHasPassed) {
    struct Case {
        double step, wait;
        int64_t framesAfterStart;
    };
    // The routine starts during frame 0 (before any frame ran); time 0.
    const Case cases[] = {{1.0 / 60, 1.0, 60}, {1.0 / 60, 0.5, 30}, {0.1, 0.25, 3}, {0.1, 0.0, 1}, {1.0 / 30, 2.0, 60}};
    for (const Case& c : cases) {
        // The expected values are absolute frame counts, so each case needs a world whose clock
        // and frame count start from zero, with its own step length.
        testing_support::TestWorld tw(c.step);
        auto* h = GameObject::Create("h")->AddComponent<Host>();
        int64_t resumed = -1;
        h->StartCoroutine(WaitGame(c.wait, &resumed));
        // The cap of 200 turns a wait that never ends into a failed comparison with -1 instead of
        // an endless loop.
        for (int i = 0; i < 200 && resumed < 0; ++i) tw.Step();
        EXPECT_EQ(resumed, c.framesAfterStart) << "step " << c.step << " wait " << c.wait;
    }
}

// Both waits start before the scale changes. At scale 0, 120 frames add no game time, while the
// real-time wait ends at 0.5 * 60 = frame 30. At scale 2 each frame adds 2/60 s, so 0.5 s takes 15
// more frames: 120 + 15 = 135.
TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
    int64_t game = -1, real = -1;
    host->StartCoroutine(WaitGame(0.5, &game));
    host->StartCoroutine(WaitReal(0.5, &real));
    Time::SetTimeScale(0);
    Step(120);
    EXPECT_EQ(game, -1);
    EXPECT_EQ(real, 30);
    Time::SetTimeScale(2);
    Step(15);
    EXPECT_EQ(game, 135);
}

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWaitAndFramesCountExactly) {
    std::vector<int64_t> seen;
    // A capturing lambda that is a coroutine reaches its captures through the closure object, not
    // through the coroutine frame. The closure therefore has to be a named local that outlives the
    // routine.
    auto body = [&]() -> Routine {
        seen.push_back(Time::frameCount());
        co_await NextFrame();
        seen.push_back(Time::frameCount());
        co_await WaitFrames(3);
        seen.push_back(Time::frameCount());
    };
    host->StartCoroutine(body());
    EXPECT_EQ(seen, (std::vector<int64_t>{0}));
    Step(5);
    EXPECT_EQ(seen, (std::vector<int64_t>{0, 1, 4}));
}

TEST_F(RoutineTest, ChildRoutinesRunInsideTheirParent) {
    std::vector<std::string> order;
    auto child = [&](int n) -> Routine {
        order.push_back("child" + std::to_string(n));
        co_await NextFrame();
        order.push_back("child" + std::to_string(n) + " done");
    };
    auto parent = [&]() -> Routine {
        order.push_back("parent");
        co_await child(1);
        co_await child(2);
        order.push_back("parent done");
    };
    host->StartCoroutine(parent());
    // The two NextFrame waits run one after the other and need two frames; the third step is to
    // spare.
    Step(3);
    EXPECT_EQ(order, (std::vector<std::string>{"parent", "child1", "child1 done", "child2", "child2 done", "parent done"}));
}

TEST_F(RoutineTest, StoppingDestroysEveryFrameAndRunsLocalDestructors) {
    int destroyed = 0;
    bool reached = false;
    auto child = [&]() -> Routine {
        Counter c{&destroyed};
        co_await WaitForSeconds(100);
        reached = true;
    };
    auto parent = [&]() -> Routine {
        Counter c{&destroyed};
        co_await child();
        reached = true;
    };
    RoutineHandle h = host->StartCoroutine(parent());
    Step(2);
    EXPECT_TRUE(h.running());
    host->StopCoroutine(h);
    // Checked with no step in between: the handle goes dead and both frames, the parent's and the
    // awaited child's, are destroyed before StopCoroutine returns.
    EXPECT_FALSE(h.running());
    EXPECT_EQ(destroyed, 2);
    Step(2);
    EXPECT_FALSE(reached);
}

TEST_F(RoutineTest, OwnerDeathAndDeactivationEndRoutines) {
    struct Case {
        const char* what;
        std::function<void(Host*)> end;
    };
    const Case cases[] = {
        {"destroy object", [](Host* h) { Destroy(h->gameObject()); }},
        {"destroy component", [](Host* h) { Destroy(h); }},
        {"deactivate", [](Host* h) { h->gameObject()->SetActive(false); }},
        {"deactivate parent",
         [](Host* h) {
             // The host's own active flag stays on here; it becomes inactive only through its new
             // parent.
             GameObject* p = GameObject::Create("p");
             h->transform()->SetParent(p->transform());
             p->SetActive(false);
         }},
    };
    for (const Case& c : cases) {
        Host* h = GameObject::Create(c.what)->AddComponent<Host>();
        int destroyed = 0;
        bool resumed = false;
        auto body = [&]() -> Routine {
            Counter k{&destroyed};
            co_await WaitForSeconds(0.1);
            resumed = true;
        };
        RoutineHandle r = h->StartCoroutine(body());
        c.end(h);
        // The routine is over as soon as the action returns, before another frame runs. The 20
        // steps that follow span about 0.33 s, past the 0.1 s wait, so a routine still scheduled
        // would show itself.
        EXPECT_FALSE(r.running()) << c.what;
        Step(20);
        EXPECT_FALSE(resumed) << c.what;
        EXPECT_EQ(destroyed, 1) << c.what;
    }
}

TEST_F(RoutineTest, AwaitingARoutineByHandleEndsWithIt) {
    bool waiterResumed = false;
    int destroyed = 0;
    // The closure is a temporary that is gone after this statement, so it captures nothing;
    // lambdas started this way take what they need as parameters.
    RoutineHandle target = host->StartCoroutine([]() -> Routine { co_await WaitForSeconds(10); }());
    auto waiter = [&](RoutineHandle t) -> Routine {
        Counter k{&destroyed};
        co_await t;
        waiterResumed = true;
    };
    RoutineHandle w = host->StartCoroutine(waiter(target));
    Step(3);
    host->StopCoroutine(target);
    EXPECT_FALSE(w.running()) << "cancelled with the routine it awaits";
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(waiterResumed);

    // A normal finish resumes the waiter.
    RoutineHandle quick = host->StartCoroutine([]() -> Routine { co_await WaitFrames(2); }());
    bool resumed = false;
    host->StartCoroutine([](RoutineHandle t, bool* r) -> Routine {
        co_await t;
        *r = true;
    }(quick, &resumed));
    Step(4);
    EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDestroyItsOwner) {
    int destroyed = 0;
    RoutineHandle self;
    auto stopper = [&]() -> Routine {
        Counter k{&destroyed};
        // StartCoroutine runs the body up to here before it returns, so this wait lets self be
        // assigned before the body uses it.
        co_await NextFrame();
        // The body is still executing, and a coroutine frame may be destroyed only while
        // suspended. The code therefore runs on to the next co_await, which never resumes.
        host->StopCoroutine(self);
        co_await NextFrame();
        ADD_FAILURE() << "ran past its own stop";
    };
    self = host->StartCoroutine(stopper());
    Step(3);
    EXPECT_EQ(destroyed, 1);

    auto killer = [&]() -> Routine {
        Counter k{&destroyed};
        co_await NextFrame();
        // Takes the fixture's host with it, so this half of the test must stay last.
        Destroy(host->gameObject());
        co_await NextFrame();
        ADD_FAILURE() << "ran past its owner's death";
    };
    host->StartCoroutine(killer());
    Step(3);
    EXPECT_EQ(destroyed, 2);
}

TEST_F(RoutineTest, WaitUntilAndWhileTestEachFrame) {
    int value = 0;
    int64_t untilAt = -1, whileAt = -1;
    host->StartCoroutine([](int* v, int64_t* at) -> Routine {
        co_await WaitUntil([v] { return *v >= 3; });
        *at = Time::frameCount();
    }(&value, &untilAt));
    host->StartCoroutine([](int* v, int64_t* at) -> Routine {
        co_await WaitWhile([v] { return *v < 5; });
        *at = Time::frameCount();
    }(&value, &whileAt));
    // Frame n tests the predicates with value n, so "until >= 3" ends on frame 3 and "while < 5"
    // on frame 5.
    for (int i = 0; i < 10; ++i) {
        ++value;  // set before the frame's routine pass
        Step();
    }
    EXPECT_EQ(untilAt, 3);
    EXPECT_EQ(whileAt, 5);
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsTheRoutine) {
    testing_support::ExpectErrors allow;
    int destroyed = 0;
    RoutineHandle h = host->StartCoroutine([](int* d) -> Routine {
        Counter k{d};
        co_await NextFrame();
        // Thrown during the first step. It must not escape Step, and the unwinding has to destroy
        // the Counter.
        throw std::runtime_error("boom");
    }(&destroyed));
    Step(2);
    EXPECT_FALSE(h.running());
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(testing_support::LogContains("boom", LogLevel::Error));
}
