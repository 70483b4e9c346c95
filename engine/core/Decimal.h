#pragma once
// Decimal: the exact base-10 number of coins and prices. A value type (16 bytes, no ownership, no
// allocation except in the text functions), safe to use anywhere, including during callbacks.
//
// The value is mantissa / 10^scale with a 96-bit unsigned mantissa, a sign and a scale of 0..28,
// with the semantics of the 96-bit decimal type of the managed platform the game was written for:
// - Addition and subtraction are exact at the larger scale of the operands; multiplication keeps the
//   sum of the scales (1.1 * 1.1 == 1.21, 1.10 * 1.10 == 1.2100). A result that does not fit 96 bits
//   or has a scale above 28 drops the fewest digits needed, rounding half to even.
// - Division gives the exact quotient when it has few enough digits (1 / 4 == 0.25), otherwise as
//   many digits as fit (28 or 29 significant; 10 / 3 == 3.3333333333333333333333333333), rounded
//   half to even, then trailing zeros dropped.
// - Equal values compare equal whatever their scale (1.0 == 1.00); the scale shows only in ToString.
// - Zero is never negative (the platform's "-0" prints as "0" anyway).
//
// Errors: TryAdd/TrySubtract/TryMultiply/TryDivide/TryRemainder return false on overflow or division
// by zero and leave `out` alone. The operators + - * / % call them and on failure log an error
// (category "Decimal": "decimal overflow: a op b" or "decimal division by zero: a op b") and return a
// saturated value: MaxValue or MinValue by the sign of the true result, or Zero after a division by
// zero. The double/float constructors and ToInt64/ToInt32 saturate with a log line the same way;
// the Try* forms never log.
#include <fmt/format.h>

#include <array>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// How Round treats a value exactly halfway between two results.
enum class MidpointRounding { ToEven, AwayFromZero };

namespace detail {
template <class T>
concept DecimalInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                         !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                         !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;
}  // namespace detail

class Decimal {
public:
    static constexpr int MaxScale = 28;

    static const Decimal Zero;
    static const Decimal One;
    static const Decimal MinusOne;
    static const Decimal MaxValue;  // 79228162514264337593543950335
    static const Decimal MinValue;  // -79228162514264337593543950335

