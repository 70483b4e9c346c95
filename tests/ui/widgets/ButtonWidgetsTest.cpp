// Buttons, toggles, tabs and counters: each driven by scripted clicks through its template bindings
// or by direct calls, with the edge cases as tables; the balance labels against the player record,
// the game-wide coin event and the diamond callback.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateValidator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "data/economy/Utils.h"
#include "data/record/GameData.h"
#include "data/events/CurrencyController.h"
#include "data/events/EventManager.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/data/record/RecordTestSupport.h"
#include "tests/support/LogCapture.h"
#include "ui/widgets/ButtonShake.h"
#include "ui/widgets/AutoAudioBtn.h"
#include "ui/widgets/ButtonSound.h"
#include "ui/widgets/ButtonWidgets.h"
#include "ui/widgets/CButton.h"
#include "ui/widgets/CExtension.h"
#include "ui/widgets/CProgress.h"
#include "ui/widgets/CTextNumber.h"
#include "ui/widgets/CurrencyCoin.h"
#include "ui/widgets/CurrencyRuby.h"
#include "ui/widgets/MyButton.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/TabBehaviour.h"
#include "ui/widgets/TabBtn.h"
#include "ui/widgets/ToggleButton.h"
#include "ui/widgets/UpDownNumber.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Base for the widget tests: a canvas under which each test builds its objects, and a counter in
// place of the button sound, so a test can tell how often a click was heard.
class ButtonWidgetsTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources"});
        RegisterButtonWidgets();
        root = MakeCanvas();
        // SetPlayer returns the player it replaces, which is kept for TearDown.
        oldSound = ButtonSound::SetPlayer([this] { ++sounds; });
    }
    void TearDown() override {
        // The counting player captures this fixture, so it has to be taken out before the fixture
        // is gone, or a later click would write to a dead counter.
        ButtonSound::SetPlayer(oldSound);
        UITest::TearDown();
    }
    // Takes offsets from the middle of the screen, the same way the test objects are placed: (0,
    // 0) becomes (540, 960), the centre of a 1080 by 1920 screen.
    static Vector2 Screen(float x, float y) { return {540 + x, 960 + y}; }
    // Press and release at one point make a click; tests that need a drag off the object call the
    // two apart.
    void Click(Vector2 p) {
        Press(p);
        Release(p);
    }
    // The pixels do not matter: the tests tell sprites apart by the name given here.
    engine::SpritePtr MakeSprite(const char* name) {
        const uint8_t px[4] = {255, 255, 255, 255};
        auto s = engine::Sprite::Create(device.CreateTexture(1, 1, px, engine::FilterMode::Point), {0, 0, 1, 1});
        s->SetName(name);
        return s;
    }
    // A template built from JSON text under the canvas.
    GameObject* Build(const std::string& json) {
        auto doc = engine::json::Parse(json);
        EXPECT_TRUE(doc.has_value());
        auto tpl = engine::Template::FromJson(*doc, "test");
        // The JSON is also run through the template validator, so a literal that it rejects fails
        // the test even if it can be instantiated.
        EXPECT_TRUE(engine::ValidateTemplateJson(*doc, "test").empty());
        return engine::Instantiate(*tpl, root->transform());
    }
    GameObject* root = nullptr;
    int sounds = 0;
    ButtonSound::Player oldSound;
    engine::NullRenderDevice device;
};

// ---- AutoAudioBtn ----

TEST_F(ButtonWidgetsTest, AnAutoAudioObjectClicksOnlyWhenItIsClicked) {
    engine::Image* img = Img(root, "Plain", {0, 0}, {100, 100});
    img->gameObject()->AddComponent<AutoAudioBtn>();
    // A step after adding the component lets its start run before the first click.
    Step();
    Click(Screen(0, 0));
    EXPECT_EQ(sounds, 1);
    Click(Screen(300, 300));  // beside it
    Press(Screen(0, 0));
    Release(Screen(300, 0));  // pressed on it, released elsewhere: no click
    EXPECT_EQ(sounds, 1);
}

// ---- MyButton, TButton ----

