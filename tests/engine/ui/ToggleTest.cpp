// Toggles alone and in groups, switched by clicks through the event system and from code.
#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "tests/engine/ui/ControlsTestSupport.h"

namespace {
using controls_test::Screen;
using engine::Toggle;
using engine::ToggleGroup;
using engine::Vector2;

class ToggleTest : public controls_test::ControlsTest {
protected:
    // A toggle with a checkmark child, at canvas x `x`.
    Toggle* MakeToggle(const char* name, float x, ToggleGroup* group = nullptr, bool on = false) {
        engine::Image* box = Img(root, name, {x, 0}, {80, 80});
        auto* t = box->gameObject()->AddComponent<Toggle>();
        engine::Image* check = Img(box->gameObject(), "Checkmark", {0, 0}, {40, 40});
        check->SetRaycastTarget(false);
        t->SetGraphic(check);
        t->SetIsOnWithoutNotify(on);
        if (group) t->SetGroup(group);
        t->onValueChanged.AddListener([this, name](bool v) { log.push_back(std::string(name) + (v ? "+" : "-")); });
        return t;
    }
    void Click(float x) {
        Press(Screen(x, 0));
        Release(Screen(x, 0));
    }
    std::vector<std::string> log;
};

TEST_F(ToggleTest, AToggleAloneFlipsOnEveryClickAndShowsItsGraphicWhileOn) {
    Toggle* t = MakeToggle("A", 0);
    EXPECT_FALSE(t->graphic()->enabled());
    Click(0);
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(t->graphic()->enabled());
    Click(0);
    EXPECT_FALSE(t->isOn());
    EXPECT_FALSE(t->graphic()->enabled());
    t->SetIsOnWithoutNotify(true);
    t->SetIsOn(true);  // no change, no callback
    EXPECT_EQ(log, (std::vector<std::string>{"A+", "A-"}));
    t->SetInteractable(false);
    Click(0);
    EXPECT_TRUE(t->isOn());
}

TEST_F(ToggleTest, GroupRules) {
    struct Case {
        const char* name;
        bool allowSwitchOff;
        std::vector<float> clicks;  // canvas x of each click: A at -200, B at 0, C at 200
        std::vector<bool> on;       // A, B, C afterwards
        std::vector<std::string> log;
    } cases[] = {
        {"the first is switched on when none is", false, {}, {true, false, false}, {"A+"}},
        {"a click moves the one that is on", false, {0}, {false, true, false}, {"A+", "A-", "B+"}},
        {"the one that is on stays on", false, {-200, -200}, {true, false, false}, {"A+"}},
        {"two moves", false, {200, 0}, {false, true, false}, {"A+", "A-", "C+", "C-", "B+"}},
        {"switch off allowed: none on at first", true, {}, {false, false, false}, {}},
        {"switch off allowed: on and off again", true, {0, 0}, {false, false, false}, {"B+", "B-"}},
        {"switch off allowed: still one at a time", true, {0, 200}, {false, false, true}, {"B+", "B-", "C+"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Destroy(root);
        world().FlushDestroyed();
        root = MakeCanvas(false);
        log.clear();
        auto* group = root->AddComponent<ToggleGroup>();
        group->SetAllowSwitchOff(c.allowSwitchOff);
        Toggle* a = MakeToggle("A", -200, group);
        Toggle* b = MakeToggle("B", 0, group);
        Toggle* t3 = MakeToggle("C", 200, group);
        Step();  // the group starts
        for (float x : c.clicks) Click(x);
        EXPECT_EQ((std::vector<bool>{a->isOn(), b->isOn(), t3->isOn()}), c.on);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(group->AnyTogglesOn(), a->isOn() || b->isOn() || t3->isOn());
    }
}

TEST_F(ToggleTest, GroupMembershipFollowsEnableAndSetGroup) {
    auto* group = root->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", -200, group, true);
    Toggle* b = MakeToggle("B", 0, group, false);
    Step();
    EXPECT_EQ(group->GetFirstActiveToggle(), a);

    // A disabled member is out of the group: turning it on leaves the others alone.
    b->gameObject()->SetActive(false);
    b->SetIsOn(true);
    EXPECT_TRUE(a->isOn());
    // Back in while on: the group keeps one, the newcomer wins.
    b->gameObject()->SetActive(true);
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());

    // Leaving the group, a toggle is free again.
    b->SetGroup(nullptr);
    a->SetIsOn(true);
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(group->toggles().size(), 1u);

    // SetAllTogglesOff resets even a group that must keep one.
    group->SetAllTogglesOff();
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());

    // A listener that destroys its toggle while the group switches it off.
    a->SetIsOn(true);
    Toggle* c = MakeToggle("C", 200, group, false);
    a->onValueChanged.AddListener([a](bool v) {
        if (!v) engine::Destroy(a->gameObject());
    });
    Press(Screen(200, 0));
    Release(Screen(200, 0));
    EXPECT_TRUE(c->isOn());
    Step();
    EXPECT_EQ(group->toggles().size(), 1u);
}

}  // namespace
