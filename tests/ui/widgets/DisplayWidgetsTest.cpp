// The display widgets: the wall-clock label, the icon beside a label, the battery bar, the
// notification badge, the interval tween, visibility by a named query, the tween replay on show,
// the loading line, the fixed-size texture image, and their registration.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenSize.h"
#include "engine/ui/UIModule.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "ui/widgets/AnimationInterval.h"
#include "ui/widgets/BatteryIcon.h"
#include "ui/widgets/DisplayWidgets.h"
#include "ui/widgets/LoadingItem.h"
#include "ui/widgets/NotificationAlert.h"
#include "ui/widgets/RawImagePot.h"
#include "ui/widgets/ShowByFunc.h"
#include "ui/widgets/TextWithIcon.h"
#include "ui/widgets/TimeLabel.h"
#include "ui/widgets/TweenOnUIShow.h"

namespace {
using namespace engine;

// Each test gets its own world on a fixed 0.25 s step, so the tests count time in quarters: four
// steps make a second, and 120 steps make the battery's 30 seconds.
class DisplayWidgetsTest : public ::testing::Test {
protected:
    // The types are registered before the UI is installed in the world, and both happen before a
    // test creates its first object.
    void SetUp() override {
        RegisterDisplayWidgets();
        RegisterUITweenTypes();
        InstallUI(*tw.world);
    }
    testing_support::TestWorld tw{0.25};
};

// ---- TimeLabel ----

TEST(TimeLabel, ShowsTheLocalClockAtOnceAndEverySecond) {
    // 2026-01-01 23:59:30 UTC in a zone 8 hours ahead: 07:59 local.
    const int64_t start = 1767225600000LL + (23 * 3600 + 59 * 60 + 30) * 1000LL;
    // The zone offset is in seconds. 23:59:30 UTC plus 8 hours is 07:59:30 on the next day, so the
    // expected text also depends on wrapping past midnight.
    auto wall = std::make_unique<FakeWallClock>(start, 8 * 3600);
    // The world takes over the wall clock in the next line, so this raw pointer is kept to set the
    // time later. It may be used only while the world lives.
    FakeWallClock* clock = wall.get();
    World world(std::make_unique<ManualFrameClock>(0.25), std::move(wall), 1);
    RegisterDisplayWidgets();
    InstallUI(world);
    GameObject* go = CreateUIObject("clock");
    auto* text = go->AddComponent<Text>();
    go->AddComponent<TimeLabel>();
    // No frame has run yet, so this text can only come from the label being added and enabled, not
    // from its one-second refresh.
    EXPECT_EQ(text->text(), "07:59");
    // 31 seconds on, local time is 08:00:01. The refresh itself is paced by the frame clock, so
    // moving the wall clock alone changes nothing: two frames are 0.5 s, four are the full second.
    clock->Set(start + 31000);
    world.Frame();
    world.Frame();
    EXPECT_EQ(text->text(), "07:59");  // not yet a second
    world.Frame();
    world.Frame();
    EXPECT_EQ(text->text(), "08:00");
    // Disabled: no more updates until enabled again, which shows at once.
    go->GetComponent<TimeLabel>()->SetEnabled(false);
    // 95 seconds after the start it is 08:01:05 local. The eight frames that follow last 2 s, long
    // enough for two refreshes if the disabled label still ran.
    clock->Set(start + 95000);
    for (int i = 0; i < 8; ++i) world.Frame();
    EXPECT_EQ(text->text(), "08:00");
    go->GetComponent<TimeLabel>()->SetEnabled(true);
    // Again no frame lies between enabling and the check, so enabling must write the text itself
    // instead of waiting for the next second.
    EXPECT_EQ(text->text(), "08:01");
}

// The label looks for its Text while it is being added: the log line and the deactivation are both
// checked without a frame, and the error guard is therefore set up before AddComponent.
TEST_F(DisplayWidgetsTest, TimeLabelWithoutTextDeactivatesItsObject) {
    GameObject* go = CreateUIObject("clock");
    testing_support::ExpectErrors guard;
    go->AddComponent<TimeLabel>();
    EXPECT_TRUE(testing_support::LogContains("TimeLabel组件必须挂在在Text上"));
    EXPECT_FALSE(go->activeSelf());
}

// ---- TextWithIcon ----

TEST_F(DisplayWidgetsTest, TextWithIconSpacesByLengthAndFontSize) {
    // The expected places come from offset = length * fontSize / 2 + 10, with the text at offset /
    // 3 and the icon at -offset / 1.5. For two characters at size 25 that is 25 + 10 = 35.
    struct Case {
        const char* text;
        int fontSize;
        float textX, iconX;
    };
    const Case cases[] = {
        {"abc", 20, 40.0f / 3, -40.0f / 1.5f},   // 60 * 0.5 + 10 = 40
        {"abc", 21, 41.5f / 3, -41.5f / 1.5f},   // odd product: half units kept
        {"金币", 25, 35.0f / 3, -35.0f / 1.5f},  // two characters, not six bytes
        {"", 30, 10.0f / 3, -10.0f / 1.5f},
    };
    for (const Case& c : cases) {
        GameObject* root = CreateUIObject("price");
        GameObject* label = CreateUIObject("label", root->transform());
        GameObject* icon = CreateUIObject("icon", root->transform());
        auto* text = label->AddComponent<Text>();
        text->SetFontSize(c.fontSize);
        text->SetText(c.text);
        auto* twi = root->AddComponent<TextWithIcon>();
        twi->text = text;
        twi->icon = icon;
        // No text has length -1, so the first update counts as a change in every case, even for
        // the empty string, whose length is 0.
        twi->_lastLength = -1;
        tw.Step(2);  // fixed steps reach a component from the frame after its Start
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(label->transform()->localPosition().x, c.textX);
        EXPECT_FLOAT_EQ(icon->transform()->localPosition().x, c.iconX);
        EXPECT_EQ(twi->_lastLength, TextWithIcon::Utf16Length(c.text));
    }
}

// Placement is driven by a change of length, not of content. A position set from outside therefore
// survives until the text grows or shrinks.
TEST_F(DisplayWidgetsTest, TextWithIconMovesOnlyWhenTheLengthChanges) {
    GameObject* root = CreateUIObject("price");
    GameObject* label = CreateUIObject("label", root->transform());
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("12");
    auto* twi = root->AddComponent<TextWithIcon>();
    // The icon is left unset here, and the label must still be placed: two characters at size 20
    // give 20 + 10 = 30, a third of which is 10.
    twi->text = text;
    tw.Step(2);
    EXPECT_FLOAT_EQ(label->transform()->localPosition().x, 30.0f / 3);
    // 5 is a place the formula does not give for these texts, so it shows whether the component
    // has written the position again.
    label->transform()->SetLocalPosition({5, 0, 0});
    text->SetText("34");  // same length: left where it is
    tw.Step();
    EXPECT_FLOAT_EQ(label->transform()->localPosition().x, 5);
    text->SetText("345");
    tw.Step();
    EXPECT_FLOAT_EQ(label->transform()->localPosition().x, 40.0f / 3);
    EXPECT_EQ(TextWithIcon::Utf16Length("a\xF0\x9F\x98\x80"), 3);  // a surrogate pair counts two
}

// ---- BatteryIcon ----

class BatteryIconTest : public DisplayWidgetsTest {
protected:
    // The level source is static and the test's lambda captures the fixture. Clearing it here
    // keeps a later reader from calling into a fixture that no longer exists.
    void TearDown() override { BatteryIcon::SetLevelSource(nullptr); }
    // The lambda reads this field through the fixture, so a new value is seen at the icon's next
    // refresh without setting the source again.
    float level = 0.6f;
};

TEST_F(BatteryIconTest, FillsAtOnceAndEveryThirtySeconds) {
    BatteryIcon::SetLevelSource([this] { return level; });
    GameObject* go = CreateUIObject("battery");
    auto* bar = CreateUIObject("bar", go->transform())->AddComponent<Image>();
    // The object is switched off while the icon is added, so the icon wakes only after its slider
    // is set. Otherwise the immediate fill would have no bar to write to.
    go->SetActive(false);
    auto* icon = go->AddComponent<BatteryIcon>();
    icon->slider = bar;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.6f);
    level = 0.3f;
    tw.Step(119);  // 29.75 s
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.6f);
    // Step 120 completes 30 s. The level was lowered 119 steps ago, so the old fill up to here
    // shows that the source is not read in between.
    tw.Step(1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.3f);
    level = -1;  // unreadable: an empty bar
    tw.Step(120);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
    icon->SetEnabled(false);
    level = 1;
    // 240 steps are 60 s, two full intervals. A disabled icon must leave the bar at 0 although the
    // source now reports a full battery.
    tw.Step(240);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
}