TEST_F(ButtonWidgetsTest, TwoStateButtonFlipsItsImageOnEachClickWithTheSound) {
    engine::Image* img = Img(root, "Music", {0, 0}, {100, 100});
    img->gameObject()->AddComponent<engine::Button>();
    auto* t = img->gameObject()->AddComponent<TButton>();
    t->on = MakeSprite("on");
    t->off = MakeSprite("off");
    Step();  // Start: the click listener
    EXPECT_EQ(t->_button.get(), img->gameObject()->GetComponent<engine::Button>());
    // The button begins in the off state, so the first click turns it on and the even rounds
    // expect on.
    const char* expect[] = {"on", "off", "on"};
    for (int i = 0; i < 3; ++i) {
        Click(Screen(0, 0));
        EXPECT_EQ(sounds, i + 1);
        EXPECT_EQ(t->IsOn(), i % 2 == 0);
        ASSERT_NE(img->sprite(), nullptr);
        EXPECT_EQ(img->sprite()->name(), expect[i]);
    }
    t->SetIsOn(false);
    EXPECT_EQ(img->sprite()->name(), "off");
    EXPECT_EQ(sounds, 3) << "setting the state plays nothing";

    // A plain MyButton on an object without a button does nothing and fails nothing.
    GameObject* bare = engine::CreateUIObject("Bare", root->transform());
    bare->AddComponent<MyButton>();
    Step();
    EXPECT_EQ(sounds, 3);
}

// ---- CButton ----

TEST_F(ButtonWidgetsTest, ActiveAndInactiveLooks) {
    // The label starts blue, a colour that no row sets, so a row expecting start proves that the
    // text was left untouched.
    const Color red{1, 0, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1}, none{0, 0, 0, 0}, start{0, 0, 1, 1};
    struct Case {
        Color activeColor, inactiveColor;
        bool active;
        Color expectText;
        const char* expectSprite;
    } cases[] = {
        {red, grey, true, red, "a0"},
        {red, grey, false, grey, "i0"},
        {none, grey, false, start, "i0"},  // a transparent colour leaves the text alone
        {red, none, true, start, "a0"},
    };
    for (const Case& c : cases) {
        engine::Image* img = Img(root, "Buy", {0, 0}, {100, 100});
        auto* button = img->gameObject()->AddComponent<engine::Button>();
        GameObject* label = engine::CreateUIObject("Label", img->transform());
        auto* text = label->AddComponent<engine::Text>();
        text->SetColor(start);
        auto* cb = img->gameObject()->AddComponent<CButton>();
        cb->images = {img};
        cb->activeSprites = {MakeSprite("a0")};
        cb->inactiveSprites = {MakeSprite("i0")};
        cb->activeTextColor = c.activeColor;
        cb->inActiveTextColor = c.inactiveColor;
        cb->button = button;
        // The label is given as an object, and the text on it is what gets coloured and written.
        cb->buttonText = label;
        cb->SetActiveSprite(c.active);
        EXPECT_EQ(cb->IsActive(), c.active);
        // The state does more than change looks: an inactive button also stops taking clicks.
        EXPECT_EQ(button->interactable(), c.active);
        EXPECT_EQ(text->color(), c.expectText);
        EXPECT_EQ(img->sprite()->name(), c.expectSprite);
        cb->SetText("Buy");
        EXPECT_EQ(text->text(), "Buy");
        // The buttons of all rows share one place, so each is removed before the next is made.
        engine::Destroy(img->gameObject());
    }
}

TEST_F(ButtonWidgetsTest, ShorterSpriteArraysAreLoggedNotRead) {
    engine::Image* a = Img(root, "A", {0, 0}, {10, 10});
    engine::Image* b = Img(root, "B", {0, 0}, {10, 10});
    auto* cb = a->gameObject()->AddComponent<CButton>();
    cb->images = {a, b};
    cb->activeSprites = {MakeSprite("a0")};
    testing_support::ExpectErrors guard;
    // The call also has to cope with no button and no label, since neither is set here. The first
    // image gets its sprite, and the second, which has no partner in the array, is logged and
    // keeps what it had.
    cb->SetActiveSprite(true);
    EXPECT_TRUE(testing_support::LogContains("2 images but 1 active sprites"));
    EXPECT_EQ(a->sprite()->name(), "a0");
    EXPECT_EQ(b->sprite(), nullptr);
}

// ---- CExtension ----

