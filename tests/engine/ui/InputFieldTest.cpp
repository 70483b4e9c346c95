// Input fields: focus, typed text filtered by content type and limit, keys, end of edit.
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/json/Json.h"
#include "engine/ui/InputField.h"
#include "tests/engine/ui/ControlsTestSupport.h"

namespace {
using controls_test::Screen;
using engine::InputField;
using CT = engine::InputField::ContentType;

// An input field in the middle of the canvas with its text and placeholder labels, plus listeners
// that record each change and each end of edit.
class InputFieldTest : public controls_test::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        engine::Image* box = Img(root, "Field", {0, 0}, {400, 60});
        field = box->gameObject()->AddComponent<InputField>();
        engine::RectTransform* label = MakeRect(box->gameObject(), "Text", {0, 0}, {380, 50});
        text = label->gameObject()->AddComponent<engine::Text>();
        // The labels lie over the box, so they are taken out of pointer hits and a press in the
        // middle reaches the field itself.
        text->SetRaycastTarget(false);
        engine::RectTransform* hint = MakeRect(box->gameObject(), "Placeholder", {0, 0}, {380, 50});
        placeholder = hint->gameObject()->AddComponent<engine::Text>();
        placeholder->SetText("Enter a name...");
        placeholder->SetRaycastTarget(false);
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        field->onValueChanged.AddListener([this](std::string s) { changes.push_back(std::move(s)); });
        field->onEndEdit.AddListener([this](std::string s) { ends.push_back(std::move(s)); });
    }
    // A field still focused ends its edit when the world goes; its listeners write to this fixture.
    void TearDown() override {
        ControlsTest::TearDown();
        // Members of a derived fixture are destroyed before those of its base. Left to the base,
        // the world would go after the vectors, and a focused field would push its last text into
        // one that no longer exists.
        tw.world.reset();
    }
    // Press and release each get a frame of their own, so the same key can be sent again and count
    // as a new press.
    void Key(engine::KeyCode k) {
        input.SetKey(k, true);
        Frame();
        input.SetKey(k, false);
        Frame();
    }
    void Focus() {
        Press(Screen(0, 0));
        Release(Screen(0, 0));
    }
    InputField* field = nullptr;
    engine::Text* text = nullptr;
    engine::Text* placeholder = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, ContentTypesFilterTypedTextAndMaskWhatIsShown) {
    // Characters are filtered before the limit counts them: for the Pin "12a345" the a takes no
    // place and the result is 1234. A minus is kept only at the front and only the first decimal
    // point survives. The password has nine characters in ten bytes and shows nine stars. Control
    // characters and broken UTF-8 sequences are dropped.
    struct Case {
        CT type;
        int limit;
        const char* typed;
        const char* text;
        const char* shown;
    } cases[] = {
        {CT::Standard, 0, "Hello, 世界!", "Hello, 世界!", "Hello, 世界!"},
        {CT::Standard, 0, "tab\there\x7f", "tabhere", "tabhere"},
        {CT::Standard, 5, "飞机飞机飞机", "飞机飞机飞", "飞机飞机飞"},  // the limit counts characters, not bytes
        {CT::IntegerNumber, 0, "-12-3a4", "-1234", "-1234"},
        {CT::IntegerNumber, 3, "98765", "987", "987"},
        {CT::DecimalNumber, 0, "-3.14.15x", "-3.1415", "-3.1415"},
        {CT::DecimalNumber, 0, ".5", ".5", ".5"},
        {CT::Alphanumeric, 0, "a_b-C 9!", "abC9", "abC9"},
        {CT::Password, 0, "pa55 wörd", "pa55 wörd", "*********"},
        {CT::Pin, 4, "12a345", "1234", "****"},
        {CT::Standard, 0, "bad\xff\xfe utf8 \xe4\xb8", "bad utf8 ", "bad utf8 "},
    };
    Focus();
    ASSERT_TRUE(field->isFocused());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied before the type changes, since changing the type filters the text already there.
        field->SetTextWithoutNotify("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->AppendText(c.typed);
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(field->displayText(), c.shown);
        // The mask reaches only the label; text() of the field keeps the plain characters.
        EXPECT_EQ(text->text(), c.shown);
        EXPECT_FALSE(placeholder->enabled());
        // SetText filters the same way.
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.text);
    }
    // Changing the type filters what is there.
    field->SetContentType(CT::Standard);
    field->SetCharacterLimit(0);
    field->SetText("a1b2");
    field->SetContentType(CT::IntegerNumber);
    EXPECT_EQ(field->text(), "12");
}

