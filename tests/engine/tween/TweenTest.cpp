// Tweens: timing against counted frames, loops, delay, time scale, ends (Kill versus Complete),
// callbacks that kill, targets that die, and handles that outlive their tween.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestWorld.h"

using namespace engine;
using tween_test::TweenFixture;
using tween_test::TweenWorld;

namespace {
// DeltaAngle wraps around the circle, so 359.999 counts as near 0. A plain difference would fail
// there.
bool AngleNear(float a, float b) { return std::fabs(Mathf::DeltaAngle(a, b)) < 1e-2f; }
}  // namespace

TEST(TweenTiming, MoveEndsExactlyOnTheFrameItsDurationIsReached) {
    struct Case {
        double step;
        float duration;
        int frames;
    };
    // The frame count is the duration divided by the step, rounded up: 0.25 s at 0.1 s takes 3
    // frames. With 1/60 the sum of 60 steps may miss 1.0 by a rounding error, yet the tween must
    // not need a 61st frame. A zero duration still takes one frame.
    const Case cases[] = {{1.0 / 60, 1.0f, 60}, {1.0 / 60, 0.5f, 30}, {0.1, 0.25f, 3}, {1.0 / 30, 2.0f, 60},
                          {0.25, 1.0f, 4}, {0.25, 0.0f, 1}};
    for (const Case& c : cases) {
        TweenWorld w(c.step);
        Transform* t = w.Object();
        int completedAt = -1;
        // Callbacks run before the frame counter advances, so frame + 1 is the frame being
        // processed.
        Tween::Move(t, {10, -4, 2}, c.duration).SetEase(Ease::Linear).OnComplete([&] { completedAt = w.frame + 1; });
        for (int i = 0; i < c.frames - 1; ++i) w.Step();
        EXPECT_EQ(completedAt, -1) << "step " << c.step << " duration " << c.duration;
        // One frame early the target must not have arrived. In the zero duration case no frame has
        // run yet, so this shows that creating the tween does not move the object.
        EXPECT_NE(t->position(), Vector3(10, -4, 2));
        w.Step();
        EXPECT_EQ(completedAt, c.frames) << "step " << c.step << " duration " << c.duration;
        EXPECT_EQ(t->position(), Vector3(10, -4, 2));  // exactly, not nearly
        // A finished tween is killed by default, so nothing may stay active.
        EXPECT_EQ(Tweens::ActiveCount(), 0u);
    }
}

TEST_F(TweenFixture, ValuesFollowTheEaseBetweenStartAndEnd) {
    Transform* t = w.Object("o", {2, 0, 0});
    Tween::MoveX(t, 6, 1).SetEase(Ease::InQuad);
    t->SetPosition({2, 3, 0});  // other axes are left alone by a single-axis move
    w.Step(2);
    // InQuad squares the progress: 0.5 becomes 0.25, and 2 + 4 * 0.25 = 3.
    EXPECT_FLOAT_EQ(t->position().x, 2 + 4 * 0.25f);
    EXPECT_FLOAT_EQ(t->position().y, 3);
    // The default ease is OutQuad.
    Transform* u = w.Object("u");
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, so x is 4 * 0.75 = 3.
    Tween::LocalMove(u, {4, 0, 0}, 1);
    w.Step(2);
    EXPECT_FLOAT_EQ(u->localPosition().x, 3);
}

