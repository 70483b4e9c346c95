// Expected texts were worked out independently of this implementation: by hand, and with an
// exact-rational model of the 96-bit decimal rules cross-checked against Python's decimal module
// (precision 29, else 28, at most 28 places).
#include "engine/core/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <unordered_set>

#include "tests/support/LogCapture.h"

namespace engine {
// GoogleTest finds this overload through argument-dependent lookup, so it must stay in the
// namespace of Decimal. Printing the scale helps in failures where two equal values differ only in
// representation.
void PrintTo(const Decimal& d, std::ostream* os) { *os << d.ToString() << " (scale " << d.Scale() << ")"; }
}  // namespace engine

namespace {

using engine::Decimal;
using engine::MidpointRounding;

// 2^96 - 1, the largest mantissa, here at scale 0. One more, or a tie rounded up, no longer fits.
const char* const kMax = "79228162514264337593543950335";

// Turns fixture text into a value and keeps its scale, so D("1.50") and D("1.5") are equal but
// differ in bits. Text that does not parse marks the test as failed but does not stop it.
Decimal D(std::string_view text) {
    Decimal d;
    EXPECT_TRUE(Decimal::TryParse(text, d)) << "fixture text does not parse: " << text;
    return d;
}

// ---- arithmetic ----

struct ArithCase {
    const char* a;
    char op;
    const char* b;
    // False for overflow and for a zero divisor; expected is then not looked at.
    bool ok;
    const char* expected;  // exact text, so the scale is checked too
};

// Maps the table's operator character to the matching Try form, so one loop can run all five
// operations. The Try result is passed on unchanged, because whether the operation succeeds is
// part of what the table checks.
bool Apply(char op, const Decimal& a, const Decimal& b, Decimal& out) {
    switch (op) {
        case '+': return Decimal::TryAdd(a, b, out);
        case '-': return Decimal::TrySubtract(a, b, out);
        case '*': return Decimal::TryMultiply(a, b, out);
        case '/': return Decimal::TryDivide(a, b, out);
        case '%': return Decimal::TryRemainder(a, b, out);
    }
    ADD_FAILURE() << "unknown op " << op;
    return false;
}

const ArithCase kArith[] = {
    // Addition keeps the larger scale; past 96 bits it drops digits, half to even.
    {"0.1", '+', "0.2", true, "0.3"},
    {"1.50", '+', "1", true, "2.50"},
    {"1.0", '+', "-1", true, "0.0"},
    {"-0.1", '-', "0.2", true, "-0.3"},
    {"5", '-', "5.00", true, "0.00"},
    {"1.1", '-', "2.2", true, "-1.1"},
    {"79228162514264337593543950335", '+', "-1", true, "79228162514264337593543950334"},
    {"79228162514264337593543950334", '+', "0.5", true, "79228162514264337593543950334"},
    {"79228162514264337593543950333", '+', "0.5", true, "79228162514264337593543950334"},
    {"79228162514264337593543950334", '+', "0.6", true, "79228162514264337593543950335"},
    {"79228162514264337593543950335", '+', "0.4", true, "79228162514264337593543950335"},
    {"1", '+', "0.0000000000000000000000000001", true, "1.0000000000000000000000000001"},
    {"10", '+', "0.0000000000000000000000000001", true, "10.000000000000000000000000000"},
    {"10", '+', "0.0000000000000000000000000005", true, "10.000000000000000000000000000"},
    {"10", '+', "0.0000000000000000000000000015", true, "10.000000000000000000000000002"},
    {"79228162514264337593543950335", '-', "0.1", true, "79228162514264337593543950335"},
    {"79228162514264337593543950335", '+', "-0.6", true, "79228162514264337593543950334"},
    {"79228162514264337593543950335", '+', "1", false, ""},
    {"-79228162514264337593543950335", '-', "1", false, ""},
    {"79228162514264337593543950335", '-', "-0.5", false, ""},
    // Multiplication: the scales add up.
    {"1.1", '*', "1.1", true, "1.21"},
    {"1.10", '*', "1.10", true, "1.2100"},
    {"0", '*', "1.5", true, "0.0"},
    {"-2", '*', "3", true, "-6"},
    {"-2", '*', "-3", true, "6"},
    {"0.5", '*', "-0", true, "0.0"},
    // A zero product keeps its scale only when both mantissas fit 32 bits; wider, it is a plain 0.
    {"0.00", '*', "1.5", true, "0.000"},
    {"0", '*', "1.0000000000000000", true, "0"},
    {"0.00", '*', "1.2345678901", true, "0"},
    {"-1.0000000000000000", '*', "0.0", true, "0"},
    {"0.0", '*', "79228162514264337593543950335", true, "0"},
    {"0.0000000000000000000000000001", '*', "0.1", true, "0.0000000000000000000000000000"},
    {"0.00000000000001", '*', "0.00000000000001", true, "0.0000000000000000000000000001"},
    {"0.0000000000000000000000000015", '*', "0.1", true, "0.0000000000000000000000000002"},
    {"0.0000000000000000000000000025", '*', "0.1", true, "0.0000000000000000000000000002"},
    {"0.3333333333333333333333333333", '*', "3", true, "0.9999999999999999999999999999"},
    {"3.3333333333333333333333333333", '*', "3", true, "10.000000000000000000000000000"},
    {"1.0000000000000000000000000001", '*', "1.0000000000000000000000000001", true, "1.0000000000000000000000000002"},
    {"79228162514264337593543950335", '*', "1.0", true, "79228162514264337593543950335"},
    {"7922816251426433759354395033.5", '*', "10", true, "79228162514264337593543950335"},
    {"0.0000000000000000000000000001", '*', "0.0000000000000000000000000001", true, "0"},
    {"79228162514264337593543950335", '*', "1.1", false, ""},
    {"39614081257132168796771975168", '*', "2", false, ""},
    {"39614081257132168796771975167.5", '*', "2", false, ""},
    {"123456789012345.6789", '*', "987654321098765.4321", false, ""},
    // Division: exact when short, else as many digits as fit, then trailing zeros dropped.
    {"10", '/', "3", true, "3.3333333333333333333333333333"},
    {"1", '/', "3", true, "0.3333333333333333333333333333"},
    {"2", '/', "3", true, "0.6666666666666666666666666667"},
    {"1", '/', "7", true, "0.1428571428571428571428571429"},
    {"100", '/', "3", true, "33.333333333333333333333333333"},
    {"1000000", '/', "3", true, "333333.33333333333333333333333"},
    {"-1", '/', "3", true, "-0.3333333333333333333333333333"},
    {"1", '/', "-0.3", true, "-3.3333333333333333333333333333"},
    {"1", '/', "4", true, "0.25"},
    {"1.00", '/', "4", true, "0.25"},
    {"1.000", '/', "8", true, "0.125"},
    {"10", '/', "4", true, "2.5"},
    {"6.00", '/', "2", true, "3.00"},
    {"1", '/', "0.5", true, "2"},
    {"1", '/', "0.25", true, "4"},
    {"0", '/', "5", true, "0"},
    {"0.00", '/', "1", true, "0.00"},
    {"0.9999999999999999999999999999", '/', "3", true, "0.3333333333333333333333333333"},
    {"79228162514264337593543950335", '/', "79228162514264337593543950335", true, "1"},
    {"1", '/', "79228162514264337593543950335", true, "0"},
    {"6", '/', "79228162514264337593543950335", true, "0.0000000000000000000000000001"},
    {"79228162514264337593543950.335", '/', "0.001", true, "79228162514264337593543950335"},
    {"3", '/', "0.0000000000000000000000000002", true, "15000000000000000000000000000"},
    {"1", '/', "0.0000000000000000000000000003", true, "3333333333333333333333333333.3"},
    {"79228162514264337593543950325", '/', "20", true, "3961408125713216879677197516.2"},  // ...162.5: tie, even
    {"79228162514264337593543950335", '/', "20", true, "3961408125713216879677197516.8"},  // ...167.5: tie, odd
    {"79228162514264337593543950335", '/', "0.1", false, ""},
    {"79228162514264337593543950335", '/', "-0.5", false, ""},
    {"5", '/', "0", false, ""},
    {"5", '/', "0.00", false, ""},
    // Remainder: exact, sign of the dividend, larger scale (the dividend as is when smaller).
    {"10", '%', "3", true, "1"},
    {"-10", '%', "3", true, "-1"},
    {"10", '%', "-3", true, "1"},
    {"5.5", '%', "2", true, "1.5"},
    {"-5.5", '%', "2", true, "-1.5"},
    {"1", '%', "2.00", true, "1"},
    {"5", '%', "2.0", true, "1.0"},
    {"3", '%', "3.00", true, "0.00"},
    {"0.00", '%', "3", true, "0.00"},
    {"79228162514264337593543950335", '%', "11", true, "8"},
    {"79228162514264337593543950335", '%', "0.0000000000000000000000000011", true, "0.0000000000000000000000000008"},
    {"1.5", '%', "0", false, ""},
};

TEST(DecimalArithmetic, TableOfExactResults) {
    for (const auto& c : kArith) {
        SCOPED_TRACE(std::string(c.a) + " " + c.op + " " + c.b);
        Decimal a = D(c.a), b = D(c.b);
        // A value no row produces. It shows whether a failed operation wrote to out, and comparing
        // bits would catch a change of scale or sign as well.
        Decimal sentinel = D("-123.45");
        Decimal out = sentinel;
        // Stops the test on a mismatch, because the text or sentinel check below only makes sense
        // once success or failure is as expected.
        ASSERT_EQ(Apply(c.op, a, b, out), c.ok);
        if (c.ok) {
            EXPECT_EQ(out.ToString(), c.expected);
        } else {
            EXPECT_EQ(out.GetBits(), sentinel.GetBits()) << "a failed Try must leave out alone";
        }
    }
}

TEST(DecimalArithmetic, OperatorsAgreeWithTryForms) {
    Decimal x = D("1.1");
    EXPECT_EQ((x * x).ToString(), "1.21");
    EXPECT_EQ((Decimal(10) / 3).ToString(), "3.3333333333333333333333333333");
    // The quotient is cut to 28 places before the multiplication, so the lost third does not come
    // back: the result is 0.999... and not 1.
    EXPECT_EQ((Decimal(1) / 3 * 3).ToString(), "0.9999999999999999999999999999");
    EXPECT_EQ((D("0.1") + D("0.2")).ToString(), "0.3");
    EXPECT_EQ((D("7.5") % 2).ToString(), "1.5");
    EXPECT_EQ((-D("2.50")).ToString(), "-2.50");
    // Zero carries no minus sign, even after negation.
    EXPECT_EQ((-Decimal::Zero).ToString(), "0");

    // The steps run 10, 10.5, 21.0, 20.0, and then 5.0 after the division. The scale of 1 comes in
    // with 0.5 and stays.
    Decimal acc = 10;
    acc += D("0.5");
    acc *= 2;
    acc -= 1;
    acc /= 4;
    EXPECT_EQ(acc.ToString(), "5.0");  // (10.5 * 2 - 1) / 4 = 20.0 / 4: exact at the natural scale 1
    acc %= 3;
    // The remainder of 5.0 by 3 is 2.0, which equals 2 because comparison goes by value and not by
    // scale.
    EXPECT_EQ(acc, Decimal(2));
    // The postfix form returns the value from before the step, and the prefix form below returns
    // the one after it.
    Decimal before = acc++;
    EXPECT_EQ(before, Decimal(2));
    EXPECT_EQ(acc, Decimal(3));
    EXPECT_EQ(--acc, Decimal(2));
}

TEST(DecimalArithmetic, OverflowLogsAndSaturates) {
    // Must come before the table, because the operators log their errors while the table is being
    // initialized, not in the loop.
    testing_support::ExpectErrors guard;
    struct Case {
        Decimal result;
        Decimal expected;
        const char* logged;
    };
    // An overflow saturates toward the sign of the exact result: MinValue * -1.5 is positive and
    // so becomes MaxValue. Division and remainder by zero give Zero instead, and a divisor written
    // 0.00 counts as zero too. The log text repeats both operands with their scales.
    const Case cases[] = {
        {Decimal::MaxValue + 1, Decimal::MaxValue, "decimal overflow: 79228162514264337593543950335 + 1"},
        {Decimal::MinValue - D("0.6"), Decimal::MinValue, "decimal overflow: -79228162514264337593543950335 - 0.6"},
        {Decimal::MaxValue * -2, Decimal::MinValue, "decimal overflow: 79228162514264337593543950335 * -2"},
        {Decimal::MinValue * D("-1.5"), Decimal::MaxValue, "decimal overflow: -79228162514264337593543950335 * -1.5"},
        {Decimal::MinValue / D("0.5"), Decimal::MinValue, "decimal overflow: -79228162514264337593543950335 / 0.5"},
        {D("1.5") / Decimal::Zero, Decimal::Zero, "decimal division by zero: 1.5 / 0"},
        {Decimal(7) % D("0.00"), Decimal::Zero, "decimal division by zero: 7 % 0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        // Bits are compared, not values, so a zero that carried a scale, such as 0.00, would not
        // pass for Decimal::Zero.
        EXPECT_EQ(c.result.GetBits(), c.expected.GetBits());
        EXPECT_TRUE(testing_support::LogContains(c.logged, engine::LogLevel::Error));
    }
    // Five overflows and two divisions by zero: exactly one log entry for each operation.
    EXPECT_EQ(testing_support::CountLogs("decimal", engine::LogLevel::Error), 7);
}

TEST(DecimalArithmetic, RepeatedPriceGrowthTruncatesLikeTheGame) {
    // A price grown by 4% and truncated after each purchase: 100 -> 104 -> 108 (108.16) -> 112
    // (112.32) -> 116 (116.48) -> 120 (120.64); the float rate must convert to exactly 1.04.
    Decimal rate(1.04f);
    // The float nearest to 1.04 is slightly smaller, about 1.03999996. Taken over digit for digit,
    // the first step would give 103.999996 and truncate to 103.
    ASSERT_EQ(rate.ToString(), "1.04");
    Decimal price = 100;
    const char* expected[] = {"104", "108", "112", "116", "120"};
    for (const char* e : expected) {
        // The truncated price feeds the next step, and that matters: growing 100 by 1.04 five
        // times without truncating gives 121.66, so the last price would be 121 and not 120.
        price = Decimal::Truncate(price * rate);
        EXPECT_EQ(price.ToString(), e);
    }
}

// ---- comparison and hashing ----

TEST(DecimalCompare, OrdersByValueNotRepresentation) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Values of different scale have to be brought to a common one before comparing:
    // 12345678901234567890.123 becomes ...1230000 against ...1229999 and is the larger. Zeros are
    // equal whatever their scale or written sign. The row with 7922816251426433759354395033.5
    // differs by half a unit, which a comparison of integer parts rounded to even would miss.
    const Case cases[] = {
        {"1.0", "1.00", 0},
        {"1", "1.0000000000000000000000000000", 0},
        {"0.00", "-0", 0},
        {"-0.5", "0", -1},
        {"-2", "-10", 1},
        {"0.0000000000000000000000000001", "0", 1},
        {"-0.0000000000000000000000000001", "0", -1},
        {"7922816251426433759354395033.5", "7922816251426433759354395034", -1},
        {kMax, "7.9228162514264337593543950335", 1},  // aligned, the left side needs 190 bits
        {kMax, "79228162514264337593543950334", 1},
        {"-79228162514264337593543950335", "79228162514264337593543950335", -1},
        {"12345678901234567890.123", "12345678901234567890.1229999", 1},
        {"0.1", "0.09999999999999999999", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        Decimal a = D(c.a), b = D(c.b);
        EXPECT_EQ(Decimal::Compare(a, b), c.expected);
        // Swapping the sides must flip the sign exactly, so Compare has to return -1, 0 or 1 and
        // not just any negative or positive number.
        EXPECT_EQ(Decimal::Compare(b, a), -c.expected);
        EXPECT_EQ(a == b, c.expected == 0);
        EXPECT_EQ(a < b, c.expected < 0);
        EXPECT_EQ(a >= b, c.expected >= 0);
        // Values that compare equal need equal hashes even if their scales differ; otherwise a
        // hash container could keep 1.0 and 1.00 as two keys.
        if (c.expected == 0) {
            EXPECT_EQ(a.Hash(), b.Hash());
        }
    }
}

TEST(DecimalCompare, EqualValuesCollapseInAHashSet) {
    std::unordered_set<Decimal> set;
    for (const char* t : {"1", "1.0", "1.000", "2.50", "2.5", "0", "0.00", "-0"}) set.insert(D(t));
    // The eight texts stand for three values: 1, 2.5 and 0.
    EXPECT_EQ(set.size(), 3u);
    EXPECT_TRUE(set.contains(D("2.500000")));
    EXPECT_FALSE(set.contains(D("-1")));
}

TEST(DecimalCompare, MixesWithIntegers) {
    Decimal d = D("4.99");
    EXPECT_TRUE(d < 5);
    // The integer is on the left here, so the comparison must work in both operand orders.
    EXPECT_TRUE(5 > d);
    EXPECT_TRUE(D("5.000") == 5);
    // This is 2^64 - 1. Converted through a signed 64-bit integer it would turn into -1.
    EXPECT_EQ(Decimal(std::numeric_limits<std::uint64_t>::max()).ToString(), "18446744073709551615");
}

// ---- rounding ----

TEST(DecimalRounding, ToIntegers) {
    struct Case {
        const char* in;
        const char* truncate;
        const char* floor;
        const char* ceiling;
        const char* roundEven;
        const char* roundAway;
    };
    // Negative halves tell the modes apart: -2.5 truncates to -2, floors to -3, has ceiling -2,
    // rounds to the even -2 and away from zero to -3. The value 2.4999999999999999999999999999 is
    // not a tie, so both rounding modes go down. Results that reach zero from below print as 0
    // without a minus sign.
    const Case cases[] = {
        {"2.5", "2", "2", "3", "2", "3"},
        {"3.5", "3", "3", "4", "4", "4"},
        {"-2.5", "-2", "-3", "-2", "-2", "-3"},
        {"-2.6", "-2", "-3", "-2", "-3", "-3"},
        {"2.4999999999999999999999999999", "2", "2", "3", "2", "2"},
        {"0.5", "0", "0", "1", "0", "1"},
        {"-0.5", "0", "-1", "0", "0", "-1"},
        {"-1.50", "-1", "-2", "-1", "-2", "-2"},
        {"7.000", "7", "7", "7", "7", "7"},
        {"-12", "-12", "-12", "-12", "-12", "-12"},
        {"7922816251426433759354395033.5", "7922816251426433759354395033", "7922816251426433759354395033",
         "7922816251426433759354395034", "7922816251426433759354395034", "7922816251426433759354395034"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        Decimal d = D(c.in);
        EXPECT_EQ(Decimal::Truncate(d).ToString(), c.truncate);
        EXPECT_EQ(Decimal::Floor(d).ToString(), c.floor);
        EXPECT_EQ(Decimal::Ceiling(d).ToString(), c.ceiling);
        // Called without a mode, Round resolves ties to the even neighbour, which is what
        // separates this column from the next.
        EXPECT_EQ(Decimal::Round(d).ToString(), c.roundEven);
        EXPECT_EQ(Decimal::Round(d, 0, MidpointRounding::AwayFromZero).ToString(), c.roundAway);
    }
}

TEST(DecimalRounding, ToDecimalsKeepsTheRequestedScale) {
    struct Case {
        const char* in;
        int decimals;
        const char* even;
        const char* away;
    };
    // 1.285 to two places is a tie between 1.28 and 1.29: the 8 is even, so the default keeps it,
    // while AwayFromZero moves up. 1.275 gives 1.28 in both modes because 7 is odd. 1.2951 rounds
    // to 1.30 and keeps the trailing zero, since the result has the requested scale. -0.004
    // becomes 0.00 with no sign left.
    const Case cases[] = {
        {"1.2951", 2, "1.30", "1.30"},
        {"1.285", 2, "1.28", "1.29"},
        {"1.275", 2, "1.28", "1.28"},
        {"-1.285", 2, "-1.28", "-1.29"},
        {"1.5", 3, "1.5", "1.5"},  // already short enough: unchanged, no zeros added
        {"0.0000000000000000000000000005", 27, "0.000000000000000000000000000", "0.000000000000000000000000001"},
        {"-0.004", 2, "0.00", "0.00"},
        {"123.456", 0, "123", "123"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.in) + " to " + std::to_string(c.decimals));
        Decimal d = D(c.in);
        EXPECT_EQ(Decimal::Round(d, c.decimals).ToString(), c.even);
        EXPECT_EQ(Decimal::Round(d, c.decimals, MidpointRounding::AwayFromZero).ToString(), c.away);
    }
}

// ---- conversions ----

TEST(DecimalConvert, IntegersAreExact) {
    EXPECT_EQ(Decimal(0).ToString(), "0");
    // The magnitude 2147483648 does not fit a signed 32-bit integer, so the sign cannot be removed
    // by plain negation in that type. The next line has the same edge at 64 bits.
    EXPECT_EQ(Decimal(std::numeric_limits<std::int32_t>::min()).ToString(), "-2147483648");
    EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::max()).ToString(), "9223372036854775807");
    EXPECT_EQ(Decimal(std::uint16_t{65535}).ToString(), "65535");
    EXPECT_EQ(Decimal::MaxValue.ToString(), kMax);
    EXPECT_EQ(Decimal::MinValue.ToString(), "-79228162514264337593543950335");
    EXPECT_EQ(Decimal::One.ToString(), "1");
    EXPECT_EQ(Decimal::MinusOne.ToString(), "-1");
    EXPECT_EQ(Decimal::Zero.ToString(), "0");
}