TEST_F(InputFieldTest, TypingNeedsFocusAndTheEditEndsByKeysOrByPressingElsewhere) {
    EXPECT_FALSE(field->AppendText("x")) << "not focused";
    EXPECT_TRUE(placeholder->enabled());
    EXPECT_FALSE(input.textInputWanted());
    Focus();
    EXPECT_EQ(InputField::focused(), field);
    EXPECT_TRUE(input.textInputWanted()) << "a focused field asks the input sources for typed text";
    input.AddText("ab");  // typed in one frame, as the keyboard delivers it
    // Characters that arrive in one frame make a single change event, so the list below starts
    // with "ab" and has no "a".
    Frame();
    input.AddText("c");
    Frame();
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc"}));
    Key(engine::KeyCode::Backspace);
    EXPECT_EQ(field->text(), "ab");
    Key(engine::KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(input.textInputWanted());
    EXPECT_EQ(ends, (std::vector<std::string>{"ab"}));
    // SendTextInput goes to whichever field has focus and returns false when there is none.
    EXPECT_FALSE(InputField::SendTextInput("z"));

    // Escape restores the text the field had when it was focused.
    Move(Screen(0, 500));
    Focus();
    // The text is "abxyz" until Escape puts back "ab"; the end of edit is still reported, with the
    // restored text.
    field->AppendText("xyz");
    Key(engine::KeyCode::Escape);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(ends.back(), "ab");

    // A press elsewhere ends the edit.
    Focus();
    field->AppendText("!");
    // The field reaches only 30 above and below the centre, so 500 is well outside it. Unlike
    // Escape, this way of ending keeps what was typed.
    Press(Screen(0, 500));
    Release(Screen(0, 500));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.back(), "ab!");

    // Backspace over a Chinese character removes the whole character.
    Focus();
    // This character takes three bytes in UTF-8; removing just the last byte would leave a broken
    // sequence behind.
    field->AppendText("飞");
    Key(engine::KeyCode::Backspace);
    EXPECT_EQ(field->text(), "ab!");

    // A listener of the end of edit that deactivates the field.
    field->onEndEdit.AddListener([this](const std::string&) { field->gameObject()->SetActive(false); });
    Key(engine::KeyCode::Return);
    EXPECT_FALSE(field->gameObject()->activeSelf());
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, TemplateTextIsFilteredWhenTheFieldStarts) {
    // The fields are given as a template would give them, with the label named as a string. Of
    // "12ab345" the Pin type keeps 12345 and the limit of 4 cuts that to 1234.
    auto doc = engine::json::Parse(R"({"template": {"name": "F", "components": [
        {"type": "RectTransform"}, {"type": "InputField", "text": "12ab345", "characterLimit": 4,
         "contentType": "Pin", "textComponent": "Label"}],
        "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}})");
    ASSERT_TRUE(doc.has_value());
    auto t = engine::Template::FromJson(*doc, "UI/F.json");
    ASSERT_NE(t, nullptr);
    engine::GameObject* go = engine::Instantiate(*t, root->transform());
    ASSERT_NE(go, nullptr);
    auto* f = go->GetComponent<InputField>();
    // No frame is stepped in between, so filtering and masking must be complete when Instantiate
    // returns.
    EXPECT_EQ(f->text(), "1234");
    EXPECT_EQ(f->textComponent()->text(), "****");
    EXPECT_FALSE(f->textComponent()->supportRichText());
}

}  // namespace