TEST_F(ButtonWidgetsTest, TextSetters) {
    // Only minutes and seconds are shown and whole hours drop out: 3725 s is 1 h 2 min 5 s and
    // reads 02:05, and 3600 reads 00:00. Parts of a second are cut, not rounded, so 61.9 reads
    // 01:01.
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{3725, "Left 02:05"}, {59, "Left 00:59"}, {0, "Left 00:00"}, {61.9, "Left 01:01"}, {3600, "Left 00:00"}};
    GameObject* go = engine::CreateUIObject("T", root->transform());
    auto* text = go->AddComponent<engine::Text>();
    for (const Case& c : cases) {
        CExtension::SetTimeText(text, "Left ", c.seconds);
        EXPECT_EQ(text->text(), c.text) << c.seconds;
    }
    CExtension::SetText(go, "on the object");
    EXPECT_EQ(text->text(), "on the object");
    CExtension::SetText(text, "direct");
    EXPECT_EQ(text->text(), "direct");
    CExtension::SetText(engine::CreateUIObject("NoText", root->transform()), "x");  // nothing to set
    // The cast picks the overload that takes an object, as a plain nullptr would fit the one for a
    // text as well. A null object is ignored.
    CExtension::SetText(static_cast<GameObject*>(nullptr), "x");
}

// ---- ToggleButton ----

TEST_F(ButtonWidgetsTest, ToggleButtonShowsOneOfItsTwoButtons) {
    GameObject* go = engine::CreateUIObject("Switch", root->transform());
    auto* onB = engine::CreateUIObject("On", go->transform())->AddComponent<engine::Button>();
    auto* offB = engine::CreateUIObject("Off", go->transform())->AddComponent<engine::Button>();
    auto* tb = go->AddComponent<ToggleButton>();
    tb->on = onB;
    tb->off = offB;
    // The rows share one button and run in order, each starting from the state the last one left:
    // off at first, on, off again, then set on. The actions are lambdas without captures, so they
    // fit a plain function pointer.
    struct Case {
        void (*act)(ToggleButton*);
        bool isOn;
    } cases[] = {{[](ToggleButton* t) { t->UpdateButtons(); }, false},
                 {[](ToggleButton* t) { t->Toggle(); }, true},
                 {[](ToggleButton* t) { t->Toggle(); }, false},
                 {[](ToggleButton* t) { t->SetIsOn(true); }, true}};
    for (const Case& c : cases) {
        c.act(tb);
        EXPECT_EQ(tb->IsOn(), c.isOn);
        // The two buttons are checked in every row, since exactly one of them may be visible at a
        // time.
        EXPECT_EQ(onB->gameObject()->activeSelf(), c.isOn);
        EXPECT_EQ(offB->gameObject()->activeSelf(), !c.isOn);
    }
}

// ---- RadioGroup ----

TEST_F(ButtonWidgetsTest, RadioGroupStartsFromTheStoredChoiceAndStoresOnlyOnSave) {
    // Each call makes a new group under the same key, which stands for closing the screen and
    // opening it again: only what was stored can carry over.
    auto make = [this] {
        GameObject* go = engine::CreateUIObject("Radio", root->transform());
        auto* r = go->AddComponent<RadioGroup>();
        r->preferenceKey = "radio_test";
        for (int i = 0; i < 3; ++i) r->highlights.emplace_back(Img(go, "H", {0, 0}, {10, 10}));
        return r;
    };
    // Reads the visible highlights back as flags, so one comparison checks both that the chosen
    // one is on and that the others are off.
    auto shown = [](RadioGroup* r) {
        std::vector<bool> out;
        for (auto& h : r->highlights) out.push_back(h->gameObject()->activeSelf());
        return out;
    };
    RadioGroup* first = make();
    Step();
    EXPECT_EQ(first->GetSelectedIndex(), 0) << "nothing stored";
    EXPECT_EQ(shown(first), (std::vector<bool>{true, false, false}));
    first->OnItemClick(2);
    EXPECT_EQ(shown(first), (std::vector<bool>{false, false, true}));
    // The fallback of -1 cannot be a choice, so getting it back means that the key is absent; a
    // fallback of 0 would look like the first item.
    EXPECT_EQ(QuibPlugin::PlayerPrefsAES::GetInt("radio_test", -1), -1) << "a click stores nothing";

    RadioGroup* reopened = make();
    Step();
    EXPECT_EQ(reopened->GetSelectedIndex(), 0) << "closed without saving";
    // The save comes from the first group, which still holds 2 although the reopened one has
    // already started at 0.
    first->SaveChanged();
    EXPECT_EQ(QuibPlugin::PlayerPrefsAES::GetInt("radio_test", -1), 2);
    RadioGroup* third = make();
    Step();
    EXPECT_EQ(third->GetSelectedIndex(), 2);
    EXPECT_EQ(shown(third), (std::vector<bool>{false, false, true}));
    // The encrypted store keeps the value under a derived name, so that name is the one to delete.
    // Left in place, the stored 2 would break the first check on a repeated run.
    engine::PlayerPrefs::DeleteKey(QuibPlugin::PlayerPrefsAES::StoredName("radio_test"));
}