TEST(DecimalConvert, FromDoubleKeepsFifteenDigits) {
    struct Case {
        double in;
        const char* expected;
    };
    // Doubles are rounded to 15 significant digits, wherever the point falls: 123456789.123456789
    // keeps nine digits before it and six after, and 12345678901234567890 keeps 123456789012346
    // followed by zeros. Trailing zeros in the fraction are not kept. A value too small for 28
    // places gives a plain 0 without a scale.
    const Case cases[] = {
        {0.1, "0.1"},
        {0.0, "0"},
        {-0.0, "0"},
        {-1.5, "-1.5"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789.123456789, "123456789.123457"},
        {12345678901234567890.0, "12345678901234600000"},
        {1e28, "10000000000000000000000000000"},
        {7.9e28, "79000000000000000000000000000"},
        {3.7e-28, "0.0000000000000000000000000004"},  // scale stops at 28
        {1e-29, "0"},
        {0.1 + 0.2, "0.3"},  // 0.30000000000000004 has 17 digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        Decimal d;
        ASSERT_TRUE(Decimal::TryFromDouble(c.in, d));
        EXPECT_EQ(d.ToString(), c.expected);
        // The constructor has to agree with the Try form wherever the value is in range.
        EXPECT_EQ(Decimal(c.in).ToString(), c.expected);
    }
    Decimal untouched = 5;
    // The limit is about 7.92e28, so 1e29 and -8e28 are just outside it, while 7.9e28 in the table
    // above still converts. Infinity and NaN have no decimal value at all. In each case the output
    // keeps its 5.
    for (double bad : {1e29, -8e28, std::numeric_limits<double>::infinity(), std::nan("")}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Decimal::TryFromDouble(bad, untouched));
        EXPECT_EQ(untouched, Decimal(5));
    }
}

