/*
 * Converts between real line breaks and their stored marker, and detects Chinese characters in
 * UTF-8 text. Both conversions use one replacing helper and return new strings.
 */
#include "foundation/localization/LocalizedUtil.h"

namespace {

// Scans once from left to right and never rescans what it inserted. `from` must not be empty, or
// the search would match at the same position forever.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (true) {
        size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

}  // namespace

std::string LocalizedUtil::RecoverNewLine(std::string_view str) { return ReplaceAll(str, NEWLINE_PLACEHOLDER, "\r\n"); }

std::string LocalizedUtil::ReplaceNewLine(std::string_view str) {
    // The pair goes first; otherwise "\r\n" would turn into two markers instead of one.
    std::string s = ReplaceAll(str, "\r\n", NEWLINE_PLACEHOLDER);
    s = ReplaceAll(s, "\r", NEWLINE_PLACEHOLDER);
    return ReplaceAll(s, "\n", NEWLINE_PLACEHOLDER);
}

bool LocalizedUtil::ContainChinese(std::string_view str) {
    // U+4E00..U+9FA5 in UTF-8: three bytes E4 B8 80 .. E9 BE A5.
    for (size_t i = 0; i + 2 < str.size(); ++i) {
        unsigned char b0 = static_cast<unsigned char>(str[i]);
        if ((b0 & 0xF0) != 0xE0) continue;
        unsigned char b1 = static_cast<unsigned char>(str[i + 1]);
        unsigned char b2 = static_cast<unsigned char>(str[i + 2]);
        if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) continue;
        // Joins 4, 6 and 6 payload bits: E4 B8 80 gives 0x4000 + 0xE00 + 0 = 0x4E00, the lowest
        // accepted value.
        char32_t cp = (static_cast<char32_t>(b0 & 0x0F) << 12) | (static_cast<char32_t>(b1 & 0x3F) << 6) | (b2 & 0x3F);
        if (cp >= 0x4E00 && cp <= 0x9FA5) return true;
    }
    return false;
}
