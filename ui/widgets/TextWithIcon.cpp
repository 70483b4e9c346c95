/*
 * Polls the label's length and repositions label and icon only when that count differs from the
 * last one seen.
 */
#include "ui/widgets/TextWithIcon.h"

#include "engine/core/Transform.h"

int32_t TextWithIcon::Utf16Length(std::string_view s) {
    int32_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        n += c >= 0xF0 ? 2 : 1;            // beyond the basic plane: a surrogate pair
    }
    return n;
}

void TextWithIcon::FixedUpdate() {
    if (!text) return;
    int32_t length = Utf16Length(text->text());
    if (length == _lastLength) return;
    _lastLength = length;
    UpdateIconPosition();
}

void TextWithIcon::UpdateIconPosition() {
    if (!text) return;
    // A length of 4 at font size 20 gives 80, so w is 50, the text goes to about 16.7 and the icon
    // to about -33.3.
    int32_t product = _lastLength * text->fontSize();
    float w = static_cast<float>(product) * 0.5f + 10;
    text->transform()->SetLocalPosition({w / 3, 0, 0});
    if (icon) icon->transform()->SetLocalPosition({-w / 1.5f, 0, 0});
}
