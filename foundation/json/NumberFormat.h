#pragma once
// NumberFormat: the texts of numbers and booleans outside JSON, and the current language's decimal
// separator that governs them. Localization sets the separator when the language changes; until
// then it is ".". JSON number text never reads it (JsonTextWriter and the token reader always use ".").
//
// Process-wide, main thread only. Formatting and parsing never use the C locale or streams, so a
// global locale set by some library cannot change them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QuibPlugin {

class NumberFormat {
public:
    // The current language's decimal separator ("." or ","; any single character).
    static char DecimalSeparator();
    static void SetDecimalSeparator(char separator);

    // General form with up to `digits` significant digits, as printf's %g chooses between plain and
    // scientific notation, trailing zeros dropped, exponent as "E" with a sign and at least two digits
    // ("1.234568E+07"); `digits` 0 gives the shortest text that reads back to the same value.
    // NaN and infinity give "NaN", "Infinity", "-Infinity". `separator` replaces ".".
    static std::string General(double value, int digits, char separator = '.');
    static std::string General(float value, int digits, char separator = '.');

    // Plain values' texts in the current language: up to 7 digits for float, 15 for double.
    static std::string ToText(float value);
    static std::string ToText(double value);
    // Texts that read back exactly (shortest round trip), in the current language.
    static std::string ToRoundTripText(float value);
    static std::string ToRoundTripText(double value);

    // Integer texts: surrounding white space and one leading sign allowed; nothing else. Out of range
    // gives no value.
    static std::optional<int32_t> ParseInt(std::string_view text);
    static std::optional<int64_t> ParseLong(std::string_view text);
    // Decimal texts in the current language: white space around, a sign, digits with the current
    // separator as the decimal point, an optional exponent. No group separators, no "." when the
    // separator is another character, no NaN or infinity; out of range gives no value.
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    // "true" or "false" in any letter case, surrounding white space allowed.
    static std::optional<bool> ParseBool(std::string_view text);
    // "True" or "False".
    static const char* BoolText(bool value) { return value ? "True" : "False"; }

    static std::string_view TrimSpace(std::string_view text);
};

// Sets the decimal separator for a scope and restores the previous one (tests; a language preview).
class ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(char separator) : previous_(NumberFormat::DecimalSeparator()) {
        NumberFormat::SetDecimalSeparator(separator);
    }
    ~ScopedDecimalSeparator() { NumberFormat::SetDecimalSeparator(previous_); }
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

private:
    char previous_;
};

}  // namespace QuibPlugin