    constexpr Decimal() = default;
    // Every integer converts exactly (and implicitly, as on the platform).
    template <detail::DecimalInteger T>
    constexpr Decimal(T value) {  // NOLINT(google-explicit-constructor)
        if constexpr (std::is_signed_v<T>) {
            if (value < 0) {
                negative_ = true;
                lo_ = std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
                return;
            }
        }
        lo_ = static_cast<std::uint64_t>(value);
    }
    // Rounded to 15 significant digits (double) or 7 (float), trailing zeros dropped: 0.1 -> 0.1,
    // 1.04f -> 1.04. Magnitudes below 1e-28 give Zero; out of range or NaN logs and saturates.
    explicit Decimal(double value);
    explicit Decimal(float value);
    static bool TryFromDouble(double value, Decimal& out);
    static bool TryFromFloat(float value, Decimal& out);
    // The platform's (lo, mid, hi, isNegative, scale) constructor; asserts scale <= 28.
    static Decimal FromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative,
                             int scale);
    // The platform's four-int layout: lo, mid, hi, flags (scale in bits 16..23, sign in bit 31).
    std::array<std::int32_t, 4> GetBits() const;

    static bool TryAdd(const Decimal& a, const Decimal& b, Decimal& out);
    static bool TrySubtract(const Decimal& a, const Decimal& b, Decimal& out);
    static bool TryMultiply(const Decimal& a, const Decimal& b, Decimal& out);
    static bool TryDivide(const Decimal& a, const Decimal& b, Decimal& out);
    // a - b * Truncate(a / b), exact, with the sign of a (false only when b is zero).
    static bool TryRemainder(const Decimal& a, const Decimal& b, Decimal& out);

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    friend Decimal operator%(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
    Decimal& operator/=(const Decimal& b) { return *this = *this / b; }
    Decimal& operator%=(const Decimal& b) { return *this = *this % b; }
    Decimal& operator++() { return *this += One; }
    Decimal& operator--() { return *this -= One; }
    Decimal operator++(int) { Decimal old = *this; *this += One; return old; }
    Decimal operator--(int) { Decimal old = *this; *this -= One; return old; }
    constexpr Decimal operator+() const { return *this; }
    constexpr Decimal operator-() const {
        Decimal r = *this;
        r.negative_ = !negative_ && !IsZero();
        return r;
    }

    // By value: 1.0 == 1.00, -0.5 < 0.
    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }
    // -1, 0 or 1.
    static int Compare(const Decimal& a, const Decimal& b);
    // Equal values (whatever their scale) hash alike.
    std::size_t Hash() const;

    constexpr int Scale() const { return scale_; }
    constexpr bool IsZero() const { return lo_ == 0 && hi_ == 0; }
    constexpr bool IsNegative() const { return negative_; }
    constexpr int Sign() const { return IsZero() ? 0 : (negative_ ? -1 : 1); }
    constexpr Decimal Abs() const { Decimal r = *this; r.negative_ = false; return r; }

    // All give scale 0 except Round, which gives min(scale, decimals) and keeps zeros: Round(1.2951,
    // 2) == "1.30", Round(1.5, 3) == "1.5". Round asserts 0 <= decimals <= 28.
    static Decimal Truncate(const Decimal& d);  // toward zero
    static Decimal Floor(const Decimal& d);
    static Decimal Ceiling(const Decimal& d);
    static Decimal Round(const Decimal& d, int decimals = 0, MidpointRounding mode = MidpointRounding::ToEven);

    double ToDouble() const;
    float ToFloat() const;
    // Truncate toward zero. The Try forms return false when out of range and leave `out` alone; the
    // plain forms log and saturate.
    bool TryToInt64(std::int64_t& out) const;
    bool TryToInt32(std::int32_t& out) const;
    std::int64_t ToInt64() const;
    std::int32_t ToInt32() const;

    // Invariant text: white space, optional + or -, digits with an optional "." fraction, an
    // optional exponent (e/E, optional sign, digits), white space. No group separators. The scale
    // follows the text ("1.50" has scale 2, "1.5e1" scale 0); digits beyond what fits are rounded
    // half to even. False on malformed text or a magnitude above MaxValue.
    static bool TryParse(std::string_view text, Decimal& out);
    // Culture form: `decimalSeparator` (non-empty) replaces "."; a non-empty `groupSeparator` may
    // appear between digits of the integer part ("1.234.567,89" with "," and "."). A no-break space
    // separator also matches a plain space.
    static bool TryParse(std::string_view text, std::string_view decimalSeparator,
                         std::string_view groupSeparator, Decimal& out);
    // Logs an error and gives `fallback` when the text does not parse.
    static Decimal Parse(std::string_view text, const Decimal& fallback);
    static Decimal Parse(std::string_view text);  // falls back to Zero

    // All digits of the mantissa, so the scale shows: "1.50", "0.000", "-12", "0.0000000000000000000000000001".
    std::string ToString() const;
    std::string ToString(std::string_view decimalSeparator) const;
    // Exactly `decimals` fraction digits, rounded half away from zero ("F2": 2.345 -> "2.35"), the
    // integer part grouped by three with `groupSeparator` when it is non-empty ("N0": "1,235").
    std::string ToFixedString(int decimals, std::string_view groupSeparator = {},
                              std::string_view decimalSeparator = ".") const;
    // Allocation-free forms for a reused buffer: append to `out`.
    void AppendTo(std::string& out, std::string_view decimalSeparator = ".") const;
    void AppendFixedTo(std::string& out, int decimals, std::string_view groupSeparator = {},
                       std::string_view decimalSeparator = ".") const;

private:
    friend class DecimalMath;
    constexpr Decimal(std::uint64_t lo, std::uint32_t hi, int scale, bool negative)
        : lo_(lo), hi_(hi), scale_(static_cast<std::uint8_t>(scale)), negative_(negative && (lo | hi) != 0) {}

    std::uint64_t lo_ = 0;  // mantissa bits 0..63
    std::uint32_t hi_ = 0;  // mantissa bits 64..95
    std::uint8_t scale_ = 0;
    bool negative_ = false;
};

inline constexpr Decimal Decimal::Zero{};
inline constexpr Decimal Decimal::One{1};
inline constexpr Decimal Decimal::MinusOne{-1};
inline constexpr Decimal Decimal::MaxValue{~std::uint64_t{0}, ~std::uint32_t{0}, 0, false};
inline constexpr Decimal Decimal::MinValue{~std::uint64_t{0}, ~std::uint32_t{0}, 0, true};

}  // namespace engine

template <>
struct std::hash<engine::Decimal> {
    std::size_t operator()(const engine::Decimal& d) const noexcept { return d.Hash(); }
};

// "{}" prints ToString().
template <>
struct fmt::formatter<engine::Decimal> : fmt::formatter<std::string_view> {
    template <class FormatContext>
    auto format(const engine::Decimal& d, FormatContext& ctx) const {
        return fmt::formatter<std::string_view>::format(d.ToString(), ctx);
    }
};