// ---- TabBehaviour ----

class RecordingTabs : public TabBehaviour {
public:
    // Notes the index and then calls the base, so the tabs still switch as usual and the log shows
    // which calls were made and in what order.
    void TabVisible(int32_t i) override {
        log.push_back("v" + std::to_string(i));
        TabBehaviour::TabVisible(i);
    }
    std::vector<std::string> log;
};

TEST_F(ButtonWidgetsTest, SpriteTabsStartOnTheActiveContentAndSwitchWithTheSound) {
    GameObject* go = engine::CreateUIObject("Tabs", root->transform());
    auto* tabs = go->AddComponent<RecordingTabs>();
    tabs->selectedSprite = MakeSprite("sel");
    tabs->unselectedSprite = MakeSprite("unsel");
    // Despite its name, this is the colour the labels of the tabs that are not selected get; the
    // selected label turns white.
    tabs->selectColor = {0.3f, 0.3f, 0.3f, 1};
    std::vector<engine::Image*> images;
    std::vector<engine::Text*> labels;
    for (int i = 0; i < 3; ++i) {
        engine::Image* b = Img(go, "Button", {0, 0}, {10, 10});
        labels.push_back(engine::CreateUIObject("Label", b->transform())->AddComponent<engine::Text>());
        images.push_back(b);
        tabs->tabButtons.emplace_back(b->gameObject());
        GameObject* content = engine::CreateUIObject("Content", go->transform());
        // Only the middle page is active, and start must take its index from that and not assume
        // 0.
        content->SetActive(i == 1);
        tabs->tabContents.emplace_back(content);
    }
    Step();
    EXPECT_EQ(tabs->GetCurrentTabIndex(), 1);
    EXPECT_TRUE(tabs->log.empty()) << "start changes nothing";
    // Start reads the state without applying it, so the buttons have no sprite until the first
    // switch.
    EXPECT_EQ(images[0]->sprite(), nullptr);

    tabs->SetCurrentTab(2);
    EXPECT_EQ(sounds, 1);
    // A switch visits every tab in index order, not just the chosen one, because the others have
    // to be hidden and given the unselected look.
    EXPECT_EQ(tabs->log, (std::vector<std::string>{"v0", "v1", "v2"}));
    EXPECT_EQ(tabs->GetCurrentTabIndex(), 2);
    for (int i = 0; i < 3; ++i) {
        const bool sel = i == 2;
        EXPECT_EQ(tabs->tabContents[i]->activeSelf(), sel) << i;
        EXPECT_EQ(images[i]->sprite()->name(), sel ? "sel" : "unsel") << i;
        EXPECT_EQ(labels[i]->color(), sel ? Color::white() : tabs->selectColor) << i;
    }
    // Called directly, this makes the same switch without the sound.
    tabs->TabChanged(0);
    EXPECT_EQ(sounds, 1) << "only SetCurrentTab plays the sound";
    EXPECT_TRUE(tabs->tabContents[0]->activeSelf());
}

// ---- TabBtn ----

