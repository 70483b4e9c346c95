// Button clicks through the event system with a scripted pointer (one Press/Move/Release per frame),
// and the Selectable transitions the button shows.
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/ControlsTestSupport.h"

namespace {
using controls_test::ColorNear;
using controls_test::Screen;
using engine::Button;
using engine::Color;
using engine::Selectable;
using engine::Vector2;

class ButtonTest : public controls_test::ControlsTest {
protected:
    // The base set-up comes first because MakeButton hangs the button under root.
    void SetUp() override {
        ControlsTest::SetUp();
        MakeButton();
    }
    // The counting listener is added here, ahead of those a test adds, so a click is counted
    // before a test's own listener destroys or deactivates the button.
    void MakeButton() {
        image = Img(root, "Button", {0, 0}, {200, 100});  // screen x 440..640, y 910..1010
        button = image->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    // Throws the canvas away and starts again with a fresh one (the event system stays).
    void Restart() {
        // The pointer leaves while the old button still exists. The flush then removes the old
        // canvas before the new one is made, so two buttons never lie at the same place.
        Move(outside);
        engine::Destroy(root);
        world().FlushDestroyed();
        root = MakeCanvas(false);
        MakeButton();
        clicks = 0;
    }
    void Click(Vector2 at) {
        Press(at);
        Release(at);
    }
    engine::Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    const Vector2 inside = Screen(0, 0);
    const Vector2 outside = Screen(400, -600);
};

TEST_F(ButtonTest, ClickFiresOncePerReleaseOverTheButton) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::function<void()> pointer;
        int clicks;
    } cases[] = {
        {"press and release inside", nullptr, [this] { Click(inside); }, 1},
        {"two taps", nullptr, [this] { Click(inside); Move(outside); Click(inside); }, 2},
        {"released outside", nullptr,
         [this] { Press(inside); Move(outside); Release(outside); }, 0},
        {"pressed outside, released inside", nullptr,
         [this] { Press(outside); Move(inside); Release(inside); }, 0},
        {"out and back in before the release", nullptr,
         [this] { Press(inside); Move(outside); Move(inside); Release(inside); }, 1},
        {"not interactable", [this] { button->SetInteractable(false); },
         [this] { Click(inside); }, 0},
        {"canvas group not interactable",
         [this] { root->AddComponent<engine::CanvasGroup>()->SetInteractable(false); },
         [this] { Click(inside); }, 0},
        {"button component disabled", [this] { button->SetEnabled(false); },
         [this] { Click(inside); }, 0},
    };
    // The lambdas read button and root through this when they run, not when the table is built.
    // Setup therefore has to follow Restart, or it would change the button about to be thrown
    // away.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        if (c.setup) c.setup();
        c.pointer();
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ButtonTest, AGroupThatStopsInteractionGreysTheButtonUntilItAllowsItAgain) {
    // The group sits on the canvas root, above the button, whose own interactable flag is never
    // touched. The button must go to Disabled at once, with no frame in between.
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    Click(inside);
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    EXPECT_TRUE(button->IsInteractable());
    Move(outside);
    Click(inside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DestroyedByItsOwnListenerIsSafeAndLaterListenersStillRun) {
    int after = 0;
    button->onClick.AddListener([this] { engine::Destroy(button->gameObject()); });
    button->onClick.AddListener([&after] { ++after; });
    // The raw button pointer may not be used once the object is gone. The Ref turns false instead,
    // which shows that the destruction took place by the end of the click.
    engine::Ref<Button> ref = button;
    Click(inside);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(ref);
    Step(2);
    Click(inside);  // nothing there any more
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DeactivatedByItsOwnListenerComesBackInItsPlainState) {
    // A fade of 0 applies each tint at once, so the colours can be checked without stepping
    // frames.
    button->SetColors([] {
        Selectable::ColorBlock b;
        b.fadeDuration = 0;
        return b;
    }());
    image->SetColor(Color::red());
    // The button is switched off in the middle of its own click, when its pressed look may still
    // be showing.
    button->onClick.AddListener([this] { button->gameObject()->SetActive(false); });
    Click(inside);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_TRUE(ColorNear(image->color(), Color::red())) << "the tint is taken off when disabled";
    button->gameObject()->SetActive(true);
    Move(outside);
    // Still the selected object (as a press left it), but no longer pressed.
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
    EXPECT_FALSE(button->IsPressed());
    // The second click proves that the button works again. Its listener deactivates it once more,
    // but the counter has run by then.
    Click(inside);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ColourTintFadesBetweenStatesOverTheBaseColour) {
    Selectable::ColorBlock b;
    b.highlightedColor = {0.8f, 0.8f, 0.8f, 1};
    b.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    b.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
    b.fadeDuration = 0.1f;  // six frames of 1/60 s
    button->SetColors(b);
    const Color base{1, 0.5f, 0, 1};
    image->SetColor(base);

    Move(inside);
    // Eight frames outlast the six of the fade. The tint multiplies the base: (1, 0.5, 0) times
    // 0.8 gives (0.8, 0.4, 0).
    Step(8);
    EXPECT_TRUE(ColorNear(image->color(), base * Color{0.8f, 0.8f, 0.8f, 1}));
    Press(inside);
    // The sample is taken inside the six-frame fade from 0.8 to 0.5. The base has red 1, so mid.r
    // is the tint itself, and the 0.01 margins keep both ends out.
    Step(2);
    const Color mid = image->color();
    EXPECT_LT(mid.r, 0.8f - 0.01f) << "on its way down";
    EXPECT_GT(mid.r, 0.5f + 0.01f) << "not there yet";
    Step(6);
    EXPECT_TRUE(ColorNear(image->color(), base * Color{0.5f, 0.5f, 0.5f, 1}));
    Release(inside);
    button->SetInteractable(false);
    Step(8);
    EXPECT_TRUE(ColorNear(image->color(), base * b.disabledColor));

    // A colour set by other code becomes the new base.
    button->SetInteractable(true);
    Move(outside);
    Step(8);
    EXPECT_TRUE(ColorNear(image->color(), base));
    // The colour is set while the button shows its plain base. The highlight then has to multiply
    // the new green, giving 0.8 in that channel and nothing left of the old base.
    image->SetColor(Color::green());
    Move(inside);
    Step(8);
    EXPECT_TRUE(ColorNear(image->color(), Color{0, 0.8f, 0, 1}));
}

TEST_F(ButtonTest, ScaleTransitionShrinksWhilePressed) {
    button->SetTransition(Selectable::Transition::Scale);
    Selectable::ScaleBlock s;
    s.pressedScale = 0.8f;
    // With no duration the scale is reached in the frame of the press and is back at 1 in the
    // frame of the release, so neither check needs extra steps.
    s.duration = 0;
    button->SetScales(s);
    Press(inside);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 0.8f);
    Release(inside);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