// The reader turns a whole percentage into a fraction, 57 into 0.57, and answers -1 when it finds
// no usable number. The icon test above feeds the same -1 and expects an empty bar.
TEST(BatteryLevel, ReadsTheFirstBatteryOfThePowerSupplyFolder) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(testing::TempDir()) / "power_supply_test";
    // Leftovers of an earlier run are removed first, because an old BAT1/capacity file would make
    // the first check find a level.
    fs::remove_all(dir);
    fs::create_directories(dir / "AC");
    fs::create_directories(dir / "BAT1");
    // The temporary stream is destroyed at the end of the statement, which closes the file, so its
    // content is on disk before the reader opens it.
    std::ofstream(dir / "AC" / "capacity") << "100\n";
    // BAT1 exists but has no capacity file yet, and the 100 in the AC folder must not be taken for
    // a battery level.
    EXPECT_FLOAT_EQ(BatteryIcon::ReadSystemLevel(dir.c_str()), -1);
    std::ofstream(dir / "BAT1" / "capacity") << "57\n";
    EXPECT_FLOAT_EQ(BatteryIcon::ReadSystemLevel(dir.c_str()), 0.57f);
    std::ofstream(dir / "BAT1" / "capacity") << "junk\n";
    EXPECT_FLOAT_EQ(BatteryIcon::ReadSystemLevel(dir.c_str()), -1);
    EXPECT_FLOAT_EQ(BatteryIcon::ReadSystemLevel((dir / "missing").c_str()), -1);
    fs::remove_all(dir);
}

