// Sequences: the time line of Append, Join, Insert, intervals and callbacks, nesting, loops, and a
// time line that goes on when its children are killed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestWorld.h"

using namespace engine;
using tween_test::TweenFixture;

namespace {

// Records when each named tween started and completed, in seconds of the test world.
struct Timeline {
    // Held by reference, and the callbacks below capture this, so both the world and the Timeline
    // must outlive the tweens and must not move while they run.
    tween_test::TweenWorld& w;
    std::map<std::string, double> started, completed;
    // Takes over the start and completion callbacks of the tween and hands the same tween back, so
    // the call can be wrapped around an argument of Append, Join or Insert.
    Tween Watch(const std::string& name, Tween t) {
        // The callbacks run during frame `w.frame + 1`, at its end time.
        t.OnStart([this, name] { started[name] = (w.frame + 1) * w.step; });
        t.OnComplete([this, name] { completed[name] = (w.frame + 1) * w.step; });
        return t;
    }
    // Makes a callback for items that have only one moment to record. It writes to the same map as
    // completions, so a name must not be shared with a watched tween.
    std::function<void()> Mark(const std::string& name) {
        return [this, name] { completed[name] = (w.frame + 1) * w.step; };
    }
};

}  // namespace

TEST_F(TweenFixture, SequenceLayoutOfAppendJoinInsertIntervalsAndCallbacks) {
    Transform* t = w.Object();
    Timeline tl{w};
    // All moves share one target and fight over its x. That does not matter here, because only the
    // times are checked.
    auto move = [&](float d) { return Tween::MoveX(t, 1, d).SetEase(Ease::Linear); };
    Sequence s = Sequence::Create();
    // Append places an item at the current end, Join at the start of the last appended item, and
    // Insert at an absolute time. PrependInterval comes last and shifts what is already placed, so
    // the callback inserted at 1.0 fires at 1.5.
    s.Append(tl.Watch("A", move(1)))               // [0, 1]
        .Join(tl.Watch("B", move(0.5f)))           // [0, 0.5]
        .AppendInterval(0.5f)                      // to 1.5
        .Append(tl.Watch("C", move(1)))            // [1.5, 2.5]
        .Insert(0.25f, tl.Watch("D", move(0.5f)))  // [0.25, 0.75]
        .AppendCallback(tl.Mark("cb-end"))         // 2.5
        .InsertCallback(1.0f, tl.Mark("cb-1"))     // 1
        .PrependInterval(0.5f);                    // everything 0.5 later
    s.OnComplete(tl.Mark("sequence"));
    // 1 s for A, 0.5 s of interval and 1 s for C, plus the 0.5 s put in front. B and D lie inside
    // that span and add nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
    w.Step(20);

    struct Expect {
        const char* name;
        double start, end;
    };
    // These are the times from the layout above plus 0.5. D, inserted at 0.25 for 0.5 s, runs from
    // 0.75 to 1.25.
    const Expect expected[] = {{"A", 0.5, 1.5}, {"B", 0.5, 1.0}, {"D", 0.75, 1.25}, {"C", 2.0, 3.0}};
    for (const Expect& e : expected) {
        // Indexing a missing name yields 0, and no expected time is 0, so a tween that never ran
        // fails here. Multiples of 0.25 are exact in binary, which allows the strict comparison.
        EXPECT_DOUBLE_EQ(tl.started[e.name], e.start) << e.name;
        EXPECT_DOUBLE_EQ(tl.completed[e.name], e.end) << e.name;
    }
    EXPECT_DOUBLE_EQ(tl.completed["cb-1"], 1.5);
    EXPECT_DOUBLE_EQ(tl.completed["cb-end"], 3.0);
    EXPECT_DOUBLE_EQ(tl.completed["sequence"], 3.0);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenFixture, SequenceChildrenStartFromWhereThePreviousOneLeftOff) {
    Transform* t = w.Object();
    Sequence s = Sequence::Create();
    // Each child reads its start value when its turn comes, not when it is created. The second
    // therefore runs from 4 to 0, though x was 0 when it was made.
    s.Append(Tween::MoveX(t, 4, 1).SetEase(Ease::Linear)).Append(Tween::MoveX(t, 0, 1).SetEase(Ease::Linear));
    // The relative end is added to the value found at the start of this child: 0 + 2 = 2.
    s.Append(Tween::MoveX(t, 2, 1).SetRelative().SetEase(Ease::Linear));
    std::vector<float> xs;
    for (int i = 0; i < 12; ++i) {
        w.Step();
        xs.push_back(t->position().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 3, 4, 3, 2, 1, 0, 0.5f, 1, 1.5f, 2}));
}