TEST(DecimalConvert, FromFloatKeepsSevenDigits) {
    struct Case {
        float in;
        const char* expected;
    };
    // Seven significant digits are kept even for whole numbers, so 16777216 becomes 16777220.
    const Case cases[] = {
        {1.04f, "1.04"}, {0.05f, "0.05"},       {0.1f, "0.1"},           {0.25f, "0.25"},
        {123.456f, "123.456"}, {1.0f / 3.0f, "0.3333333"}, {16777216.0f, "16777220"}, {-7.5f, "-7.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        Decimal d;
        // Floats need their own conversion. Widened to double and kept to 15 digits, 1.04f would
        // read 1.03999996185303.
        ASSERT_TRUE(Decimal::TryFromFloat(c.in, d));
        EXPECT_EQ(d.ToString(), c.expected);
    }
}

TEST(DecimalConvert, OutOfRangeBinaryLogsAndSaturates) {
    testing_support::ExpectErrors guard;
    EXPECT_EQ(Decimal(1e30), Decimal::MaxValue);
    EXPECT_EQ(Decimal(-1e30), Decimal::MinValue);
    // NaN has no sign to saturate toward, so it becomes Zero. It is still logged as an overflow,
    // which makes it one of the four entries counted below.
    EXPECT_EQ(Decimal(std::nan("")), Decimal::Zero);
    EXPECT_EQ(Decimal(-std::numeric_limits<float>::infinity()), Decimal::MinValue);
    EXPECT_EQ(testing_support::CountLogs("decimal overflow", engine::LogLevel::Error), 4);
}

TEST(DecimalConvert, ToBinaryFloatingPoint) {
    // Exact equality is intended: the result has to be the very double that the literal 0.1
    // denotes, not one a bit away. The smallest value further down is compared with
    // EXPECT_DOUBLE_EQ, which allows a few units in the last place.
    EXPECT_EQ(D("0.1").ToDouble(), 0.1);
    EXPECT_EQ(D("-1.50").ToDouble(), -1.5);
    EXPECT_EQ(D("1234567.891").ToDouble(), 1234567.891);
    // A double cannot hold 96 significant bits, so the literal and the converted value must both
    // round to the same neighbour, 2^96.
    EXPECT_EQ(Decimal::MaxValue.ToDouble(), 79228162514264337593543950335.0);
    EXPECT_DOUBLE_EQ(D("-0.0000000000000000000000000001").ToDouble(), -1e-28);
    EXPECT_EQ(D("1.04").ToFloat(), 1.04f);
}

TEST(DecimalConvert, ToIntegersTruncate) {
    struct Case {
        const char* in;
        bool fits64;
        std::int64_t v64;
        bool fits32;
        std::int32_t v32;
    };
    // The fraction is dropped before the range is checked, so 2147483647.99 fits 32 bits and
    // -9223372036854775808.9 fits 64. One whole unit further out, the conversion fails. The
    // negative side reaches one further than the positive one, as in two's complement.
    const Case cases[] = {
        {"1.9", true, 1, true, 1},
        {"-1.9", true, -1, true, -1},
        {"2147483647.99", true, 2147483647, true, 2147483647},
        {"2147483648", true, 2147483648, false, 0},
        {"-2147483648.99", true, -2147483648LL, true, std::numeric_limits<std::int32_t>::min()},
        {"-2147483649", true, -2147483649LL, false, 0},
        {"9223372036854775807.9", true, std::numeric_limits<std::int64_t>::max(), false, 0},
        {"9223372036854775808", false, 0, false, 0},
        {"-9223372036854775808.9", true, std::numeric_limits<std::int64_t>::min(), false, 0},
        {"-9223372036854775809", false, 0, false, 0},
        {kMax, false, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        Decimal d = D(c.in);
        // The 42 shows whether a failed conversion leaves its output alone; no row expects that
        // number.
        std::int64_t v64 = 42;
        std::int32_t v32 = 42;
        ASSERT_EQ(d.TryToInt64(v64), c.fits64);
        EXPECT_EQ(v64, c.fits64 ? c.v64 : 42);
        ASSERT_EQ(d.TryToInt32(v32), c.fits32);
        EXPECT_EQ(v32, c.fits32 ? c.v32 : 42);
    }
    testing_support::ExpectErrors guard;
    // Unlike the Try forms, these saturate at the nearest limit and log an error, one for each of
    // the two calls.
    EXPECT_EQ(D("-9223372036854775809").ToInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(D("3000000000").ToInt32(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(testing_support::CountLogs("decimal overflow", engine::LogLevel::Error), 2);
}

TEST(DecimalConvert, PartsMatchThePlatformLayout) {
    // The parts are the low, middle and high 32 bits of the mantissa, then the sign and the scale.
    // All bits set at scale 0 is therefore the maximum.
    EXPECT_EQ(Decimal::FromParts(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, false, 0), Decimal::MaxValue);
    EXPECT_EQ(Decimal::FromParts(1, 0, 0, true, 28).ToString(), "-0.0000000000000000000000000001");
    EXPECT_EQ(Decimal::FromParts(0, 0, 0, true, 2).ToString(), "0.00");  // no negative zero
    auto bits = D("-1.50").GetBits();
    // The mantissa is 150. In the last word, bit 31 holds the sign and the bits from 16 up hold
    // the scale, so a negative number of scale 2 is 0x80020000.
    EXPECT_EQ(bits, (std::array<std::int32_t, 4>{150, 0, 0, static_cast<std::int32_t>(0x80020000u)}));
    bits = D("18446744073709551616").GetBits();  // 2^64
    // 2^64 is the first value that needs the third mantissa word, so the low and middle words are
    // 0 and the high word is 1.
    EXPECT_EQ(bits, (std::array<std::int32_t, 4>{0, 0, 1, 0}));
}

// ---- text ----

TEST(DecimalText, ParseInvariant) {
    struct Case {
        const char* in;
        const char* expected;  // nullptr: must not parse
    };
    // An exponent moves the scale: 1.50e1 goes from two places to one and reads 15.0, while 1e3
    // would need a negative scale and is written out as 1000. Digits that do not fit are rounded
    // half to even. 79228162514264337593543950335.4 still rounds to the maximum, but with .5 the
    // tie goes up to the even 2^96 and parsing fails. Any digit after a tie breaks it: 2.5 units
    // of the last place give 2, but 2.50001 give 3. Very large exponents must not overflow the
    // parser's own counter.
    const Case cases[] = {
        {"1.50", "1.50"},
        {" -12 ", "-12"},
        {"\t+0.5\n", "0.5"},
        {".5", "0.5"},
        {"5.", "5"},
        {"00012.3400", "12.3400"},
        {"1e3", "1000"},
        {"1.5E-3", "0.0015"},
        {"1.50e1", "15.0"},
        {"150e-1", "15.0"},
        {"0.000", "0.000"},
        {"-0", "0"},
        {"0e-40", "0.0000000000000000000000000000"},
        {"0e99999999999", "0"},
        {kMax, kMax},
        {"79228162514264337593543950335.4", kMax},
        {"7922816251426433759354395033.44", "7922816251426433759354395033.4"},
        {"7922816251426433759354395033.9", "7922816251426433759354395034"},
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
        {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
        {"0.000000000000000000000000000250001", "0.0000000000000000000000000003"},
        {"0.00000000000000000000000000005", "0.0000000000000000000000000000"},
        {"3.33333333333333333333333333335", "3.3333333333333333333333333334"},
        {"1.0000000000000000000000000000000001", "1.0000000000000000000000000000"},
        {"1e-1000000000", "0.0000000000000000000000000000"},
        {"79228162514264337593543950335.5", nullptr},
        {"79228162514264337593543950336", nullptr},
        {"1e29", nullptr},
        {"", nullptr},
        {"  ", nullptr},
        {"abc", nullptr},
        {".", nullptr},
        {"-", nullptr},
        {"1.2.3", nullptr},
        {"1,000", nullptr},
        {"--1", nullptr},
        {"+-1", nullptr},
        {"- 1", nullptr},
        {"1 2", nullptr},
        {"1e", nullptr},
        {"1e+", nullptr},
        {"e5", nullptr},
        {"0x10", nullptr},
        {"1.5f", nullptr},
        {"(1)", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.in + "'");
        // Preset so that a failed parse can be seen to leave the output unchanged.
        Decimal d = D("-99.9");
        bool ok = Decimal::TryParse(c.in, d);
        ASSERT_EQ(ok, c.expected != nullptr);
        if (ok) {
            EXPECT_EQ(d.ToString(), c.expected);
        } else {
            EXPECT_EQ(d.ToString(), "-99.9");
        }
    }
}

TEST(DecimalText, ParseWithCultureSeparators) {
    struct Case {
        const char* in;
        const char* decimalSep;
        const char* groupSep;
        const char* expected;
    };
    // Group separators are skipped without checking group sizes, which is why "1.5" reads as 15
    // where the point separates groups. An empty separator means that no grouping is accepted. The
    // bytes C2 A0 are the no-break space in UTF-8, so a separator can be longer than one char.
    // That literal is split in two because the hex escape would otherwise swallow the digits that
    // follow it.
    const Case cases[] = {
        {"1.234,5", ",", ".", "1234.5"},
        {"-1.234.567,89", ",", ".", "-1234567.89"},
        {"1,5", ",", "", "1.5"},
        {",5", ",", "", "0.5"},
        {"1.5", ",", "", nullptr},      // "." means nothing in this culture
        {"1.5", ",", ".", "15"},        // ...unless it is the group separator
        {"1,234.5", ",", ".", nullptr},  // groups only before the decimal point
        {".5", ",", ".", nullptr},       // and only after a digit
        {"1,234,567.5", ".", ",", "1234567.5"},
        {"1\xC2\xA0" "234,5", ",", "\xC2\xA0", "1234.5"},
        {"1 234,5", ",", "\xC2\xA0", "1234.5"},  // a plain space stands for the no-break one
        {"2,5e2", ",", ".", "250"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.in + "'");
        Decimal d;
        bool ok = Decimal::TryParse(c.in, c.decimalSep, c.groupSep, d);
        ASSERT_EQ(ok, c.expected != nullptr);
        if (ok) {
            EXPECT_EQ(d.ToString(), c.expected);
        }
    }
}

TEST(DecimalText, ParseLogsAndFallsBack) {
    EXPECT_EQ(Decimal::Parse("12.5").ToString(), "12.5");
    testing_support::ExpectErrors guard;
    // The invariant form has no comma, neither for decimals nor for groups. Without a fallback
    // argument the result is Zero; the next line supplies its own.
    EXPECT_EQ(Decimal::Parse("12,5"), Decimal::Zero);
    EXPECT_EQ(Decimal::Parse("oops", Decimal(5000)), Decimal(5000));
    EXPECT_TRUE(testing_support::LogContains("'oops'", engine::LogLevel::Error));
}

TEST(DecimalText, ToStringShowsTheScale) {
    EXPECT_EQ(D("1.50").ToString(), "1.50");
    EXPECT_EQ(D("-0.05").ToString(), "-0.05");
    EXPECT_EQ(D("100").ToString(), "100");
    EXPECT_EQ(D("0.0000000000000000000000000001").ToString(), "0.0000000000000000000000000001");
    // The full 96-bit mantissa at the highest scale, 28, is the longest run of digits a value can
    // have.
    EXPECT_EQ(D("7.9228162514264337593543950335").ToString(), "7.9228162514264337593543950335");
    EXPECT_EQ(D("12345678901234567890.5").ToString(), "12345678901234567890.5");
    EXPECT_EQ(D("-1234.5").ToString(","), "-1234,5");
    // Formatting through fmt has to keep the trailing zero just as ToString does.
    EXPECT_EQ(fmt::format("[{}]", D("2.50")), "[2.50]");

    std::string reused = "coins: ";
    // Appends to what the string already holds, so one buffer can collect several pieces of text.
    D("2.50").AppendTo(reused);
    EXPECT_EQ(reused, "coins: 2.50");
}

TEST(DecimalText, PrintThenParseRoundTripsExactly) {
    for (const char* t : {"0", "0.00", "-1.50", kMax, "-79228162514264337593543950335", "0.0000000000000000000000000001",
                          "7.9228162514264337593543950335", "18446744073709551616", "123456.000"}) {
        SCOPED_TRACE(t);
        Decimal d = D(t);
        Decimal back;
        ASSERT_TRUE(Decimal::TryParse(d.ToString(), back));
        // Comparing bits is stricter than comparing values, since 0.00 read back as 0 would count
        // as equal. The list has a zero with a scale, both limits, the smallest step and 2^64,
        // which needs the third mantissa word.
        EXPECT_EQ(back.GetBits(), d.GetBits());
    }
}

TEST(DecimalText, FixedDecimalsRoundHalfAwayFromZero) {
    struct Case {
        const char* in;
        int decimals;
        const char* group;
        const char* point;
        const char* expected;
    };
    // Ties go away from zero here, unlike the default of Round: 0.125 gives 0.13. Missing places
    // are filled with zeros, even past the 28 that a Decimal can hold, as the row with 30 places
    // shows. Grouping has to follow rounding, because 999.5 becomes 1000 and only then needs a
    // separator. The sign is dropped when the rounded result is zero, and it is not counted as a
    // digit when groups are formed, so -123456.78 to one place reads -123,456.8.
    const Case cases[] = {
        {"1234.565", 2, "", ".", "1234.57"},
        {"2.345", 2, "", ".", "2.35"},
        {"-2.345", 2, "", ".", "-2.35"},
        {"0.125", 2, "", ".", "0.13"},
        {"-0.001", 2, "", ".", "0.00"},  // no "-0.00"
        {"1.5", 3, "", ".", "1.500"},
        {"0", 2, "", ".", "0.00"},
        {"2.50", 2, "", ".", "2.50"},
        {"1234567.891", 0, ",", ".", "1,234,568"},
        {"999.5", 0, ",", ".", "1,000"},
        {"999.4", 0, ",", ".", "999"},
        {"123456", 0, ",", ".", "123,456"},
        {"-123456.78", 1, ",", ".", "-123,456.8"},
        {"1234567.5", 2, ".", ",", "1.234.567,50"},
        {kMax, 0, ",", ".", "79,228,162,514,264,337,593,543,950,335"},
        {"0.0000000000000000000000000001", 30, "", ".", "0.000000000000000000000000000100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.in) + " F" + std::to_string(c.decimals));
        EXPECT_EQ(D(c.in).ToFixedString(c.decimals, c.group, c.point), c.expected);
    }
}

}  // namespace