// ---- NotificationAlert ----

class VisibleAlert : public NotificationAlert {
public:
    // With this answer the badge is shown when the component starts, without a call to
    // OnAlertNotification. The base class query keeps it hidden.
    bool IsNotificationAlertVisible() override { return true; }
};

TEST_F(DisplayWidgetsTest, NotificationAlertShowsAnimatesAndHides) {
    auto controller = std::make_shared<AnimatorController>();
    // The controller has one state and no transitions. The flag is all that the alert needs, and
    // only the alert changes it in this test.
    controller->AddParameter("show", AnimatorParameterType::Bool);
    AnimatorState idle;
    idle.name = "idle";
    controller->SetDefaultState(controller->AddState(idle));

    GameObject* go = CreateUIObject("alert");
    GameObject* badge = CreateUIObject("badge", go->transform());
    auto* anim = go->AddComponent<Animator>();
    anim->SetController(controller);
    go->SetActive(false);
    auto* alert = go->AddComponent<NotificationAlert>();
    alert->notificationObj = badge;
    // One second is four steps: the flag must still be up after three and down after the fourth,
    // while the badge stays until it is hidden explicitly.
    alert->showAnimationTime = 1;
    go->SetActive(true);
    tw.Step();
    // The test never assigns the animator, so the alert must have found the one on its own object.
    EXPECT_EQ(alert->anim.get(), anim);
    EXPECT_FALSE(badge->activeSelf());  // the base query says no

    alert->OnAlertNotification();
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_TRUE(anim->GetBool("show"));
    tw.Step(3);
    EXPECT_TRUE(anim->GetBool("show"));
    tw.Step(1);
    EXPECT_FALSE(anim->GetBool("show"));
    EXPECT_TRUE(badge->activeSelf());
    alert->OnHideNotification();
    EXPECT_FALSE(badge->activeSelf());

    // A disabled animator keeps its flag.
    alert->OnAlertNotification();
    // The animator is switched off after the flag went up. The four steps that cleared it before
    // now leave it set.
    anim->SetEnabled(false);
    tw.Step(4);
    EXPECT_TRUE(anim->GetBool("show"));

    GameObject* other = CreateUIObject("other");
    GameObject* otherBadge = CreateUIObject("badge", other->transform());
    // The badge starts hidden, so finding it active after one step proves that the overridden
    // query switched it on.
    otherBadge->SetActive(false);
    other->SetActive(false);
    auto* visible = other->AddComponent<VisibleAlert>();
    visible->notificationObj = otherBadge;
    other->SetActive(true);
    tw.Step();
    EXPECT_TRUE(otherBadge->activeSelf());
}

// ---- AnimationInterval ----