TEST_F(ButtonWidgetsTest, ToggleTabsAreExclusiveAmongSiblingsWithoutReToggling) {
    // Paths in the template count from its root: the empty group is the bar itself, which carries
    // the ToggleGroup, and T0/On is a child of the first tab. Both toggles pass their changes to
    // OnToggleOn, so a change of one toggle by the group comes back into the tabs as a call.
    GameObject* bar = Build(R"({"template": {"name": "Bar",
      "components": [{"type": "RectTransform", "sizeDelta": [300, 100]}, {"type": "ToggleGroup"}],
      "children": [
        {"name": "T0", "components": [{"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [-100, 0]},
          {"type": "Image"}, {"type": "Toggle", "group": "", "isOn": true, "onValueChanged": [{"target": "T0", "type": "TabBtn", "method": "OnToggleOn"}]},
          {"type": "TabBtn", "activeNode": "T0/On", "disactiveNode": "T0/Off", "contents": ["Page0"], "customArg": "planes"}],
         "children": [{"name": "On"}, {"name": "Off"}]},
        {"name": "T1", "components": [{"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [0, 0]},
          {"type": "Image"}, {"type": "Toggle", "group": "", "onValueChanged": [{"target": "T1", "type": "TabBtn", "method": "OnToggleOn"}]},
          {"type": "TabBtn", "activeNode": "T1/On", "disactiveNode": "T1/Off", "contents": ["Page1"], "customArg": "buffs"}],
         "children": [{"name": "On"}, {"name": "Off"}]},
        {"name": "Page0"}, {"name": "Page1"}]}})");
    ASSERT_NE(bar, nullptr);
    auto tab = [&](const char* n) { return bar->transform()->Find(n)->gameObject()->GetComponent<UI::TabBtn>(); };
    UI::TabBtn* t0 = tab("T0");
    UI::TabBtn* t1 = tab("T1");
    std::vector<std::string> events;
    // Both tabs write to one list, so it shows the order between them as well as the calls. The
    // custom argument tells them apart.
    for (UI::TabBtn* t : {t0, t1})
        t->onActiveChange.AddListener([&](bool a, std::string arg) { events.push_back(arg + (a ? "+" : "-")); });
    Step();
    t0->HandleData(true);
    // The sibling is told to go off before the tab itself goes on, so listeners do not see two
    // active tabs at once.
    EXPECT_EQ(events, (std::vector<std::string>{"buffs-", "planes+"}));
    events.clear();

    // A click on T1: its toggle goes on, the group turns T0's off (which does nothing), T1 takes over.
    Click(Screen(0, 0));
    // Exactly one pair: the group switching T0's toggle off calls back with false, and if that
    // acted too, planes- would be listed twice.
    EXPECT_EQ(events, (std::vector<std::string>{"planes-", "buffs+"}));
    EXPECT_TRUE(t1->isActived);
    EXPECT_FALSE(t0->isActived);
    EXPECT_TRUE(bar->transform()->Find("T1/On")->gameObject()->activeSelf());
    EXPECT_FALSE(bar->transform()->Find("T1/Off")->gameObject()->activeSelf());
    EXPECT_FALSE(bar->transform()->Find("T0/On")->gameObject()->activeSelf());
    EXPECT_TRUE(bar->transform()->Find("Page1")->gameObject()->activeSelf());
    EXPECT_FALSE(bar->transform()->Find("Page0")->gameObject()->activeSelf());
    // The toggles have to agree with the tabs, or the next click would start from the wrong state.
    EXPECT_FALSE(t0->_toggle->isOn());
    EXPECT_TRUE(t1->_toggle->isOn());

    // Already active: nothing further.
    events.clear();
    t1->SetActive(true);
    t1->OnToggleOn(true);
    // A tab that is already active returns early, which keeps the toggle callback from going round
    // in circles or raising events again.
    EXPECT_TRUE(events.empty());
    t0->SetActive(false);
    EXPECT_TRUE(events.empty()) << "false does nothing";
    // Activating from code takes over from the sibling just as a click does.
    t0->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"buffs-", "planes+"}));
}

// ---- UpDownNumber ----

