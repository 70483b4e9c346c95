/*
 * Turns floats and doubles into text and text back into numbers and booleans, on top of
 * std::to_chars and std::from_chars, which ignore the locale. The public methods are thin wrappers
 * over one formatting and two parsing templates, so float and double, or 32 and 64 bits, follow
 * the same rules. One process-wide separator joins the two directions: text written under one
 * separator may not parse after it changes. Parsers report bad input as an empty optional.
 */
#include "foundation/json/NumberFormat.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace QuibPlugin {

namespace {

char gSeparator = '.';

// ASCII only and independent of the locale; a negative char is simply not a space.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

template <class T>
std::string GeneralImpl(T value, int digits, char separator) {
    // Handled first because NaN never equals itself, so the read-back test below could not succeed
    // for it.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buf[64];
    if (digits <= 0) {
        // The fewest digits that read back to the same value, laid out as %g would lay them out.
        const int maxDigits = std::numeric_limits<T>::max_digits10;
        // Tries 1, 2, 3... digits and leaves the first count that reads back equal in `digits`:
        // 0.1 stops at 1. If none does, the loop ends at max_digits10 (9 for float, 17 for
        // double), which always round-trips and so needs no test.
        for (digits = 1; digits < maxDigits; ++digits) {
            auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
            assert(ec == std::errc());
            T back{};
            auto [q, ec2] = std::from_chars(buf, p, back);
            if (ec2 == std::errc() && q == p && back == value) break;
        }
    }
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    assert(ec == std::errc());
    std::string out(buf, end);
    for (char& c : out) {
        if (c == 'e') c = 'E';
        else if (c == '.') c = separator;
    }
    return out;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = NumberFormat::TrimSpace(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars reads a '-' itself, so without this check "+-5" would parse as -5.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12x" yields 12 with p short of the
    // end; the second test rejects it.
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return value;
}

// Rewrites the text into the form from_chars takes, with '.' as the point and no leading '+'. With
// ',' as separator, "+1,5" becomes "1.5", while "1.5" is refused.
template <class T>
std::optional<T> ParseDecimal(std::string_view text) {
    text = NumberFormat::TrimSpace(text);
    const char sep = NumberFormat::DecimalSeparator();
    std::string norm;
    norm.reserve(text.size());
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') norm += '-';
        ++i;
    }
    bool anyDigit = false;
    bool point = false;
    bool exponent = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            norm += c;
        } else if (c == sep && !point && !exponent) {
            point = true;
            norm += '.';
        } else if ((c == 'e' || c == 'E') && anyDigit && !exponent) {
            // Needs a digit before it; the sign is consumed here, so a sign anywhere later is
            // refused. "1e" and "1e+" fail the end check.
            exponent = true;
            norm += 'e';
            if (i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-')) norm += text[++i];
            if (i + 1 >= text.size()) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // Catches the empty text, a lone sign and a lone separator.
    if (!anyDigit) return std::nullopt;
    T value{};
    auto [p, ec] = std::from_chars(norm.data(), norm.data() + norm.size(), value);
    if (ec != std::errc() || p != norm.data() + norm.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

char NumberFormat::DecimalSeparator() { return gSeparator; }
void NumberFormat::SetDecimalSeparator(char separator) { gSeparator = separator; }

std::string NumberFormat::General(double value, int digits, char separator) {
    return GeneralImpl(value, digits, separator);
}
std::string NumberFormat::General(float value, int digits, char separator) {
    return GeneralImpl(value, digits, separator);
}

std::string NumberFormat::ToText(float value) { return General(value, 7, gSeparator); }
// 0.1 + 0.2 gives "0.3" here, but "0.30000000000000004" from the round-trip form.
std::string NumberFormat::ToText(double value) { return General(value, 15, gSeparator); }
std::string NumberFormat::ToRoundTripText(float value) { return General(value, 0, gSeparator); }
std::string NumberFormat::ToRoundTripText(double value) { return General(value, 0, gSeparator); }

std::optional<int32_t> NumberFormat::ParseInt(std::string_view text) { return ParseInteger<int32_t>(text); }
std::optional<int64_t> NumberFormat::ParseLong(std::string_view text) { return ParseInteger<int64_t>(text); }
std::optional<float> NumberFormat::ParseFloat(std::string_view text) { return ParseDecimal<float>(text); }
std::optional<double> NumberFormat::ParseDouble(std::string_view text) { return ParseDecimal<double>(text); }

std::optional<bool> NumberFormat::ParseBool(std::string_view text) {
    text = TrimSpace(text);
    // Lowers only `a`, so `b` must be given in lower case.
    auto equalsIgnoreCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char c = a[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != b[i]) return false;
        }
        return true;
    };
    if (equalsIgnoreCase(text, "true")) return true;
    if (equalsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

// The result points into the caller's text and is valid only as long as that is; all-space text
// gives an empty view.
std::string_view NumberFormat::TrimSpace(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace QuibPlugin
