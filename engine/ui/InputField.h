#pragma once
// InputField: one line of editable text shown through a Text (textComponent), with a placeholder
// graphic shown while the text is empty. Clicking or selecting the field focuses it; while focused,
// typed text arrives through AppendText, Backspace removes the last character, Return ends the edit
// and Escape ends it restoring the text it had when focused. Ending the edit (also: the selection
// moves elsewhere, the field is disabled) fires onEndEdit(text).
//
// Typed text: InstallUI's pointer hook sends InputState::inputString() to the focused field of the
// current event system (SendTextInput) and tells the state whether a field is focused, so that a
// source switches its text input on (InputState::SetTextInputWanted). Tests call AppendText.
//
// contentType filters every character: Standard (any printable), IntegerNumber (digits, a leading
// '-'), DecimalNumber (digits, a leading '-', one '.'), Alphanumeric (ASCII letters and digits),
// Password (any printable, shown as asteriskChar), Pin (as IntegerNumber, shown as asteriskChar).
// characterLimit counts characters (code points), 0 for none. SetText filters and cuts the same way.
// onValueChanged(text) fires after every change of the text except SetTextWithoutNotify.
//
// Template fields "text", "characterLimit" and "contentType" are stored as written and enforced
// when the field is enabled. The textComponent's rich text is turned off (typed '<' stays text).
// Owned by its GameObject. Listeners may destroy or deactivate anything, the field included.
#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password, Pin };
    using OnChangeEvent = UIEvent<std::string>;
    using SubmitEvent = UIEvent<std::string>;
    OnChangeEvent onValueChanged;
    SubmitEvent onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view value) { SetTextInternal(value, true); }
    void SetTextWithoutNotify(std::string_view value) { SetTextInternal(value, false); }
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t);
    char asteriskChar() const { return asteriskChar_; }
    void SetAsteriskChar(char c);
    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Appends typed UTF-8 text when focused, character by character through the content type and
    // the limit; true when anything was added.
    bool AppendText(std::string_view utf8);
    // Removes the last character when focused; true when one was removed.
    bool Backspace();
    // What the text component shows (asterisks for Password and Pin).
    std::string displayText() const;

    // The focused field of the current event system, or null.
    static InputField* focused();
    // AppendText on the focused field; false when there is none or nothing was added.
    static bool SendTextInput(std::string_view utf8);
    // Whether `c` may follow `before` under `type`.
    static bool IsValidChar(ContentType type, std::string_view before, char32_t c);
    // `value` passed character by character through IsValidChar and the limit (0: none).
    static std::string Filter(ContentType type, std::string_view value, int limit);

    void OnPointerClick(PointerEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterUIControlTypes();
    void SetTextInternal(std::string_view value, bool notify);
    void UpdateLabel();
    bool isMasked() const { return contentType_ == ContentType::Password || contentType_ == ContentType::Pin; }

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    char asteriskChar_ = '*';
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    std::string originalText_;  // when focused, for Escape
};

}  // namespace engine
