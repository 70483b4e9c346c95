// The slider sweep with and without carrying over 1, and the slider colour ramp, on real sliders.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIModule.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "ui/tweens/SliderColors.h"
#include "ui/tweens/TweenSlider.h"
#include "ui/tweens/UITweenComponents.h"

namespace {
using namespace engine;

// The world steps by 0.25 s, so a tween of 1 s moves by exact quarters and the expected values can
// be worked out by hand.
class SliderTweens : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUITweenComponents();
        InstallUI(*tw.world);
    }
    Slider* MakeSlider(float max = 1) {
        GameObject* go = CreateUIObject("slider");
        auto* s = go->AddComponent<Slider>();
        s->SetMaxValue(max);
        return s;
    }
    testing_support::TestWorld tw{0.25};
};

TEST(TweenSliderCarry, Table) {
    struct Case {
        float v;
        bool carry;
        float shown;
    };
    // In these rows the flag matters only at 1, which shows 0 with it and 1 without. Above 1 both
    // settings keep just the fraction: 2.25 shows 0.25 either way, and 3 shows 0 even with the
    // flag off.
    const Case cases[] = {
        {0.5f, true, 0.5f}, {1, true, 0},       {1, false, 1},      {2.25f, true, 0.25f},
        {2.25f, false, 0.25f}, {0, true, 0},    {3, false, 0},      {0.999f, true, 0.999f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(TweenSlider::Carry(c.v, c.carry), c.shown) << c.v << " " << c.carry;
}

TEST_F(SliderTweens, ZeroToOneEndsEmptyWithCarryAndFullWithout) {
    for (bool carry : {true, false}) {
        Slider* s = MakeSlider();
        int finished = 0;
        TweenSlider* t = TweenSlider::Begin(s, 1, 0, 0, 1);
        t->NeedCarry = carry;
        t->AddOnFinished([&] { ++finished; });
        tw.Step(3);
        EXPECT_FLOAT_EQ(s->value(), 0.75f);
        tw.Step(1);
        EXPECT_FLOAT_EQ(s->value(), carry ? 0 : 1) << carry;
        // The tween keeps its raw end value of 1 even when the bar has carried over to 0.
        EXPECT_FLOAT_EQ(t->value(), 1);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(t->enabled());
    }
}

TEST_F(SliderTweens, CarrySweepsTheBarAroundAfterItsDelay) {
    Slider* s = MakeSlider();
    s->SetValue(0.1f);
    TweenSlider* t = TweenSlider::Begin(s, 1, 0.5f, 0.5f, 2.25f);
    t->NeedCarry = true;
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        tw.Step();
        seen.push_back(s->value());
    }
    // The first step ends inside the 0.5 s delay and leaves the bar at 0.1. The second starts the
    // sweep at 0.5, and each further quarter adds 1.75 / 4 = 0.4375 before carrying: 0.9375, then
    // 1.375 shown as 0.375, 1.8125 as 0.8125 and 2.25 as 0.25.
    const float want[] = {0.1f, 0.5f, 0.9375f, 0.375f, 0.8125f, 0.25f};
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], want[i]) << i;
    // ValueUpdate sets the bar directly, carrying the same way.
    t->ValueUpdate(1.5f, false);
    EXPECT_FLOAT_EQ(s->value(), 0.5f);
}

TEST_F(SliderTweens, InstantBeginAndMissingSlider) {
    Slider* s = MakeSlider();
    // A duration of 0 applies the end value inside Begin, without a step of the world.
    TweenSlider* t = TweenSlider::Begin(s, 0, 0, 0, 0.4f);
    EXPECT_FLOAT_EQ(s->value(), 0.4f);
    EXPECT_FALSE(t->enabled());

    GameObject* bare = CreateUIObject("bare");
    auto* lone = bare->AddComponent<TweenSlider>();
    testing_support::ExpectErrors guard;
    lone->ValueUpdate(0.5f, false);
    EXPECT_TRUE(testing_support::LogContains("Slider null"));
    EXPECT_FLOAT_EQ(lone->value(), 0);
}

TEST(SliderColorRamp, Table) {
    const std::vector<Color> ramp{Color::red(), Color::yellow(), Color::green()};
    struct Case {
        float value;
        Color color;
    };
    // Three colours make two segments, so a value lands at twice itself along the ramp: 0.25 at
    // 0.5, halfway from red to yellow; 1.2 at 2.4, still held at the last colour; 1.5 at 3, where
    // the result falls back to the first.
    const Case cases[] = {
        {0, Color::red()},
        {0.25f, Color::Lerp(Color::red(), Color::yellow(), 0.5f)},
        {0.5f, Color::yellow()},
        {0.75f, Color::Lerp(Color::yellow(), Color::green(), 0.5f)},
        {1, Color::green()},
        {1.2f, Color::green()},  // past the last colour, within a segment of it
        {1.5f, Color::red()},    // a whole segment beyond: the first colour
        {-0.2f, Color::red()},   // below the ramp
    };
    for (const Case& c : cases) {
        Color out;
        ASSERT_TRUE(SliderColors::ColorAt(ramp, c.value, out));
        EXPECT_NEAR(out.r, c.color.r, 1e-5f) << c.value;
        EXPECT_NEAR(out.g, c.color.g, 1e-5f) << c.value;
        EXPECT_NEAR(out.b, c.color.b, 1e-5f) << c.value;
    }
    Color out = Color::white();
    // An empty ramp has no colour to give, so callers must check the result before they use out.
    EXPECT_FALSE(SliderColors::ColorAt({}, 0.5f, out));
    ASSERT_TRUE(SliderColors::ColorAt({Color::blue()}, 0.7f, out));
    EXPECT_EQ(out, Color::blue());
}

TEST_F(SliderTweens, SliderColorsFollowsTheSliderFromStart) {
    // The maximum of 2 leaves room for 1.2 and 1.5, and shows that the ramp is read by the raw
    // value: 0.5 gives yellow, where a quarter of the bar would give a mix of red and yellow.
    Slider* s = MakeSlider(2);
    GameObject* fill = CreateUIObject("fill", s->transform());
    auto* image = fill->AddComponent<Image>();
    s->SetValue(0.5f);
    auto* colors = s->gameObject()->AddComponent<SliderColors>();
    tw.Step();
    // The target was left unset: the first step finds the image below the slider and colours it
    // without any change of value.
    EXPECT_EQ(colors->target.get(), image);
    EXPECT_EQ(image->color(), Color::yellow());
    s->SetValue(1.2f);
    EXPECT_EQ(image->color(), Color::green());
    s->SetValue(1.5f);
    EXPECT_EQ(image->color(), Color::red());
    s->SetValue(0);
    EXPECT_EQ(image->color(), Color::red());

    // Destroyed: the slider no longer reaches it.
    tw.world->Destroy(colors);
    tw.Step();
    // White is not on the ramp, so a listener left behind would show by turning the image yellow
    // at 0.5.
    image->SetColor(Color::white());
    s->SetValue(0.5f);
    EXPECT_EQ(image->color(), Color::white());
}

TEST_F(SliderTweens, SliderColorsWithoutASliderLogs) {
    GameObject* go = CreateUIObject("plain");
    auto* colors = go->AddComponent<SliderColors>();
    testing_support::ExpectErrors guard;
    tw.Step();
    EXPECT_TRUE(testing_support::LogContains("Slider null"));
    EXPECT_FALSE(colors->mSlider);
}

}  // namespace