TEST_F(TweenFixture, NestedSequencesAndChildDelays) {
    Transform* t = w.Object();
    Timeline tl{w};
    Sequence inner = Sequence::Create();
    // The delay of b counts as part of its slot: a takes 0.5 s and b takes 0.25 + 0.5, so inner is
    // 1.25 s long.
    inner.Append(tl.Watch("a", Tween::MoveX(t, 1, 0.5f))).Append(tl.Watch("b", Tween::MoveX(t, 2, 0.5f).SetDelay(0.25f)));
    Sequence outer = Sequence::Create();
    outer.AppendInterval(0.5f).Append(inner).Append(tl.Watch("c", Tween::MoveX(t, 3, 0.5f)));
    outer.OnComplete(tl.Mark("outer"));
    // 0.5 of interval, 1.25 of inner and 0.5 of c.
    EXPECT_FLOAT_EQ(outer.Duration(), 2.25f);
    w.Step(12);
    EXPECT_DOUBLE_EQ(tl.started["a"], 0.5);
    // OnStart waits for the delay: 0.5 of interval, 0.5 of a and 0.25 of delay.
    EXPECT_DOUBLE_EQ(tl.started["b"], 1.25);
    EXPECT_DOUBLE_EQ(tl.completed["b"], 1.75);
    EXPECT_DOUBLE_EQ(tl.completed["c"], 2.25);
    EXPECT_DOUBLE_EQ(tl.completed["outer"], 2.25);
    EXPECT_FALSE(inner.IsActive());  // died with its parent
}

