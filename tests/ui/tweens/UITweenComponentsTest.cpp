// The UI tween components: the canvas-group fade (group lookup, instant Begin, clamping), the number
// text (rounding and formatting table, delay, finish), the press scale through the event system, and
// the engine's volume tween that the music fades use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/TweenVolume.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "foundation/json/NumberFormat.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "ui/tweens/TweenCanvasGroupAlpha.h"
#include "ui/tweens/TweenText.h"
#include "ui/tweens/UIButtonScaleNew.h"
#include "ui/tweens/UITweenComponents.h"

namespace {
using namespace engine;

// Frames of 0.25 s: a 1 s tween moves by exact quarters.
class UITweenComponents : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUITweenComponents();
        InstallUI(*tw.world);
    }
    testing_support::TestWorld tw{0.25};
};

TEST_F(UITweenComponents, CanvasGroupIsTheSetOneOwnChildOrAdded) {
    enum class Where { Set, Own, Child, None };
    // Each round builds new objects, because the lookup stores its result in mCanvasGroup and a
    // reused tween would answer from there.
    for (Where where : {Where::Set, Where::Own, Where::Child, Where::None}) {
        GameObject* go = CreateUIObject("panel");
        GameObject* child = CreateUIObject("child", go->transform());
        GameObject* other = CreateUIObject("other");
        auto* t = go->AddComponent<TweenCanvasGroupAlpha>();
        CanvasGroup* expected = nullptr;
        switch (where) {
            case Where::Set:
                expected = other->AddComponent<CanvasGroup>();
                // A second group on the tween's own object shows that the one set by hand wins
                // over it.
                go->AddComponent<CanvasGroup>();
                t->mCanvasGroup = expected;
                break;
            case Where::Own:
                // The child gets its group first, so the own group must win by its place and not
                // by the order of creation.
                child->AddComponent<CanvasGroup>();
                expected = go->AddComponent<CanvasGroup>();
                break;
            case Where::Child: expected = child->AddComponent<CanvasGroup>(); break;
            case Where::None: break;
        }
        CanvasGroup* found = t->CachedCanvasGroup();
        SCOPED_TRACE(static_cast<int>(where));
        ASSERT_NE(found, nullptr);
        // With no group anywhere expected stays null, and the one found must have been added to
        // the tween's own object, not to the child.
        if (expected) EXPECT_EQ(found, expected);
        else EXPECT_EQ(found, go->GetComponent<CanvasGroup>());
        // Kept: the second call does not look again.
        EXPECT_EQ(t->CachedCanvasGroup(), found);
        EXPECT_EQ(t->mCanvasGroup.get(), found);
    }
}

TEST_F(UITweenComponents, CanvasGroupAlphaInstantAndOverTime) {
    GameObject* go = CreateUIObject("dialog");
    auto* group = go->AddComponent<CanvasGroup>();
    TweenCanvasGroupAlpha* t = TweenCanvasGroupAlpha::Begin(go, 0, 0.3f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.3f);
    EXPECT_FALSE(t->enabled());

    int finished = 0;
    t = TweenCanvasGroupAlpha::Begin(go, 1, 1);
    t->SetOnFinished([&] { ++finished; });
    // Begin takes its start from the group's present alpha, here the 0.3 left by the instant call,
    // so a fade does not jump.
    EXPECT_FLOAT_EQ(t->from, 0.3f);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        tw.Step();
        seen.push_back(group->alpha());
    }
    // Each quarter adds (1 - 0.3) / 4 = 0.175 to the start of 0.3.
    std::vector<float> want{0.475f, 0.65f, 0.825f, 1};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_FLOAT_EQ(seen[i], want[i]) << i;
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(t->enabled());

    // An overshooting ease stays between the two ends.
    t->from = 0;
    t->to = 1;
    t->method = Ease::OutBack;
    // OutBack runs past its end before it settles; in its common form it is near 1.08 at 0.7, so
    // an alpha of exactly 1 can only come from the clamp.
    t->Sample(0.7f, false);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    // This reads the group's alpha back into from, so the clamped 1 arrives there and not the
    // overshoot.
    t->SetStartToCurrentValue();
    EXPECT_FLOAT_EQ(t->from, 1);
}