TEST_F(DisplayWidgetsTest, AnimationIntervalWaitsPlaysAndResets) {
    GameObject* go = CreateUIObject("wobble");
    // The wait and show times and the tween's settings must be in place before the interval
    // component wakes, so the object stays inactive until they are set.
    go->SetActive(false);
    auto* tween = go->AddComponent<TweenScale>();
    tween->from = {1, 1, 1};
    tween->to = {2, 2, 2};
    tween->duration = 0.5f;
    tween->style = UITweener::Style::PingPong;
    auto* interval = go->AddComponent<AnimationInterval>();
    interval->waitTime = 1;
    interval->showTime = 0.5f;
    go->SetActive(true);
    tw.Step();  // Start: the tween is switched off
    // The interval takes control of the tween at its Start and keeps it off during the first wait,
    // although the tween was added enabled.
    EXPECT_FALSE(tween->enabled());
    // One sample follows each step. The wait is 4 steps and the play time 2, so the tween goes on
    // at step 4, off at 6, on at 10 and off at 12.
    std::vector<int> enabled;
    for (int i = 0; i < 12; ++i) {
        tw.Step();
        enabled.push_back(tween->enabled());
    }
    // On for half a second after every second's wait; reset to its start when switched off.
    EXPECT_EQ(enabled, (std::vector<int>{0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0}));
    // The last sample falls on the step that switched the tween off, so the scale must be back at
    // its start, not at the value the tween had reached.
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(DisplayWidgetsTest, AnimationIntervalWithoutATweenerDoesNothing) {
    GameObject* go = CreateUIObject("plain");
    auto* interval = go->AddComponent<AnimationInterval>();
    tw.Step(8);
    EXPECT_FALSE(interval->_tweener);
}

// ---- ShowByFunc ----

class RewardState : public MonoBehaviour {
public:
    bool ready = false;
    int touched = 0;
    bool HasReward() const { return ready; }
    // It returns nothing, so it serves as the method that is found by name but gives no answer.
    // The counter shows that it was really called.
    void Touch() { ++touched; }
};

class ShowByFuncTest : public DisplayWidgetsTest {
protected:
    // The base set-up comes first because the controller object needs a world. HasReward is
    // registered as a query and Touch as a plain method, so the tests can ask for a name of either
    // kind.
    void SetUp() override {
        DisplayWidgetsTest::SetUp();
        TypeRegistry::Get().Class<RewardState>("RewardState").Base<MonoBehaviour>().Method("Touch", &RewardState::Touch);
        UI::ShowByFunc::RegisterQuery<RewardState>("HasReward", &RewardState::HasReward);
        state = GameObject::Create("controller")->AddComponent<RewardState>();
    }
    // A ShowByFunc whose fields are set before it wakes, as a template would.
    UI::ShowByFunc* Make(GameObject* go, const char* func, bool show, std::vector<GameObject*> targets = {}) {
        go->SetActive(false);
        auto* s = go->AddComponent<UI::ShowByFunc>();
        s->InvokeTarget = state;
        s->FuncName = func;
        s->Show = show;
        // An empty list is passed on as it is and makes the component show or hide its own object.
        for (GameObject* t : targets) s->Targets.push_back(t);
        go->SetActive(true);
        return s;
    }
    RewardState* state = nullptr;
};

TEST_F(ShowByFuncTest, VisibleExactlyWhenTheQueryEqualsShow) {
    // The rule behind the table is visible = (result == show), and the four rows are all the
    // combinations.
    struct Case {
        bool result, show, visible;
    };
    const Case cases[] = {{true, true, true}, {false, true, false}, {false, false, true}, {true, false, false}};
    for (const Case& c : cases) {
        state->ready = c.result;
        GameObject* a = CreateUIObject("a");
        GameObject* b = CreateUIObject("b");
        // One target starts in the opposite state, so the component has to change it. The other
        // starts active, so over the four cases both switching and keeping are covered.
        a->SetActive(!c.visible);
        GameObject* holder = CreateUIObject("holder");
        Make(holder, "HasReward", c.show, {a, b});
        EXPECT_EQ(a->activeSelf(), c.visible);
        EXPECT_EQ(b->activeSelf(), c.visible);
        EXPECT_TRUE(holder->activeSelf());  // with targets its own object is left alone

        GameObject* self = CreateUIObject("self");
        Make(self, "HasReward", c.show);
        // The query is asked while the object is being activated, so without targets the object
        // may switch itself off again before SetActive returns.
        EXPECT_EQ(self->activeSelf(), c.visible);
    }
}

TEST_F(ShowByFuncTest, UnknownAndNonBoolQueriesLog) {
    testing_support::ExpectErrors guard;
    GameObject* go = CreateUIObject("x");
    Make(go, "Missing", true);
    EXPECT_TRUE(testing_support::LogContains("ShowByFunc: RewardState.Missing not found!"));
    EXPECT_TRUE(go->activeSelf());
    Make(CreateUIObject("y"), "Touch", true);
    // The method has to be run before its missing answer can be noticed, so it is called exactly
    // once and then reported.
    EXPECT_EQ(state->touched, 1);
    EXPECT_TRUE(testing_support::LogContains("ShowByFunc: RewardState.Touch should return bool!"));
    // No target or no name: nothing is asked.
    GameObject* z = CreateUIObject("z");
    z->SetActive(false);
    // Only the name is set. Without an object to ask, the component leaves its own object active.
    z->AddComponent<UI::ShowByFunc>()->FuncName = "HasReward";
    z->SetActive(true);
    EXPECT_TRUE(z->activeSelf());
}

// ---- TweenOnUIShow ----

TEST_F(DisplayWidgetsTest, TweenOnUIShowReplaysEveryTweenFromItsStart) {
    GameObject* go = CreateUIObject("dialog");
    // The scale tween starts from the object's present scale of 1, which is the value the replay
    // must return to.
    auto* scale = TweenScale::Begin(go, 0.5f, {2, 2, 2});
    auto* alpha = go->AddComponent<TweenAlpha>();
    alpha->from = 0;
    alpha->to = 1;
    alpha->duration = 1;
    auto* show = go->AddComponent<UI::TweenOnUIShow>();
    // Six steps are 1.5 s, past the ends of both tweens at 0.5 s and 1 s, so the replay starts
    // from finished tweens.
    tw.Step(6);
    EXPECT_FALSE(scale->enabled());
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
    // Turning one tween round shows that the replay also restores the forward direction instead of
    // only restarting.
    alpha->PlayReverse();
    show->OnUIShow({});
    EXPECT_TRUE(scale->enabled());
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(scale->direction(), 1);
    EXPECT_EQ(alpha->direction(), 1);
    // One step is 0.25 s of the 0.5 s tween, halfway from 1 to 2. The reset itself was visible
    // before any step.
    tw.Step(1);
    EXPECT_EQ(go->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f));
}

