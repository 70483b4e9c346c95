#pragma once
// UTF-8 and number-text helpers shared by the JSON reader, writer and values (internal to engine/json).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace engine::json::detail {

inline int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The four hexadecimal digits at `at` (none past `end`) of a \u escape.
inline bool ReadHex4(const char* at, const char* end, uint32_t& v) {
    if (end - at < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) {
        const int h = HexValue(at[i]);
        if (h < 0) return false;
        v = (v << 4) | static_cast<uint32_t>(h);
    }
    return true;
}

// What the one-letter escape "\<letter>" stands for, or 0 for any other letter (the \u escape and
// the single quote are each parser's to decide).
inline char SimpleEscape(char letter) {
    switch (letter) {
        case '"': return '"';
        case '\\': return '\\';
        case '/': return '/';
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return 0;
    }
}

// A character as an error message names it: quoted when printable, else its byte value.
inline std::string Printable(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F) return std::string("'") + c + "'";
    static const char* hex = "0123456789abcdef";
    return std::string("byte 0x") + hex[u >> 4] + hex[u & 15];
}

// The document parser's one-pass path. False when it refuses the text (the token reader then gives
// the error); it refuses exactly what the reader refuses.
bool ParseDirect(std::string_view text, const ReadOptions& options, int maxDepth, JsonValue& root);
// The same document through JsonReader's tokens: the reference the one-pass path is held to.
std::optional<JsonValue> ParseByTokens(std::string_view text, const ReadOptions& options, ParseError* error,
                                       int maxDepth);

// Length (2..4) of the well-formed multi-byte sequence at p (p[0] >= 0x80), or 0 when it is not
// well formed: overlong forms, encoded surrogates and code points above U+10FFFF are refused.
inline size_t DecodeUtf8(const unsigned char* p, const unsigned char* end, uint32_t& cp) {
    const unsigned char b0 = p[0];
    size_t len;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0Fu;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07u;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (static_cast<size_t>(end - p) < len) return 0;
    if (p[1] < lo || p[1] > hi) return 0;
    cp = (cp << 6) | (p[1] & 0x3Fu);
    for (size_t i = 2; i < len; ++i) {
        if ((p[i] & 0xC0u) != 0x80u) return 0;
        cp = (cp << 6) | (p[i] & 0x3Fu);
    }
    return len;
}

inline void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

constexpr uint32_t kReplacementChar = 0xFFFD;

// Validates a JSON number literal (RFC 8259 grammar) over the whole of [p, end). Sets `integer`
// when the text has neither fraction nor exponent.
inline bool IsNumberText(const char* p, const char* end, bool& integer) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    integer = true;
    if (p < end && *p == '-') ++p;
    if (p == end) return false;
    if (*p == '0') {
        ++p;
    } else if (digit(*p)) {
        while (p < end && digit(*p)) ++p;
    } else {
        return false;
    }
    if (p < end && *p == '.') {
        integer = false;
        ++p;
        if (p == end || !digit(*p)) return false;
        while (p < end && digit(*p)) ++p;
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        integer = false;
        ++p;
        if (p < end && (*p == '+' || *p == '-')) ++p;
        if (p == end || !digit(*p)) return false;
        while (p < end && digit(*p)) ++p;
    }
    return p == end;
}

// For valid number text that from_chars reports out of range: true when its magnitude is huge
// (so the double view is infinite), false when it is tiny (the view is zero).
inline bool IsHugeNumberText(const char* p, const char* end) {
    if (p < end && *p == '-') ++p;
    long long magnitude = 0;  // decimal exponent of the first non-zero digit
    bool seenNonZero = false;
    long long intDigits = 0;
    long long zerosAfterPoint = 0;
    bool afterPoint = false;
    for (; p < end && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        if (!seenNonZero && *p == '0') {
            if (afterPoint) ++zerosAfterPoint;
            continue;
        }
        if (!seenNonZero) {
            seenNonZero = true;
            if (afterPoint) break;
        }
        if (!afterPoint) ++intDigits;
    }
    magnitude = intDigits > 0 ? intDigits - 1 : -(zerosAfterPoint + 1);
    while (p < end && *p != 'e' && *p != 'E') ++p;
    if (p < end) {
        ++p;
        const bool negative = p < end && *p == '-';
        if (p < end && (*p == '+' || *p == '-')) ++p;
        long long e = 0;
        for (; p < end; ++p) {
            if (e < 1000000000LL) e = e * 10 + (*p - '0');
        }
        magnitude += negative ? -e : e;
    }
    return magnitude > 0;
}

}  // namespace engine::json::detail