TEST(TweenTextFormat, RoundsHalvesToEvenInTheShortestForm) {
    struct Case {
        float value;
        int digits;
        const char* text;
    };
    // 2.5, 3.5, 0.125, 0.375 and 7.25 are exact in binary, so they are true ties and go to the
    // even digit: 2, 4, 0.12, 0.38 and 7.2. The other rows pin the form: 10 with three digits has
    // no trailing zeros, -0.4 loses its sign with its value, and 99999.9 gets no exponent.
    const Case cases[] = {
        {2.5f, 0, "2"},       {3.5f, 0, "4"},          {0.1f, 2, "0.1"},   {0.125f, 2, "0.12"},
        {0.375f, 2, "0.38"},  {1234.5678f, 2, "1234.57"}, {10, 3, "10"},   {-0.4f, 0, "0"},
        {-2.5f, 0, "-2"},     {99999.9f, 0, "100000"}, {7.25f, 1, "7.2"},
    };
    for (const Case& c : cases) EXPECT_EQ(TweenText::Format(c.value, c.digits), c.text) << c.value << " " << c.digits;
}

TEST(TweenTextFormat, UsesTheLanguageDecimalSeparatorAndClampsDigits) {
    QuibPlugin::NumberFormat::SetDecimalSeparator(',');
    EXPECT_EQ(TweenText::Format(0.5f, 1), "0,5");
    // The separator is shared by the whole process, so it is put back here; otherwise later tests
    // would format with a comma.
    QuibPlugin::NumberFormat::SetDecimalSeparator('.');
    testing_support::ExpectErrors guard;
    // A negative digit count is logged and then treated as 0, so 2.6 rounds to 3.
    EXPECT_EQ(TweenText::Format(2.6f, -1), "3");
    EXPECT_TRUE(testing_support::LogContains("digits -1"));
}

