// UIEvent listeners changing during Invoke, and event bindings read from templates.
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateValidator.h"
#include "engine/json/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIMethodRegistry.h"
#include "tests/engine/ui/ControlsTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {
using engine::UIEvent;

// Traces two passes over one event. Invoke(1) runs a, which takes out itself and b and adds c, so
// the log holds a1 alone. Invoke(2) then finds c alone.
TEST(UIEventTest, ListenersMayLeaveJoinAndReenterDuringInvoke) {
    UIEvent<int> e;
    std::vector<std::string> calls;
    // The ids are declared before the listeners because the first lambda captures them by
    // reference and reads them while it runs, by which time both AddListener calls have returned
    // and filled them in.
    UIEvent<int>::ListenerId a = 0, b = 0, c = 0;
    a = e.AddListener([&](int v) {
        calls.push_back("a" + std::to_string(v));
        e.RemoveListener(a);  // itself
        e.RemoveListener(b);  // the next one: not called any more
        // The closure has just removed itself and still uses its captures here, so the event must
        // keep a running listener alive until it returns.
        c = e.AddListener([&](int w) { calls.push_back("c" + std::to_string(w)); });
    });
    b = e.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"})) << "b removed before its turn; c joins next time";
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c2"}));
    // The one left is c, added once because a ran once.
    EXPECT_EQ(e.listenerCount(), 1);

    // Re-entrant invoke and RemoveAllListeners from inside.
    calls.clear();
    e.RemoveAllListeners();
    // Lets only the first x call re-enter: x5 sees 0 and invokes again, x6 sees 1 and does not.
    // Without it the recursion would have no end.
    int depth = 0;
    e.AddListener([&](int v) {
        calls.push_back("x" + std::to_string(v));
        if (depth++ == 0) e.Invoke(v + 1);
    });
    e.AddListener([&](int v) {
        calls.push_back("y" + std::to_string(v));
        e.RemoveAllListeners();
    });
    // x5 logs and starts the nested Invoke(6), which logs x6 and y6 and empties the list; when
    // control returns to the outer pass, y is no longer registered.
    e.Invoke(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"x5", "x6", "y6"})) << "y6 removed everything, so y5 never runs";
    // Invoking an event without listeners is a plain no-op, so the count of logged calls stays at
    // 3.
    e.Invoke(9);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(e.listenerCount(), 0);
}

using controls_test::ClickCounter;

// Build splices binding JSON into a fixed template, parses it, instantiates the result under the
// canvas and stores pointers to the counter, button and slider. Tests then drive those controls
// and read the counter.
class BindingTest : public controls_test::ControlsTest {
protected:
    // ClickCounter has to be registered before the first Build, because templates and bindings
    // refer to it by its type name.
    void SetUp() override {
        ControlsTest::SetUp();
        ClickCounter::Register();
    }
    // A template with a Counter object, a Popup object and a Button whose onClick is `bindings`, and a
    // slider whose onValueChanged is `sliderBindings`.
    engine::GameObject* Build(const std::string& bindings, const std::string& sliderBindings = "[]") {
        // Both binding strings go in verbatim, so they must be valid JSON values; a value of the
        // wrong kind, such as an object in place of the array, still parses and reaches the
        // binder. Popup has no components listed, which one of the bad bindings relies on.
        std::string text = R"({"template": {"name": "Screen", "components": [{"type": "RectTransform"}],
          "children": [
            {"name": "Counter", "components": [{"type": "ClickCounter"}]},
            {"name": "Popup"},
            {"name": "Ok", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]},
                                          {"type": "Image"}, {"type": "Button", "onClick": )" +
                           bindings + R"(}]},
            {"name": "Volume", "components": [{"type": "RectTransform"},
                                              {"type": "Slider", "maxValue": 10, "onValueChanged": )" +
                           sliderBindings + R"(}]}]}})";
        // The checks here are EXPECTs followed by explicit null returns because gtest's ASSERT
        // macros work only in functions returning void. Callers assert on the returned pointer.
        auto doc = engine::json::Parse(text);
        EXPECT_TRUE(doc.has_value());
        if (!doc) return nullptr;
        tmpl = engine::Template::FromJson(*doc, "UI/BindingTest.json");
        EXPECT_NE(tmpl, nullptr);
        if (!tmpl) return nullptr;
        engine::GameObject* go = engine::Instantiate(*tmpl, root->transform());
        EXPECT_NE(go, nullptr);
        // When Build fails, the three pointers keep what an earlier Build left in them, so check
        // the returned object before using them.
        if (go) {
            counter = go->GetComponentInChildren<ClickCounter>();
            button = go->GetComponentInChildren<engine::Button>();
            slider = go->GetComponentInChildren<engine::Slider>();
        }
        return go;
    }
    std::shared_ptr<engine::Template> tmpl;
    // These three are not owned. They point into the tree of the last successful Build and must
    // not be used once that tree is destroyed.
    ClickCounter* counter = nullptr;
    engine::Button* button = nullptr;
    engine::Slider* slider = nullptr;
};

// The four onClick entries cover a call without argument, an int, a string, and a bool passed to a
// method of the GameObject itself instead of a component.
TEST_F(BindingTest, BindingsCallMethodsWithoutWithAndFromTheEventsArgument) {
    engine::GameObject* go = Build(R"([
        {"target": "Counter", "type": "ClickCounter", "method": "Count"},
        {"target": "Counter", "type": "ClickCounter", "method": "Add", "argument": 10},
        {"target": "Counter", "type": "ClickCounter", "method": "Name", "argument": "ok"},
        {"target": "Popup", "type": "GameObject", "method": "SetActive", "argument": false}])",
                                   R"([{"target": "Counter", "type": "ClickCounter", "method": "Volume"}])");
    ASSERT_NE(go, nullptr);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(button->onClick.GetPersistentEventCount(), 4);
    ASSERT_NE(go->transform()->Find("Popup"), nullptr);
    engine::GameObject* popup = go->transform()->Find("Popup")->gameObject();