// ---- LoadingItem, RawImagePot ----

TEST_F(DisplayWidgetsTest, LoadingItemHidesWithoutTextAndShowsAgain) {
    GameObject* go = CreateUIObject("loading");
    auto* item = go->AddComponent<UI::LoadingItem>();
    item->Text = go->AddComponent<Text>();
    item->SetText("");
    EXPECT_FALSE(go->activeSelf());
    // The item's object is inactive at this point, so showing it again cannot depend on its
    // updates. The call itself must activate it.
    item->SetText("正在加载");
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(item->Text->text(), "正在加载");
}

TEST_F(DisplayWidgetsTest, RawImagePotCollapsesItsAnchorsAndTakesItsSize) {
    GameObject* parent = CreateUIObject("frame");
    static_cast<RectTransform*>(parent->transform())->SetSizeDelta({400, 400});
    GameObject* go = CreateUIObject("picture", parent->transform());
    auto* rt = static_cast<RectTransform*>(go->transform());
    // These anchors span 0.6 of the 400 unit parent, 240 units each way. While they are apart that
    // span is part of the size, so the maximum must be moved onto the minimum before 64 x 32 can
    // be the exact size.
    rt->SetAnchors({0.2f, 0.3f}, {0.8f, 0.9f});
    auto* pot = go->AddComponent<RawImagePot>();
    pot->OriginSize = {64, 32};
    pot->SetOriginSize();
    EXPECT_EQ(rt->anchorMax(), Vector2(0.2f, 0.3f));
    EXPECT_EQ(rt->anchorMin(), Vector2(0.2f, 0.3f));
    EXPECT_FLOAT_EQ(rt->rect().width, 64);
    EXPECT_FLOAT_EQ(rt->rect().height, 32);
}

TEST_F(DisplayWidgetsTest, RegisteredByName) {
    for (const char* name : {"TimerText", "TimeLabel", "TextWithIcon", "BatteryIcon", "NotificationAlert",
                             "AnimationInterval", "ShowByFunc", "TweenOnUIShow", "LoadingItem", "RawImagePot"}) {
        const TypeInfo* type = TypeRegistry::Get().Find(name);
        // This check ends the test on a missing name, before the pointer is used. The two lookups
        // after the loop rely on it, since both of their names are in the list.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->factory) << name;
    }
    EXPECT_NE(TypeRegistry::Get().Find("RawImagePot")->FindField("OriginSize"), nullptr);
    EXPECT_NE(TypeRegistry::Get().Find("TimerText")->FindMethod("Run"), nullptr);
}

}  // namespace
