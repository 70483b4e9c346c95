#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// The code point at `i` and its length in bytes; 0 length for a malformed sequence.
size_t Decode(std::string_view s, size_t i, char32_t& c) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = b(i);
    size_t n = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    c = n == 1 ? b0 : n == 2 ? (b0 & 0x1F) : n == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(i + k) & 0x3F);
    }
    // Overlong forms and surrogates are not text.
    static const char32_t lowest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < lowest[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

int CountCodePoints(std::string_view s) {
    int n = 0;
    for (char ch : s)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

// Removes the last code point; false when empty.
bool PopCodePoint(std::string& s) {
    if (s.empty()) return false;
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
    return true;
}
}  // namespace

bool InputField::IsValidChar(ContentType type, std::string_view before, char32_t c) {
    const bool digit = c >= '0' && c <= '9';
    switch (type) {
        case ContentType::Standard:
        case ContentType::Password: return c >= 0x20 && c != 0x7F;
        case ContentType::IntegerNumber:
        case ContentType::Pin: return digit || (c == '-' && before.empty());
        case ContentType::DecimalNumber:
            return digit || (c == '-' && before.empty()) || (c == '.' && before.find('.') == std::string_view::npos);
        case ContentType::Alphanumeric: return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}

std::string InputField::Filter(ContentType type, std::string_view value, int limit) {
    std::string out;
    int count = 0;
    for (size_t i = 0; i < value.size();) {
        char32_t c = 0;
        size_t n = Decode(value, i, c);
        if (n == 0) {
            ++i;  // a stray byte is dropped
            continue;
        }
        if (limit > 0 && count >= limit) break;
        if (IsValidChar(type, out, c)) {
            out.append(value.substr(i, n));
            ++count;
        }
        i += n;
    }
    return out;
}

void InputField::SetTextInternal(std::string_view value, bool notify) {
    std::string next = Filter(contentType_, value, characterLimit_);
    if (next == text_) return;
    text_ = std::move(next);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int n) {
    n = n < 0 ? 0 : n;
    if (n == characterLimit_) return;
    characterLimit_ = n;
    SetText(text_);
}

void InputField::SetContentType(ContentType t) {
    if (t == contentType_) return;
    contentType_ = t;
    SetText(text_);
    UpdateLabel();
}

void InputField::SetAsteriskChar(char c) {
    asteriskChar_ = c;
    UpdateLabel();
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

std::string InputField::displayText() const {
    if (isMasked()) return std::string(static_cast<size_t>(CountCodePoints(text_)), asteriskChar_);
    return text_;
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.get()) {
        t->SetSupportRichText(false);
        t->SetText(displayText());
    }
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

bool InputField::AppendText(std::string_view utf8) {
    if (!focused_ || !IsActive() || !IsInteractable()) return false;
    std::string next = text_;
    int count = CountCodePoints(next);
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        size_t n = Decode(utf8, i, c);
        if (n == 0) {
            ++i;
            continue;
        }
        if (characterLimit_ > 0 && count >= characterLimit_) break;
        if (IsValidChar(contentType_, next, c)) {
            next.append(utf8.substr(i, n));
            ++count;
        }
        i += n;
    }
    if (next == text_) return false;
    text_ = std::move(next);
    UpdateLabel();
    onValueChanged.Invoke(text_);
    return true;
}

bool InputField::Backspace() {
    if (!focused_ || !IsActive() || !IsInteractable() || text_.empty()) return false;
    PopCodePoint(text_);
    UpdateLabel();
    onValueChanged.Invoke(text_);
    return true;
}

void InputField::ActivateInputField() {
    if (focused_ || !IsActive() || !IsInteractable()) return;
    focused_ = true;
    originalText_ = text_;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    Ref<InputField> self = this;
    onEndEdit.Invoke(text_);
    if (self) originalText_.clear();
}

InputField* InputField::focused() {
    EventSystem* es = EventSystem::current();
    GameObject* go = es ? es->currentSelectedGameObject() : nullptr;
    if (!go) return nullptr;
    InputField* f = go->GetComponent<InputField>();
    return f && f->isFocused() ? f : nullptr;
}

bool InputField::SendTextInput(std::string_view utf8) {
    InputField* f = focused();
    return f && f->AppendText(utf8);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& e) {
    if (!focused_) return;
    Ref<InputField> self = this;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        SetText(originalText_);
        if (self) DeactivateInputField();
        e.Use();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::LineFeed)) {
        DeactivateInputField();
        e.Use();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        Backspace();
        e.Use();
    }
}

void InputField::OnSelect(BaseEventData& e) {
    Ref<InputField> self = this;
    Selectable::OnSelect(e);
    if (self) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Data sets the stored text as written; the content type and limit apply from here.
    text_ = Filter(contentType_, text_, characterLimit_);
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