    button->Press();
    // One press adds 1 through Count and 10 through Add.
    EXPECT_EQ(counter->count, 11);
    EXPECT_EQ(counter->name, "ok");
    EXPECT_FALSE(popup->activeSelf());
    // 7.5 lies below the template's maxValue of 10. The Volume binding has no "argument" key, so
    // the method receives the event's own value.
    slider->SetValue(7.5f);
    EXPECT_FLOAT_EQ(counter->volume, 7.5f) << "the slider's value is passed on";

    // A click through the event system fires the bindings too; a destroyed target is skipped.
    Step();  // the canvas fits the screen
    auto* rt = static_cast<engine::RectTransform*>(button->transform());
    // Press and Release take screen pixels, so the centre of the button's local rect is converted
    // first. Doing both at the same point makes it a click.
    engine::Vector2 centre = engine::RectTransformUtility::LocalPointToScreenPoint(rt, rt->rect().center());
    Press(centre);
    Release(centre);
    // 11 from the direct Press() and 11 more from this click: each route runs the bindings exactly
    // once.
    EXPECT_EQ(counter->count, 22);
    // The press that follows comes before the next Step, so the bindings meet a target destroyed
    // in the same frame. Do not read counter after this line.
    engine::Destroy(counter->gameObject());
    button->Press();  // no crash, nothing to call
    Step();

    // Written back as data with the same paths.
    engine::json::JsonValue written = engine::FieldCodec<engine::Button::ButtonClickedEvent>::Write(button->onClick);
    ASSERT_TRUE(written.IsArray());
    ASSERT_EQ(written.size(), 4u);
    EXPECT_EQ(written[1]["target"].AsString(), "Counter");
    EXPECT_EQ(written[1]["argument"].AsInt64(), 10);
    // Count takes no argument and a binding that gives it one is rejected, so a written entry must
    // not gain the key or it could not be read back.
    EXPECT_FALSE(written[0].Contains("argument"));
}