TEST_F(ButtonWidgetsTest, StepperStepsWithinItsLimits) {
    // With a limit the text is the number and the maximum, without one the number alone. The sum
    // is clamped before it is shown: 2 - 4 = -2 becomes the minimum of 1.
    struct Case {
        bool hasLimit;
        int min, max, number, step;
        int expect;
        const char* text;  // null: unchanged since start
        int raised;
    } cases[] = {
        {true, 1, 5, 5, 1, 5, "5/5", 1},      // at the top: stays, still raised
        {true, 1, 5, 3, 1, 4, "4/5", 1},
        {true, 1, 5, 2, -4, 1, "1/5", 1},     // clamped to min
        {false, 1, 1000, 7, 10, 17, "17", 1},  // no upper limit
        {false, 1, 1000, 3, -9, 1, "1", 1},
        {false, 1, 0, 3, 1, 3, nullptr, 0},   // max 0: only the sound
        {true, 1, 0, 3, 1, 3, nullptr, 0},
    };
    for (const Case& c : cases) {
        // Marks the row in a failure message: number 5 with step 1 gives 501, and 2 with -4 gives
        // 196.
        SCOPED_TRACE(c.number * 100 + c.step);
        GameObject* go = engine::CreateUIObject("Count", root->transform());
        auto* text = go->AddComponent<engine::Text>();
        auto* n = go->AddComponent<UpDownNumber>();
        n->hasLimit = c.hasLimit;
        n->min = c.min;
        n->max = c.max;
        n->number = c.number;
        int raised = 0;
        n->onNumberChanged.AddListener([&] { ++raised; });
        Step();  // start: the number is set again, which shows and raises it
        EXPECT_EQ(raised, 1);
        // Kept for the rows that expect no change, whose text depends on what start has shown.
        const std::string before = text->text();
        // Start has already raised the event once, so the counters are cleared to measure the one
        // call that follows.
        raised = 0;
        sounds = 0;
        n->OnNumberChanged(c.step);
        // The sound comes in every row, even when the number cannot move or the maximum is 0.
        EXPECT_EQ(sounds, 1);
        EXPECT_EQ(n->Number(), c.expect);
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(text->text(), c.text ? std::string(c.text) : before);
        engine::Destroy(go);
    }
}

TEST_F(ButtonWidgetsTest, StepperButtonsBoundInATemplate) {
    // The empty target is the root with the stepper, and the argument is the step, so one method
    // serves both buttons with 1 and -1.
    GameObject* go = Build(R"({"template": {"name": "Stepper",
      "components": [{"type": "RectTransform", "sizeDelta": [300, 100]}, {"type": "Text"},
                     {"type": "UpDownNumber", "hasLimit": true, "min": 1, "max": 3, "number": 1}],
      "children": [
        {"name": "Plus", "components": [{"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [100, 0]},
          {"type": "Image"}, {"type": "Button", "onClick": [{"target": "", "type": "UpDownNumber", "method": "OnNumberChanged", "argument": 1}]}]},
        {"name": "Minus", "components": [{"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [-100, 0]},
          {"type": "Image"}, {"type": "Button", "onClick": [{"target": "", "type": "UpDownNumber", "method": "OnNumberChanged", "argument": -1}]}]}]}})");
    ASSERT_NE(go, nullptr);
    Step();
    auto* text = go->GetComponent<engine::Text>();
    EXPECT_EQ(text->text(), "1/3");
    // The x offset picks the button: 100 is Plus and -100 is Minus. The third press runs into the
    // maximum, so the text stays at 3/3.
    struct Press {
        float x;
        const char* text;
    } presses[] = {{100, "2/3"}, {100, "3/3"}, {100, "3/3"}, {-100, "2/3"}};
    for (const Press& p : presses) {
        Click(Screen(p.x, 0));
        EXPECT_EQ(text->text(), p.text);
    }
    // Four clicks give four sounds, including the one at the limit that changed nothing.
    EXPECT_EQ(sounds, 4);
}

// ---- CTextNumber ----

TEST_F(ButtonWidgetsTest, TextNumberStartsAtItsDefault) {
    GameObject* go = Build(R"({"template": {"name": "N", "components": [{"type": "RectTransform"}, {"type": "Text"},
      {"type": "CTextNumber", "defaultValue": 7, "number": 99}]}})");
    auto* n = go->GetComponent<CTextNumber>();
    // The default replaces the 99 from the template, and does so while the object is being built,
    // as no frame has run yet.
    EXPECT_EQ(n->Number(), 7);
    EXPECT_EQ(go->GetComponent<engine::Text>()->text(), "7");
    n->SetNumber(-3);
    EXPECT_EQ(go->GetComponent<engine::Text>()->text(), "-3");
}