TEST(TweenLoops, RestartYoyoIncrementalAndInfinite) {
    struct Case {
        int loops;
        LoopType type;
        // x after frames 2 (0.5 s), 6 (1.5 s), 8 (2 s) of a linear 0 -> 10 move over 1 s.
        float at05, at15, at20;
        bool completeAt20;
        int stepCompletes;
    };
    // Incremental begins the second loop where the first ended, so it covers 10 to 20 and stands
    // at 15 after 1.5 s. A count of -1 never completes, and three loops are still unfinished at 2
    // s.
    const Case cases[] = {
        {2, LoopType::Restart, 5, 5, 10, true, 2},
        {2, LoopType::Yoyo, 5, 5, 0, true, 2},
        {2, LoopType::Incremental, 5, 15, 20, true, 2},
        {-1, LoopType::Yoyo, 5, 5, 0, false, 2},
        {3, LoopType::Yoyo, 5, 5, 0, false, 2},
    };
    for (const Case& c : cases) {
        TweenWorld w;
        Transform* t = w.Object();
        int steps = 0;
        bool completed = false;
        Tween tw = Tween::MoveX(t, 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        // OnStepComplete fires at the end of each loop, the last one included. That is why a
        // completed run of two loops also counts two steps.
        tw.OnStepComplete([&] { ++steps; }).OnComplete([&] { completed = true; });
        w.Step(2);
        EXPECT_FLOAT_EQ(t->position().x, c.at05) << c.loops;
        w.Step(4);
        EXPECT_FLOAT_EQ(t->position().x, c.at15) << c.loops;
        w.Step(2);
        EXPECT_FLOAT_EQ(t->position().x, c.at20) << c.loops;
        EXPECT_EQ(completed, c.completeAt20) << c.loops;
        EXPECT_EQ(steps, c.stepCompletes) << c.loops;
        EXPECT_EQ(tw.IsActive(), !c.completeAt20);
    }
}

TEST_F(TweenFixture, DelayHoldsTheStartAndOnStartUntilItHasPassed) {
    Transform* t = w.Object();
    std::vector<int> starts;
    int completedAt = -1;
    // The delay of 0.5 s ends on frame 2, and the 1 s move then takes frames 3 to 6.
    Tween::MoveX(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { starts.push_back(w.frame + 1); }).OnComplete([&] {
        completedAt = w.frame + 1;
    });
    w.Step(1);
    EXPECT_TRUE(starts.empty());
    w.Step(1);
    EXPECT_EQ(starts, std::vector<int>{2});
    // The tween starts on the frame in which the delay runs out, but no time is left over, so x is
    // still at its start value.
    EXPECT_EQ(t->position().x, 0);
    w.Step(1);
    EXPECT_FLOAT_EQ(t->position().x, 2.5f);
    w.Step(3);
    EXPECT_EQ(completedAt, 6);
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(TweenFixture, IgnoringTheTimeScaleUsesRealFrameTime) {
    Transform* scaled = w.Object("scaled");
    Transform* real = w.Object("real");
    Tween::MoveX(scaled, 10, 1).SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween count unscaled time, as a menu animation needs while the
    // game is paused.
    Tween::MoveX(real, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    w.Step(2);
    EXPECT_EQ(scaled->position().x, 0);
    EXPECT_FLOAT_EQ(real->position().x, 5);
    Time::SetTimeScale(0.5f);
    w.Step(2);
    // Two frames at half scale give 0.25 s of scaled time, hence 2.5. The other tween has had its
    // full second by now.
    EXPECT_FLOAT_EQ(scaled->position().x, 2.5f);
    EXPECT_EQ(real->position().x, 10);
}

TEST_F(TweenFixture, RelativeAndFrom) {
    Transform* a = w.Object("a", {1, 1, 0});
    Tween::Move(a, {2, 0, 0}, 1).SetRelative().SetEase(Ease::Linear);
    a->SetPosition({3, 1, 0});  // the start is taken when the tween starts, not when it is made
    w.Step(4);
    // The start is read as (3, 1, 0), and the relative offset of (2, 0, 0) leads to (5, 1, 0). Had
    // it been read at creation, x would end at 3.
    EXPECT_EQ(a->position(), Vector3(5, 1, 0));

    Transform* b = w.Object("b", {4, 0, 0});
    // From swaps the ends: the given 0 becomes the start and the current scale of 1 becomes the
    // end.
    Tween::Scale(b, 0.0f, 1).From().SetEase(Ease::Linear);
    EXPECT_EQ(b->localScale(), Vector3(0, 0, 0));  // jumps to the from value at once
    w.Step(2);
    EXPECT_FLOAT_EQ(b->localScale().x, 0.5f);
    w.Step(2);
    EXPECT_EQ(b->localScale(), Vector3(1, 1, 1));

    float v = 3;
    // With From(true) the given value is an offset from the current one, so v jumps to 3 + 2 = 5
    // and runs back to 3.
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 2.0f, 1).From(true).SetEase(Ease::Linear);
    EXPECT_EQ(v, 5);
    w.Step(4);
    EXPECT_EQ(v, 3);
}

TEST_F(TweenFixture, GetterSetterTweensOfEveryValueType) {
    float f = 0;
    Vector2 v2{0, 0};
    Vector3 v3{1, 1, 1};
    Color col{1, 1, 1, 1};
    Color faded{0.2f, 0.4f, 0.6f, 1};
    // The lambdas refer to locals of this test, so the tweens must finish or be killed before
    // those go out of scope. Here each ends after four frames.
    Tween::To([&] { return f; }, [&](float x) { f = x; }, 8.0f, 1).SetEase(Ease::Linear);
    Tween::To([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2{4, -4}, 1).SetEase(Ease::Linear);
    Tween::To([&] { return v3; }, [&](Vector3 x) { v3 = x; }, Vector3{3, 3, 3}, 1).SetEase(Ease::Linear);
    Tween::ToColor([&] { return col; }, [&](Color c) { col = c; }, Color{0, 0, 0, 0}, 1).SetEase(Ease::Linear);
    Tween::ToAlpha([&] { return faded; }, [&](Color c) { faded = c; }, 0.0f, 1).SetEase(Ease::Linear);
    w.Step(2);
    EXPECT_FLOAT_EQ(f, 4);
    EXPECT_EQ(v2, Vector2(2, -2));
    EXPECT_EQ(v3, Vector3(2, 2, 2));
    EXPECT_FLOAT_EQ(col.r, 0.5f);
    EXPECT_FLOAT_EQ(col.a, 0.5f);
    // The fade reads the color anew and changes only its alpha, so a red value written from
    // outside halfway through must survive to the end.
    faded.r = 0.9f;  // only alpha belongs to the fade
    w.Step(2);
    EXPECT_EQ(f, 8);
    EXPECT_EQ(col, Color(0, 0, 0, 0));
    EXPECT_EQ(faded, Color(0.9f, 0.4f, 0.6f, 0));
}

TEST_F(TweenFixture, RotationsTakeTheShortWayUnlessToldOtherwise) {
    Transform* a = w.Object("a");
    a->SetLocalEulerAngles({0, 0, 350});
    // From 350 to 10 the short way is +20 degrees, through 360. Plain interpolation of the numbers
    // would go back by 340 and pass 180 at half time.
    Tween::LocalRotateZ(a, 10, 1).SetEase(Ease::Linear);
    w.Step(2);
    EXPECT_TRUE(AngleNear(a->localEulerAngles().z, 0)) << a->localEulerAngles().z;  // 350 -> 360, not via 180
    w.Step(2);
    EXPECT_TRUE(AngleNear(a->localEulerAngles().z, 10)) << a->localEulerAngles().z;

    Transform* b = w.Object("b");
    // The end has the same orientation as the start, so the short way would not move at all.
    // FastBeyond360 keeps the full turn, which shows as 180 at half time.
    Tween::LocalRotate(b, {0, 0, 360}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    w.Step(2);
    EXPECT_TRUE(AngleNear(b->localEulerAngles().z, 180)) << b->localEulerAngles().z;

    Transform* c = w.Object("c");
    Tween::LocalRotateQuaternion(c, Quaternion::Euler(0, 0, 90), 1).SetEase(Ease::Linear);
    w.Step(2);
    EXPECT_TRUE(AngleNear(c->localEulerAngles().z, 45)) << c->localEulerAngles().z;
}

TEST_F(TweenFixture, ShakesAndPunchesMoveAndEndOnTheStartValue) {
    Transform* s = w.Object("s", {1, 2, 0});
    Transform* p = w.Object("p", {0, 0, 0});
    Transform* r = w.Object("r");
    // The move lasts 1 s with a strength of 0.5, which is the bound checked on x in each frame
    // below.
    Tween::ShakePosition(s, 1, 0.5f);
    Tween::PunchScale(p, {0.5f, 0.5f, 0}, 1);
    Tween::ShakeRotation(r, 1);
    float maxOffset = 0;
    bool scaled = false;
    // Three frames stop short of the end at 1 s. The largest offset over all of them is kept,
    // because a single sample of an oscillation can lie close to zero.
    for (int i = 0; i < 3; ++i) {
        w.Step();
        maxOffset = std::max(maxOffset, (s->localPosition() - Vector3(1, 2, 0)).magnitude());
        scaled = scaled || p->localScale() != Vector3::one();
        EXPECT_LE(std::fabs(s->localPosition().x - 1), 0.5f + 1e-4f);
    }
    EXPECT_GT(maxOffset, 0.01f);
    EXPECT_TRUE(scaled);
    // The fourth frame completes all three effects. The start values must come back exactly, or
    // repeated shakes would make an object drift.
    w.Step(1);
    EXPECT_EQ(s->localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(p->localScale(), Vector3::one());
    EXPECT_TRUE(AngleNear(r->localEulerAngles().z, 0)) << r->localEulerAngles().z;
}

TEST(TweenEnds, KillAndCompleteDeliverDifferentCallbacks) {
    enum class End { Kill, KillComplete, Complete };
    struct Case {
        End end;
        bool completeCalled;
        float x;  // after the end, at 0.5 s of a linear 0 -> 10 move
    };
    // The end comes at 0.5 s, where x is 5. A plain Kill leaves it there, while the other two jump
    // to 10 first.
    const Case cases[] = {{End::Kill, false, 5}, {End::KillComplete, true, 10}, {End::Complete, true, 10}};
    for (const Case& c : cases) {
        TweenWorld w;
        Transform* t = w.Object();
        std::vector<std::string> calls;
        Tween tw = Tween::MoveX(t, 10, 1).SetEase(Ease::Linear);
        tw.OnComplete([&] { calls.push_back("complete"); }).OnKill([&] { calls.push_back("kill"); });
        tw.OnUpdate([&] { calls.push_back("update"); });
        w.Step(2);
        // Drops the updates of the two normal frames, so the list holds only what the end itself
        // triggers.
        calls.clear();
        if (c.end == End::Kill) tw.Kill();
        if (c.end == End::KillComplete) tw.Kill(true);
        if (c.end == End::Complete) tw.Complete();
        std::vector<std::string> expected;
        // Completing writes the final value, which reports an update, then the completion, and
        // last the kill that follows by default.
        if (c.completeCalled) expected = {"update", "complete"};
        expected.push_back("kill");
        EXPECT_EQ(calls, expected);
        EXPECT_FLOAT_EQ(t->position().x, c.x);
        EXPECT_FALSE(tw.IsActive());
        w.Step(4);
        EXPECT_EQ(calls, expected);  // nothing after the end
        EXPECT_FLOAT_EQ(t->position().x, c.x);
    }
}

TEST_F(TweenFixture, WithoutAutoKillACompletedTweenStaysAndRestarts) {
    Transform* t = w.Object();
    int completes = 0;
    // The duration of 0.5 s is two frames. Without auto-kill the handle stays valid after the end,
    // so the tween can be played again.
    Tween tw = Tween::MoveX(t, 10, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
    w.Step(2);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_FALSE(tw.IsPlaying());
    tw.Restart();
    EXPECT_EQ(t->position().x, 0);
    w.Step(1);
    EXPECT_FLOAT_EQ(t->position().x, 5);
    // Interrupts the second run at its halfway point, so that run never completes.
    tw.Rewind();
    w.Step(2);
    EXPECT_EQ(t->position().x, 0);  // rewound and paused
    tw.Play();
    w.Step(2);
    // One completion comes from the first run and one from the run after Play. The restarted run
    // was rewound before its end and adds none.
    EXPECT_EQ(completes, 2);
    tw.Kill();
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenFixture, PauseAndPlayAndByTargetControl) {
    Transform* a = w.Object("a");
    Transform* b = w.Object("b");
    Tween ta = Tween::MoveX(a, 10, 1).SetEase(Ease::Linear);
    Tween::MoveX(b, 10, 1).SetEase(Ease::Linear);
    Tween::ScaleX(b, 3, 1).SetId("grow");
    // Paused before its first frame, so the tween holds its target at 0 while the others advance.
    ta.Pause();
    w.Step(2);
    EXPECT_EQ(a->position().x, 0);
    ta.Play();
    EXPECT_TRUE(ta.IsPlaying());
    EXPECT_TRUE(Tweens::IsTweening(b));
    // Returns how many tweens it completed: the move and the scale of b.
    EXPECT_EQ(Tweens::Complete(b), 2);
    EXPECT_EQ(b->position().x, 10);
    EXPECT_EQ(b->localScale().x, 3);
    EXPECT_FALSE(Tweens::IsTweening(b));
    EXPECT_EQ(Tweens::Kill(a), 1);
    EXPECT_FALSE(ta.IsActive());
    // An id without any tween is accepted and has no effect.
    Tweens::Kill("nothing");
    Tween g = Tween::ScaleX(a, 2, 1).SetId("grow");
    // The count is 1 because the earlier "grow" tween on b was completed and killed above. The id
    // is free to be used again.
    EXPECT_EQ(Tweens::Kill("grow"), 1);
    EXPECT_FALSE(g.IsActive());
}

TEST_F(TweenFixture, CallbacksMayKillTheirOwnTweenAndOthers) {
    Transform* t = w.Object();
    // Killed from its own OnUpdate in the frame it would complete: OnComplete does not run.
    int updates = 0;
    bool completed = false;
    // Declared before the assignment so that the lambda can capture it by reference. By the time
    // the callback runs, the handle has been filled in.
    Tween self;
    self = Tween::MoveX(t, 10, 0.5f).OnUpdate([&] {
        // A duration of 0.5 s ends on the second update, so the kill arrives in the very frame
        // that would have completed the tween.
        if (++updates == 2) self.Kill();
    });
    self.OnComplete([&] { completed = true; });
    // Killed from OnStart: its value is never written.
    Transform* u = w.Object("u", {7, 0, 0});
    Tween early;
    // OnStart comes before the first write, so a kill here leaves u at 7.
    early = Tween::MoveX(u, 0, 1).OnStart([&] { early.Kill(); });
    // A kills B (made after it) in the same frame: B runs no callback that frame.
    int bUpdates = 0;
    Tween b;
    Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1).OnUpdate([&] { b.Kill(); });
    b = Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1).OnUpdate([&] { ++bUpdates; });
    w.Step(1);
    EXPECT_EQ(u->position().x, 7);
    EXPECT_FALSE(early.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(bUpdates, 0);
    w.Step(3);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenFixture, ACompletionCallbackMayKillAllAndStartAnother) {
    Transform* t = w.Object();
    Tween running = Tween::MoveX(t, 10, 1);
    Tween later = Tween::MoveX(t, 10, 1);
    bool chained = false;
    Tween::DelayedCall(0.25f, [&] {
        // Kills the two moves while the manager is in the middle of a step, including one it may
        // not have reached yet. The call made next is created after this and must not be caught by
        // it.
        Tweens::KillAll();
        Tween::DelayedCall(0.25f, [&] { chained = true; });
    });
    w.Step(1);
    EXPECT_FALSE(running.IsActive());
    EXPECT_FALSE(later.IsActive());
    EXPECT_FALSE(chained);  // made during the step: it starts next frame
    w.Step(1);
    EXPECT_TRUE(chained);
}

TEST_F(TweenFixture, KilledFromItsOwnCompleteAndKillCallbacks) {
    Transform* t = w.Object();
    int kills = 0;
    Tween tw;
    // With auto-kill on, the tween would be killed after OnComplete anyway. Killing it inside the
    // callback must not lead to a second OnKill.
    tw = Tween::MoveX(t, 1, 0.25f).OnComplete([&] { tw.Kill(); }).OnKill([&] {
        ++kills;
        tw.Kill();  // again, from OnKill: nothing happens
        Tweens::Kill(t);
    });
    w.Step(2);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenFixture, ATweenDiesSilentlyWithItsTarget) {
    Transform* t = w.Object();
    bool called = false;
    Tween tw = Tween::Move(t, {10, 0, 0}, 1).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    float probe = 0;
    GameObject* owner = GameObject::Create("owner");
    // A getter and setter tween has no object of its own to watch, so SetLink names the object
    // whose death ends it.
    Tween linked = Tween::To([&] { return probe; }, [&](float v) { probe = v; }, 1.0f, 1).SetLink(owner);
    w.Step(1);
    Destroy(t->gameObject());
    Destroy(owner);
    EXPECT_EQ(Tweens::Kill(t->gameObject()), 0);  // the transform is the target, not its object
    w.Step(1);  // the tweens see their targets dead before touching them
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(linked.IsActive());
    // Taken after the tweens have died. Any later write through the setter would make probe differ
    // from it.
    float seen = probe;
    w.Step(6);
    // Neither OnComplete nor OnKill may run, since callbacks often touch the target that is gone.
    EXPECT_FALSE(called);
    EXPECT_EQ(probe, seen);
}

TEST_F(TweenFixture, ATargetDestroyedByItsOwnTweenCallback) {
    Transform* t = w.Object();
    Tween::MoveX(t, 10, 1).OnUpdate([t] {
        // The check keeps a further update from destroying the object twice.
        if (t->IsAlive()) Destroy(t->gameObject());
    });
    // A second tween on the same target, which has to notice the death caused by the first one's
    // callback.
    Tween::ScaleX(t, 2, 1);
    w.Step(6);  // memory of the object is freed at the end of the first frame; nothing touches it
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenFixture, StaleHandlesAreHarmlessAfterTheirTweenIsRecycled) {
    Transform* t = w.Object();
    Tween old = Tween::MoveX(t, 10, 1);
    old.Kill();
    w.Step(1);  // recycled at the end of the step
    Tween fresh = Tween::MoveX(t, -10, 1).SetEase(Ease::Linear);
    // The test only means something if the new tween really took the old slot, so it stops here
    // when it did not.
    ASSERT_EQ(old.id().slot, fresh.id().slot);
    // A handle pairs a slot with a generation. Reusing the slot changes the generation, and that
    // is how an old handle is told from a new one.
    EXPECT_NE(old.id().generation, fresh.id().generation);
    EXPECT_FALSE(old.IsActive());
    // If these calls reached the new tween, its loops and ease would change and the callback would
    // fail the test.
    old.SetEase(Ease::InQuad).SetLoops(3).OnComplete([] { FAIL(); });
    old.Kill();
    old.Complete();
    EXPECT_TRUE(fresh.IsActive());
    w.Step(4);
    EXPECT_EQ(t->position().x, -10);
    // A default handle refers to no tween and must behave like a stale one.
    Tween none;
    EXPECT_FALSE(none.IsActive());
    none.Kill();
}

TEST_F(TweenFixture, ThePoolIsReusedInSteadyState) {
    Transform* t = w.Object();
    TweenManager& m = TweenManager::Get();
    // Warm-up: each round makes 50 tweens of one frame and then steps twice, so they finish and
    // are recycled before the next round. The pool reaches its working size here.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 50; ++i) Tween::MoveX(t, static_cast<float>(i), 0.25f);
        w.Step(2);
    }
    size_t pool = m.PoolSize();
    EXPECT_GE(pool, 50u);
    // Another 1000 tweens, never more than 50 at a time, must all fit into recycled slots.
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 50; ++i) Tween::MoveX(t, static_cast<float>(i), 0.25f);
        w.Step(2);
    }
    EXPECT_EQ(m.PoolSize(), pool);
    EXPECT_EQ(m.ActiveCount(), 0u);
}

TEST_F(TweenFixture, FloatAndDelayedCall) {
    std::vector<float> values;
    Tween::Float(0, 1, 0.5f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    w.Step(3);
    // The setter is called once per frame while the tween runs, not with the start value, and the
    // third frame adds no call.
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f}));
    int called = 0;
    // The last argument makes the delay ignore the time scale. It therefore fires on the third
    // frame, at 0.75 s, although the scale is 0.
    Tween::DelayedCall(0.75f, [&] { ++called; }, true);
    Time::SetTimeScale(0);
    w.Step(2);
    EXPECT_EQ(called, 0);
    w.Step(1);
    EXPECT_EQ(called, 1);
}