TEST_F(BindingTest, ACopyOfALiveObjectCallsItsOwnTargets) {
    engine::GameObject* original = Build(R"([{"target": "Counter", "type": "ClickCounter", "method": "Count"}])");
    ASSERT_NE(original, nullptr);
    // Build alone assigns counter, so this remains the original's component after the copy is
    // made.
    ClickCounter* originalCounter = counter;
    // Copies the live object, not the template, so the binding has to be pointed at the Counter
    // inside the copy's own tree.
    engine::GameObject* copy = engine::Instantiate(original, root->transform());
    ASSERT_NE(copy, nullptr);
    auto* copyButton = copy->GetComponentInChildren<engine::Button>();
    auto* copyCounter = copy->GetComponentInChildren<ClickCounter>();
    ASSERT_NE(copyButton, nullptr);
    ASSERT_NE(copyCounter, nullptr);
    // Without two distinct counters the checks on the counts below would prove nothing.
    ASSERT_NE(copyCounter, originalCounter);
    EXPECT_EQ(copyButton->onClick.GetPersistentEventCount(), 1);
    copyButton->Press();
    EXPECT_EQ(copyCounter->count, 1);
    EXPECT_EQ(originalCounter->count, 0);
}

// Each row pairs one faulty binding with a fragment of the message it must log. The faulty entry
// is built next to a good one, which must go on working.
TEST_F(BindingTest, BadBindingsAreLoggedWithTheTemplatePathAndLeftOut) {
    struct Case {
        const char* binding;
        const char* logged;
    } cases[] = {
        {R"({"target": "Nobody", "type": "ClickCounter", "method": "Count"})", "target \"Nobody\" not found"},
        {R"({"target": "Counter", "type": "NoSuchClass", "method": "Count"})", "unknown class \"NoSuchClass\""},
        {R"({"target": "Popup", "type": "ClickCounter", "method": "Count"})", "\"Popup\" has no component \"ClickCounter\""},
        {R"({"target": "Counter", "type": "ClickCounter", "method": "Explode"})", "no registered method \"Explode\""},
        {R"({"target": "Counter", "type": "ClickCounter", "method": "Count", "argument": 1})", "takes no argument"},
        {R"({"target": "Counter", "type": "ClickCounter", "method": "Add"})", "takes a int argument"},
        {R"({"target": "Counter", "type": "ClickCounter", "method": "Add", "argument": "lots"})", "does not fit"},
        {R"({"target": "Counter", "method": "Count"})", "needs \"target\", \"type\" and \"method\""},
        {R"({"target": "Counter", "type": "ClickCounter", "method": "Count", "when": 1})", "unknown key \"when\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.binding);
        // Messages from the previous row would otherwise satisfy LogContains for this one.
        testing_support::ClearCapturedLogs();
        engine::GameObject* go = nullptr;
        {
            testing_support::ExpectErrors guard;
            // The good binding beside the bad one survives.
            go = Build(std::string("[") + c.binding + R"(, {"target": "Counter", "type": "ClickCounter", "method": "Count"}])");
            EXPECT_TRUE(testing_support::LogContains(c.logged));
            // The logged path names the object that holds the event, Ok, and not the binding's
            // target.
            EXPECT_TRUE(testing_support::LogContains("UI/BindingTest.json: /Screen/Ok"));
        }
        ASSERT_NE(go, nullptr);
        // Two entries went in and one was dropped.
        EXPECT_EQ(button->onClick.GetPersistentEventCount(), 1);
        button->Press();
        EXPECT_EQ(counter->count, 1);
        // Removes this row's tree at once, without waiting for a Step, so that trees do not pile
        // up under the canvas.
        engine::Destroy(go);
        world().FlushDestroyed();
    }

    // Not an array at all: the binder names the field.
    testing_support::ExpectErrors guard;
    Build(R"({"target": "Counter"})");
    EXPECT_TRUE(testing_support::LogContains("onClick"));
    // The template is still instantiated, so button belongs to this last Build, with an event that
    // holds no bindings.
    EXPECT_EQ(button->onClick.GetPersistentEventCount(), 0);
}

TEST_F(BindingTest, TheValidatorReportsBadBindingsWithoutLogging) {
    auto doc = engine::json::Parse(R"({"template": {"name": "S", "children": [
        {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Button",
          "onClick": [{"target": "Gone", "type": "ClickCounter", "method": "Count"}]}]}]}})");
    ASSERT_TRUE(doc.has_value());
    // Problems come back as strings, so no ExpectErrors guard is set up here, unlike in the test
    // above.
    std::vector<std::string> problems = engine::ValidateTemplateJson(*doc, "UI/Check.json");
    // Fatal on a wrong count, since problems[0] is read next.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("UI/Check.json: /S/B"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("target \"Gone\" not found"), std::string::npos) << problems[0];
}

}  // namespace
