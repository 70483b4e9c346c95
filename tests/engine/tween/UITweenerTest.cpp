// The per-frame tweener components: Begin, play forward and back, styles, delay, time scale,
// instant tweens and finish callbacks.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "tests/engine/tween/TweenTestWorld.h"

using namespace engine;
using tween_test::TweenFixture;

TEST_F(TweenFixture, BeginPlaysFromTheCurrentValueAndFinishesOnItsLastFrame) {
    Transform* t = w.Object("o", {1, 0, 0});
    int finished = 0;
    TweenPosition* tp = TweenPosition::Begin(t->gameObject(), 1, {5, 0, 0});
    // The callback reads current() while it runs, where it must name this tweener. After the
    // finishing frame it has to be null again, as the last check on it expects.
    tp->AddOnFinished([&] {
        ++finished;
        EXPECT_EQ(UITweener::current(), tp);
    });
    EXPECT_EQ(tp->from, Vector3(1, 0, 0));
    // Begin took from out of the object's position, so the move covers x 1 to 5. Two frames are
    // half of the second: 1 + 4 * 0.5 = 3.
    w.Step(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 3);
    // The third frame stands at 0.75 s and must not finish early. The fourth reaches 1 s exactly,
    // because 0.25 has no rounding error.
    w.Step(1);
    EXPECT_EQ(finished, 0);
    w.Step(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(t->localPosition(), Vector3(5, 0, 0));
    EXPECT_FALSE(tp->enabled());
    EXPECT_EQ(UITweener::current(), nullptr);
    // Begin again reuses the component.
    EXPECT_EQ(TweenPosition::Begin(t->gameObject(), 1, {0, 0, 0}), tp);
}

TEST_F(TweenFixture, ResetPlayForwardAndReverse) {
    Transform* t = w.Object();
    TweenScale* ts = TweenScale::Begin(t->gameObject(), 1, {3, 3, 3});
    w.Step(4);
    // Reversing starts from where the tween stands, at the end: half a second back from 3 towards
    // 1 gives 2.
    ts->PlayReverse();
    w.Step(2);
    EXPECT_FLOAT_EQ(t->localScale().x, 2);
    w.Step(2);
    EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(ts->enabled());
    ts->ResetToBeginning();  // reverse: the beginning is the end value
    EXPECT_EQ(t->localScale(), Vector3(3, 3, 3));
    // The play direction decides which end the reset picks, so the same call now gives the from
    // value.
    ts->PlayForward();
    ts->ResetToBeginning();
    EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
    // A quarter of the way from 1 to 3 is 1.5.
    w.Step(1);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.5f);
}

TEST(UITweenerStyles, LoopAndPingPong) {
    struct Case {
        UITweener::Style style;
        float x[6];  // after each of six 0.25 s frames of a 0 -> 4 move over 1 s
    };
    // Both styles show the full 4 on the fourth frame. At 1.25 s Loop has wrapped to 0.25 of the
    // move and shows 1, while PingPong is 0.25 into the way back and shows 3.
    const Case cases[] = {{UITweener::Style::Loop, {1, 2, 3, 4, 1, 2}}, {UITweener::Style::PingPong, {1, 2, 3, 4, 3, 2}}};
    for (const Case& c : cases) {
        tween_test::TweenWorld w;
        Transform* t = w.Object();
        TweenPosition* tp = TweenPosition::Begin(t->gameObject(), 1, {4, 0, 0});
        tp->style = c.style;
        for (float expected : c.x) {
            w.Step();
            EXPECT_FLOAT_EQ(t->localPosition().x, expected);
        }
        EXPECT_TRUE(tp->enabled());
    }
}

TEST_F(TweenFixture, DelayTimeScaleAndEasing) {
    Transform* a = w.Object("a");
    Transform* b = w.Object("b");
    TweenPosition* real = TweenPosition::Begin(a->gameObject(), 1, {4, 0, 0});  // real time by default
    // This form takes a duration and a delay but no end value, so to, the time base and the easing
    // are set before the first step.
    TweenPosition* scaled = UITweener::Begin<TweenPosition>(b->gameObject(), 1, 0.5f);
    scaled->to = {4, 0, 0};
    scaled->ignoreTimeScale = false;
    scaled->method = Ease::InQuad;
    Time::SetTimeScale(0.5f);
    w.Step(2);
    EXPECT_FLOAT_EQ(a->localPosition().x, 2);
    EXPECT_EQ(b->localPosition().x, 0);  // 0.25 s of game time: still in the delay
    w.Step(2);                           // 0.5 s of game time: the delay is over
    EXPECT_EQ(b->localPosition().x, 0);
    // Two more frames add 0.25 s of game time past the delay. InQuad squares that quarter to
    // 0.0625 of the distance of 4.
    w.Step(2);
    EXPECT_FLOAT_EQ(b->localPosition().x, 4 * 0.0625f);
    EXPECT_FALSE(real->enabled());
}

TEST_F(TweenFixture, AnInstantTweenShowsTheEndAtOnceAndDisablesItself) {
    Transform* t = w.Object();
    // No frame is stepped in this test: with a duration of 0 the end value has to be applied
    // inside Begin itself.
    TweenRotation* tr = TweenRotation::Begin(t->gameObject(), 0, Quaternion::Euler(0, 0, 90));
    EXPECT_NEAR(t->localEulerAngles().z, 90, 1e-3f);
    EXPECT_FALSE(tr->enabled());
    Color seen;
    TweenColor* tc = TweenColor::Begin(
        t->gameObject(), 0, Color(1, 0, 0, 0.5f), [] { return Color::white(); }, [&](Color c) { seen = c; });
    EXPECT_EQ(seen, Color(1, 0, 0, 0.5f));
    EXPECT_FALSE(tc->enabled());
}

TEST_F(TweenFixture, FinishCallbacksMayReplayOrDestroyTheTweener) {
    Transform* t = w.Object();
    TweenColor* tc = TweenColor::Begin(t->gameObject(), 0.5f, Color::black());
    int finishes = 0;
    tc->AddOnFinished([&] {
        // Replaying from inside the callback must win over the tweener switching itself off, so it
        // is still enabled afterwards. The second finish, two frames later, destroys its own
        // object, and no callback may follow.
        if (++finishes == 1) {
            tc->ResetToBeginning();
            tc->PlayForward();
        } else {
            Destroy(t->gameObject());
        }
    });
    w.Step(2);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(tc->enabled());
    w.Step(2);
    EXPECT_EQ(finishes, 2);
    w.Step(3);
    EXPECT_EQ(finishes, 2);
}

TEST_F(TweenFixture, TweenersAreRegisteredForTemplates) {
    const TypeInfo* info = TypeRegistry::Get().Find("TweenScale");
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->FindField("duration"), nullptr);
    EXPECT_NE(info->FindField("to"), nullptr);
    EXPECT_NE(info->FindMethod("PlayForward"), nullptr);
    ASSERT_TRUE(info->factory);
    ASSERT_NE(TypeRegistry::Get().Find("TweenPosition"), nullptr);
    ASSERT_NE(TypeRegistry::Get().Find("TweenRotation"), nullptr);
    ASSERT_NE(TypeRegistry::Get().Find("TweenColor"), nullptr);
}