// ---- CProgress ----

TEST_F(ButtonWidgetsTest, ProgressWidthAndLatchingStars) {
    engine::RectTransform* bar = MakeRect(root, "Bar", {0, 0}, {400, 20});
    auto* p = bar->gameObject()->AddComponent<CProgress>();
    // Targets are fractions of the full progress, one for each star in the same order.
    p->targetsPercent = {0.3f, 0.6f, 1.0f};
    std::vector<GameObject*> stars;
    for (int i = 0; i < 3; ++i) {
        stars.push_back(engine::CreateUIObject("Star", root->transform()));
        stars.back()->SetActive(false);
        p->stars.emplace_back(stars.back());
    }
    Step();
    // Start takes the full width from the laid-out bar, and then the bar shrinks to 0 for a
    // progress of 0. A bar that is already narrowed at that moment would give too small a maximum.
    EXPECT_FLOAT_EQ(p->maxWidth, 400);
    EXPECT_FLOAT_EQ(bar->rect().width, 0);
    // The full progress is 1000 here, so 650 gives 0.65 * 400 = 260 and passes the targets 0.3 and
    // 0.6. The rows run on one bar, which is why later rows still count the stars reached before
    // them.
    struct Case {
        float value;
        float width;
        int reached;
        std::vector<bool> shown;
    } cases[] = {
        {650, 260, 2, {true, true, false}},
        {100, 40, 2, {true, true, false}},  // falling back keeps the stars
        {2000, 400, 3, {true, true, true}},  // capped at full width
        {-50, 0, 3, {true, true, true}},
    };
    for (const Case& c : cases) {
        p->SetCurrent(c.value);
        EXPECT_FLOAT_EQ(bar->rect().width, c.width) << c.value;
        EXPECT_EQ(p->GetReachedTarget(), c.reached) << c.value;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(stars[i]->activeSelf(), c.shown[i]) << c.value << " star " << i;
    }
    // A maximum of 0 would mean dividing by zero, so the call has to leave the bar as it is.
    p->maxProgress = 0;
    p->SetCurrent(1000);
    EXPECT_FLOAT_EQ(bar->rect().width, 0) << "max 0: nothing happens";
}

// ---- ButtonShake ----

TEST_F(ButtonWidgetsTest, ShakesFirstAfterTheDelayThenAtTheRate) {
    auto controller = std::make_shared<engine::AnimatorController>();
    const int trigger = controller->AddParameter("shake", engine::AnimatorParameterType::Trigger);
    engine::AnimatorState idle;
    idle.name = "idle";
    engine::AnimatorState shake;
    shake.name = "shake";
    // The animator starts in idle, so it can be in shake only after a trigger.
    controller->SetDefaultState(controller->AddState(idle));
    engine::AnimatorTransition t;
    t.from = -1;
    t.to = controller->AddState(shake);
    t.conditions.push_back({trigger, engine::AnimatorConditionMode::If, 0});
    controller->AddTransition(t);
    GameObject* go = engine::CreateUIObject("Gift", root->transform());
    auto* anim = go->AddComponent<engine::Animator>();
    anim->SetController(controller);
    auto* s = go->AddComponent<ButtonShake>();
    s->anim = anim;
    // Different values for the delay and the rate keep the two apart: with either used for both,
    // the count after 3 s would differ.
    s->inTimeSeconds = 0.5f;
    s->repeatRateSeconds = 1;
    // Each trigger moves the animator into "shake"; the test counts it and goes back to idle.
    int shakes = 0;
    auto poll = [&] {
        // Advancing by 0 lets the animator act on a waiting trigger without adding time of its
        // own.
        anim->Advance(0);
        if (anim->IsInState("shake")) {
            ++shakes;
            // Without the return to idle, the same shake would be counted again on every later
            // frame.
            anim->Play("idle");
        }
    };
    for (int f = 0; f < testing_support::FramesFor(3); ++f) {
        Step();
        poll();
    }
    EXPECT_EQ(shakes, 3) << "at 0.5, 1.5 and 2.5 s";
    go->SetActive(false);
    // 120 frames are 2 s at the default 1/60 s, longer than the repeat rate, so a timer still
    // running would be caught.
    for (int f = 0; f < 120; ++f) {
        Step();
        poll();
    }
    EXPECT_EQ(shakes, 3) << "stops with its object";
}