TEST_F(UITweenComponents, TextCountsAfterItsDelayAndFinishes) {
    GameObject* go = CreateUIObject("score");
    auto* label = go->AddComponent<Text>();
    label->SetText("-");
    int finished = 0;
    TweenText* t = TweenText::Begin(label, 1, 0.5f, 0, 100);
    t->AddOnFinished([&] { ++finished; });
    // The first step is still inside the 0.5 s delay, so the label keeps its own dash and not the
    // start value. The count begins on the second step and ends on the sixth; the seventh shows
    // that nothing moves afterwards and that the finish is not raised twice.
    const char* want[] = {"-", "0", "25", "50", "75", "100", "100"};
    for (const char* w : want) {
        tw.Step();
        EXPECT_EQ(label->text(), w);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(t->value(), 100);
    EXPECT_FALSE(t->enabled());
    // Reverse counts back down from the end.
    t->PlayReverse();
    // Two quarters back from 100 give 50, which also shows that the 0.5 s delay is not waited out
    // again.
    tw.Step(2);
    EXPECT_EQ(label->text(), "50");
}

TEST_F(UITweenComponents, TextWithoutALabelLogs) {
    GameObject* go = CreateUIObject("empty");
    auto* t = go->AddComponent<TweenText>();
    testing_support::ExpectErrors guard;
    t->ValueUpdate(3, false);
    EXPECT_TRUE(testing_support::LogContains("Text null"));
    // Unlike the canvas-group tween, which adds the component it lacks, this one leaves the object
    // without a label.
    EXPECT_EQ(t->cacheText(), nullptr);
}

TEST_F(UITweenComponents, VolumeFadesTheSourceAndKeepsItsRange) {
    GameObject* go = GameObject::Create("music");
    auto* source = go->AddComponent<AudioSource>();
    source->SetVolume(0.2f);
    TweenVolume* t = TweenVolume::Begin(go, 1, 1);
    EXPECT_FLOAT_EQ(t->from, 0.2f);
    tw.Step(2);
    // Halfway from 0.2 to 1 is 0.2 + 0.8 * 0.5 = 0.6.
    EXPECT_FLOAT_EQ(source->volume, 0.6f);
    tw.Step(2);
    EXPECT_FLOAT_EQ(source->volume, 1);
    EXPECT_FALSE(t->enabled());
    t->to = 1.5f;  // beyond full volume: clamped
    t->Sample(1, true);
    EXPECT_FLOAT_EQ(source->volume, 1);
    TweenVolume::Begin(go, 0, 0);
    EXPECT_FLOAT_EQ(source->volume, 0);
}

TEST_F(UITweenComponents, RegisteredByName) {
    for (const char* name : {"TweenCanvasGroupAlpha", "TweenText", "UIButtonScaleNew", "TweenVolume", "TweenAlpha",
                             "TweenSize"}) {
        const TypeInfo* type = TypeRegistry::Get().Find(name);
        ASSERT_NE(type, nullptr) << name;
        // Being known by name is not enough: without a factory the registry could describe the
        // type but not create it.
        EXPECT_TRUE(type->factory) << name;
    }
    EXPECT_NE(TypeRegistry::Get().Find("TweenText")->FindField("digits"), nullptr);
    EXPECT_NE(TypeRegistry::Get().Find("UIButtonScaleNew")->FindField("pressed"), nullptr);
}

// Pressing through the event system at the default 1/60 s frame.
class ButtonScaleTest : public ui_test::UITest {
protected:
    // This hides the base SetUp, so the base has to be called by hand before the components are
    // registered.
    void SetUp() override {
        ui_test::UITest::SetUp();
        RegisterUITweenComponents();
    }
};

TEST_F(ButtonScaleTest, PressShrinksInATenthAndReleaseRestores) {
    GameObject* root = MakeCanvas();
    Image* img = Img(root, "button", {0, 0}, {200, 200});
    auto* scale = img->gameObject()->AddComponent<UIButtonScaleNew>();
    // The first step runs the component's start, which fills an unset tweenTarget with the
    // object's own transform.
    Step();
    EXPECT_EQ(scale->tweenTarget.get(), img->transform());
    Vector2 centre = img->rectTransform()->WorldRect().center();

    Press(centre);  // the tween's first update is in this frame
    auto* tween = img->gameObject()->GetComponent<TweenScale>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->method, Ease::Linear);
    EXPECT_FLOAT_EQ(tween->duration, 0.1f);
    Frame();
    // At 1/60 s a press of 0.1 s takes six frames, so after three the scale is halfway from 1 to
    // 0.95, which is 0.975.
    Frame();  // three of six frames: halfway
    EXPECT_NEAR(img->transform()->localScale().x, 0.975f, 1e-4f);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FLOAT_EQ(img->transform()->localScale().x, 0.95f);
    EXPECT_FALSE(tween->enabled());

    Release(centre);
    // Six frames cover the way back, and the seventh is spare.
    for (int i = 0; i < 7; ++i) Frame();
    EXPECT_EQ(img->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(ButtonScaleTest, ScalesAnotherTargetAndClearsItsOwnTweenDelay) {
    GameObject* root = MakeCanvas();
    Image* img = Img(root, "button", {0, 0}, {100, 100});
    GameObject* icon = CreateUIObject("icon", img->transform());
    auto* own = img->gameObject()->AddComponent<TweenScale>();
    own->delay = 3;
    own->SetEnabled(false);
    auto* scale = img->gameObject()->AddComponent<UIButtonScaleNew>();
    // Set before any frame runs, so that start finds a target and does not fall back to the button
    // itself.
    scale->tweenTarget = icon->transform();
    scale->pressed = {0.5f, 0.5f, 1};
    scale->Scale(scale->pressed);
    // The delay is cleared on the tween of the button's own object, at once and without a frame,
    // although the icon is what gets scaled.
    EXPECT_FLOAT_EQ(own->delay, 0);
    for (int i = 0; i < 7; ++i) Frame();
    EXPECT_EQ(icon->transform()->localScale(), Vector3(0.5f, 0.5f, 1));
    EXPECT_EQ(img->transform()->localScale(), Vector3(1, 1, 1));
}

}  // namespace