TEST(SequenceLoops, RestartAndYoyoReplayTheTimeLine) {
    struct Case {
        LoopType type;
        float at15, at20;
        int callbacks;  // a callback at 0.25 s, passed going forward only
    };
    // At 1.5 s both are halfway through the second pass. Restart then ends at 10 and has passed
    // the callback twice. Yoyo runs back to 0 and passes the 0.25 s mark in reverse, which does
    // not count.
    const Case cases[] = {{LoopType::Restart, 5, 10, 2}, {LoopType::Yoyo, 5, 0, 1}};
    for (const Case& c : cases) {
        tween_test::TweenWorld w;
        Transform* t = w.Object();
        int calls = 0;
        Sequence s = Sequence::Create();
        s.Append(Tween::MoveX(t, 10, 1).SetEase(Ease::Linear)).InsertCallback(0.25f, [&] { ++calls; });
        // The count is the total number of passes, so two loops of 1 s end after 8 frames.
        s.SetLoops(2, c.type);
        w.Step(6);
        EXPECT_FLOAT_EQ(t->position().x, c.at15);
        w.Step(2);
        EXPECT_FLOAT_EQ(t->position().x, c.at20);
        EXPECT_EQ(calls, c.callbacks);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(TweenFixture, ASequenceGoesOnWhenItsChildrenAreKilledOrTheirTargetsDie) {
    Transform* a = w.Object("a");
    Transform* b = w.Object("b");
    Transform* c = w.Object("c");
    bool done = false;
    Tween ta = Tween::MoveX(a, 10, 1);
    Tween tb = Tween::MoveX(b, 10, 1);
    Sequence s = Sequence::Create();
    // Three children of 1 s each make 3 s. The test steps 2 + 2 + 2 * 4 = 12 frames in total,
    // enough for the full time line even when no slot is cut short.
    s.Append(ta).Append(tb).Append(Tween::MoveX(c, 10, 1).SetEase(Ease::Linear)).OnComplete([&] { done = true; });
    w.Step(2);
    ta.Kill();                 // running
    tb.Kill();                 // not started yet
    w.Step(2);
    Destroy(c->gameObject());  // the third child's target dies before its turn
    w.Step(8);
    EXPECT_TRUE(done);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenFixture, KillingByTargetRemovesOnlyThatChild) {
    Transform* a = w.Object("a");
    Transform* b = w.Object("b");
    Sequence s = Sequence::Create();
    s.Append(Tween::MoveX(a, 10, 1).SetEase(Ease::Linear)).Join(Tween::MoveX(b, 10, 1).SetEase(Ease::Linear));
    w.Step(2);
    // The count covers the one child aimed at a. The sequence itself must survive, or b would stop
    // at 5 as well.
    EXPECT_EQ(Tweens::Kill(a), 1);
    w.Step(2);
    EXPECT_FLOAT_EQ(a->position().x, 5);
    EXPECT_FLOAT_EQ(b->position().x, 10);
}

TEST_F(TweenFixture, CallbacksMayKillTheirSequence) {
    Transform* t = w.Object();
    Sequence s = Sequence::Create();
    bool later = false, killed = false;
    Tween second = Tween::MoveX(t, 10, 1).OnStart([&] { later = true; });
    // The callback sits at 0.5 s, exactly where second would begin. It captures the handle s by
    // reference, so s has to stay in scope until the callback has run.
    s.Append(Tween::MoveX(t, 1, 0.5f)).AppendCallback([&] { s.Kill(); }).Append(second);
    s.OnKill([&] { killed = true; });
    // 1.5 s is the full length of the sequence, enough for second to have started if the kill had
    // failed.
    w.Step(6);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(later);  // the kill took effect inside the callback's frame
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenFixture, CompleteJumpsASequenceToItsEnd) {
    Transform* t = w.Object();
    std::vector<std::string> order;
    Sequence s = Sequence::Create();
    s.Append(Tween::MoveX(t, 4, 1).OnComplete([&] { order.push_back("first"); }))
        .AppendCallback([&] { order.push_back("callback"); })
        .Append(Tween::MoveY(t, 3, 1).OnComplete([&] { order.push_back("second"); }));
    s.OnComplete([&] { order.push_back("sequence"); });
    w.Step(1);
    // Only 0.25 s has passed, so the first child is still running and the rest has not begun.
    // Completing must finish each item in time order, callbacks included, before the sequence
    // reports its own end.
    s.Complete();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "callback", "second", "sequence"}));
    EXPECT_EQ(t->position(), Vector3(4, 3, 0));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenFixture, ASequenceRefusesChangesOnceStartedAndTweensThatAreNotNew) {
    Transform* t = w.Object();
    Sequence s = Sequence::Create();
    Tween running = Tween::MoveX(t, 1, 1);
    s.Append(Tween::MoveY(t, 1, 1));
    // This frame starts both the sequence and the separate tween, which is what makes the two
    // calls below invalid.
    w.Step(1);
    testing_support::ExpectErrors guard;
    s.Append(Tween::MoveX(t, 2, 1));
    EXPECT_TRUE(testing_support::LogContains("cannot change after it has started"));
    Sequence other = Sequence::Create();
    other.Append(running);
    EXPECT_TRUE(testing_support::LogContains("must be new"));
    // A refused tween is left as it was and keeps running on its own.
    EXPECT_TRUE(running.IsActive());
    other.Append(other);
}

TEST_F(TweenFixture, ARestartedSequencePlaysItsTimeLineAgain) {
    Transform* t = w.Object();
    int atStart = 0, completes = 0;
    Sequence s = Sequence::Create();
    // Without SetAutoKill(false) the sequence would die on completion and there would be nothing
    // left to restart.
    s.AppendCallback([&] { ++atStart; }).Append(Tween::MoveX(t, 4, 0.5f).SetEase(Ease::Linear)).SetAutoKill(false);
    s.OnComplete([&] { ++completes; });
    w.Step(3);
    EXPECT_EQ(t->position().x, 4);
    s.Restart();
    // Restart writes the start value back at once, without waiting for the next frame.
    EXPECT_EQ(t->position().x, 0);
    w.Step(1);
    EXPECT_FLOAT_EQ(t->position().x, 2);
    w.Step(2);
    // The callback at time 0 belongs to the time line, so it fires again on the second play.
    EXPECT_EQ(atStart, 2);
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(s.IsActive());
}