// ---- Balance labels ----

class CurrencyLabelsTest : public ButtonWidgetsTest {};

TEST_F(CurrencyLabelsTest, DiamondLabelFollowsTheBalanceUntilDestroyed) {
    // Set before the label exists, so the first text has to come from reading the balance and not
    // from a change.
    Game::CurrencyController::SetRuby(12);
    GameObject* go = engine::CreateUIObject("Ruby", root->transform());
    auto* text = go->AddComponent<engine::Text>();
    go->AddComponent<CurrencyRuby>();
    Step();
    EXPECT_EQ(text->text(), "12");
    Game::CurrencyController::ChangeRuby(30);
    // No step lies between the change and the check: the label is updated within the call.
    EXPECT_EQ(text->text(), "42");
    Game::CurrencyController::ChangeRuby(-100);
    // 42 - 100 would be negative, but the balance stops at 0.
    EXPECT_EQ(text->text(), "0");
    engine::Destroy(go);
    // The step lets the destruction finish, so that the label has given up its callback before the
    // next change.
    Step();
    Game::CurrencyController::ChangeRuby(5);  // no listener left to reach a freed label
    // Adding 5 gives exactly 5, which confirms that the balance was held at 0 and not just shown
    // so.
    EXPECT_EQ(Game::CurrencyController::GetRuby(), 5);
}

// The player record with its client and texts, as start-up leaves them.
class CoinLabelTest : public record_test::RecordTest {
protected:
    // The world here belongs to the record fixture, so the UI has to be installed in it before a
    // label can be made. The texts are loaded before the client, and the record comes last.
    void SetUp() override {
        RegisterButtonWidgets();
        engine::InstallUI(*tw->world);
        LoadTexts();
        client = StartClient();
        data = MakeGameData();
    }
    // The client is held by a plain pointer and ends only through its own Destroy.
    void TearDown() override { client->Destroy(); }
    GameClient::Client* client = nullptr;
    GameData* data = nullptr;
};

TEST_F(CoinLabelTest, ShowsTheRecordAndFollowsTheCoinEventUntilDestroyed) {
    // The label finds the record through Ins, so this has to be the same one the test changes
    // below.
    ASSERT_EQ(GameData::Ins(), data);
    GameObject* go = engine::CreateUIObject("Coin");
    auto* text = go->AddComponent<engine::Text>();
    go->AddComponent<CurrencyCoin>();
    Step();
    const std::string start = text->text();
    // The expected text comes from the same formatter with the same arguments, so the test does
    // not depend on the starting balance.
    EXPECT_EQ(start, Vorlash::Utils::FormatCoin(data->GetTotalCoin(), 2, std::nullopt, false));
    EXPECT_FALSE(start.empty());
    data->AddCoin(engine::Decimal(1234567));
    // Checked as well as the exact text, because a sum too small to show would let a label that
    // does not update pass.
    EXPECT_NE(text->text(), start);
    EXPECT_EQ(text->text(), Vorlash::Utils::FormatCoin(data->GetTotalCoin(), 2, std::nullopt, false));
    engine::Destroy(go);
    Step();
    data->AddCoin(engine::Decimal(1));  // the destroyed label no longer listens
}

// ---- Registration ----

TEST_F(ButtonWidgetsTest, EveryTypeIsRegisteredForTemplates) {
    for (const char* t : {"MyButton", "TButton", "CButton", "ToggleButton", "RadioGroup", "TabBehaviour", "TabBtn",
                          "UpDownNumber", "CTextNumber", "CProgress", "CurrencyCoin", "CurrencyRuby", "ButtonShake"}) {
        const engine::TypeInfo* info = engine::TypeRegistry::Get().Find(t);
        ASSERT_NE(info, nullptr) << t;
        EXPECT_TRUE(info->factory) << t;
    }
    // The registered parent has to match as well, so that a lookup by MyButton can accept a
    // TButton.
    EXPECT_TRUE(engine::TypeRegistry::Get().Find("TButton")->IsA(engine::TypeRegistry::Get().Find("MyButton")));
}

}  // namespace
