/*
 * Implements decimal arithmetic, rounding, conversion and text handling on a value held as a
 * 96-bit integer mantissa, a scale of 0 to 28 and a sign, so 1.50 is mantissa 150 at scale 2. The
 * Try functions hand their operands to DecimalMath, which works in 128 or 256 bits and rounds the
 * result back to what a value can hold, or reports failure. The operators and converting
 * constructors use the same paths but turn a failure into a logged error and a saturated or zero
 * result. Numerically equal values can differ in scale, so comparison aligns scales and hashing
 * strips trailing zeros first. The shared tables are compile-time constants, so calls do not
 * depend on each other.
 */
#include "engine/core/Decimal.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>

namespace engine {
namespace {

// The __extension__ prefix keeps GCC and Clang from warning about this non-standard type in
// pedantic builds.
__extension__ typedef unsigned __int128 U128;

constexpr U128 kTwo96 = U128{1} << 96;
constexpr U128 kMax96 = kTwo96 - 1;

// 10^38 is the largest power of ten below 2^128, so 39 entries is as far as the table can go; one
// more would wrap.
constexpr std::array<U128, 39> MakePow10() {
    std::array<U128, 39> t{};
    t[0] = 1;
    for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
    return t;
}
constexpr std::array<U128, 39> kPow10 = MakePow10();

// kMaxOver10[n] = MaxValue / 10^n: the largest mantissa that can take n more digits.
constexpr std::array<U128, 29> MakeMaxOver10() {
    std::array<U128, 29> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = kMax96 / kPow10[i];
    return t;
}
// Lets Divide test for overflow before it multiplies: q <= kMaxOver10[n] holds exactly when q *
// 10^n still fits 96 bits.
constexpr std::array<U128, 29> kMaxOver10 = MakeMaxOver10();

// Correctly rounded literals, as the platform's table (a computed table would round differently).
constexpr double kDoublePow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                   1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                   1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

// 256-bit unsigned scratch for products and aligned sums, least significant limb first.
struct U256 {
    std::uint64_t w[4] = {0, 0, 0, 0};

    static U256 From(U128 v) {
        U256 r;
        r.w[0] = static_cast<std::uint64_t>(v);
        r.w[1] = static_cast<std::uint64_t>(v >> 64);
        return r;
    }
    bool Fits96() const { return w[3] == 0 && w[2] == 0 && (w[1] >> 32) == 0; }
    U128 Low128() const { return (U128{w[1]} << 64) | w[0]; }
    bool IsZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    // Index of the highest set bit plus one, and 0 for zero. For 2^96, w[1] is 2^32 with 31
    // leading zeros, giving 64 + 64 - 31 = 97, the first length too wide for a mantissa.
    int BitLength() const {
        for (int i = 3; i >= 0; --i)
            if (w[i] != 0) return i * 64 + 64 - std::countl_zero(w[i]);
        return 0;
    }
    // Divides in place; returns the remainder.
    std::uint64_t DivSmall(std::uint64_t d) {
        // Long division from the top limb down. rem stays below d, so cur / d fits 64 bits and the
        // cast loses nothing. d must not be zero.
        U128 rem = 0;
        for (int i = 3; i >= 0; --i) {
            U128 cur = (rem << 64) | w[i];
            w[i] = static_cast<std::uint64_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<std::uint64_t>(rem);
    }
    void AddOne() {
        // A limb that wraps to 0 passes the carry on; the first one that does not wrap ends it.
        for (auto& limb : w)
            if (++limb != 0) break;
    }
};

// Schoolbook product of two 128-bit values from four 64-bit partial products; the full 256-bit
// result is kept, so it cannot overflow.
U256 Mul(U128 a, U128 b) {
    const std::uint64_t a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
    const std::uint64_t b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
    U256 r;
    U128 p00 = U128{a0} * b0;
    U128 p01 = U128{a0} * b1;
    U128 p10 = U128{a1} * b0;
    U128 p11 = U128{a1} * b1;
    r.w[0] = static_cast<std::uint64_t>(p00);
    // The middle column adds three values below 2^64, so its sum fits 128 bits easily and its
    // upper half carries into the next limb.
    U128 mid = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    r.w[1] = static_cast<std::uint64_t>(mid);
    U128 high = (mid >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<std::uint64_t>(p11);
    r.w[2] = static_cast<std::uint64_t>(high);
    r.w[3] = static_cast<std::uint64_t>((high >> 64) + (p11 >> 64));
    return r;
}

// A carry out of the top limb is dropped. The caller here adds mantissas below 2^96 scaled by at
// most 10^28, which stays under 2^191.
U256 Add(const U256& a, const U256& b) {
    U256 r;
    unsigned carry = 0;
    for (int i = 0; i < 4; ++i) {
        U128 s = U128{a.w[i]} + b.w[i] + carry;
        r.w[i] = static_cast<std::uint64_t>(s);
        carry = static_cast<unsigned>(s >> 64);
    }
    return r;
}

// a - b with a >= b.
U256 Sub(const U256& a, const U256& b) {
    U256 r;
    unsigned borrow = 0;
    for (int i = 0; i < 4; ++i) {
        std::uint64_t x = a.w[i] - b.w[i];
        // When the limbs are equal and a borrow is pending, x - borrow wraps to all ones, so the
        // borrow must travel on even though a.w[i] < b.w[i] is false.
        unsigned nb = a.w[i] < b.w[i] || (x == 0 && borrow) ? 1u : 0u;
        r.w[i] = x - borrow;
        borrow = nb;
    }
    return r;
}

int Cmp(const U256& a, const U256& b) {
    for (int i = 3; i >= 0; --i)
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

// Divides by 10^n, n >= 0, in steps the 64-bit divisor allows. Returns true when the remainder is
// non-zero.
bool DivPow10(U256& v, int n) {
    bool sticky = false;
    while (n > 0) {
        // 10^19 is the largest power of ten below 2^64, the widest divisor DivSmall takes.
        // Dropping 28 digits therefore runs as 19 and then 9.
        int step = n > 19 ? 19 : n;
        // Any non-zero partial remainder means the whole remainder is non-zero, so the flags are
        // combined and not replaced.
        sticky |= v.DivSmall(static_cast<std::uint64_t>(kPow10[step])) != 0;
        n -= step;
    }
    return sticky;
}

}  // namespace

// The arithmetic kernel; a friend so it can build values from raw parts.
class DecimalMath {
public:
    // The mantissa is split into a 64-bit low part and the upper 32 bits; this joins them for
    // 128-bit arithmetic.
    static U128 Mantissa(const Decimal& d) { return (U128{d.hi_} << 64) | d.lo_; }
    static Decimal Make(U128 m, int scale, bool negative) {
        return Decimal(static_cast<std::uint64_t>(m), static_cast<std::uint32_t>(m >> 64), scale, negative);
    }

    // Rounds v * 10^-scale (half to even) to at most 96 bits and scale 28, dropping the fewest
    // digits. False when even scale 0 does not fit.
    static bool Pack(const U256& v, int scale, bool negative, Decimal& out) {
        // At least this many digits must go to bring the scale down to the maximum, however small
        // the value is.
        int drop = scale > Decimal::MaxScale ? scale - Decimal::MaxScale : 0;
        if (drop == 0 && v.Fits96()) {
            out = Make(v.Low128(), scale, negative);
            return true;
        }
        // An estimate of the digits to drop: 126 bits give ((29 * 77) >> 8) + 1 = 9. If it is too
        // low, the loop below tries one more. Past this point drop is at least 1, which the drop -
        // 1 in the loop relies on.
        int bits = v.BitLength();
        // 77/256 < log10(2), so this never drops more digits than needed.
        if (bits > 96) drop = std::max(drop, (((bits - 97) * 77) >> 8) + 1);
        for (; drop <= scale; ++drop) {
            // Each attempt restarts from the exact v. Rounding an already rounded quotient again
            // could turn 0.49 into 0.5 and then into 1.
            U256 q = v;
            bool sticky = DivPow10(q, drop - 1);
            std::uint64_t digit = q.DivSmall(10);
            // Rounds on the last dropped digit, with sticky telling whether anything non-zero lay
            // below it. Dropping one digit, 25 gives 2 and 35 gives 4; dropping two, 251 gives 3
            // because the 1 breaks the tie.
            if (digit > 5 || (digit == 5 && (sticky || (q.w[0] & 1) != 0))) q.AddOne();
            // Rounding up can itself carry to 2^96, in which case the next pass drops one more
            // digit.
            if (q.Fits96()) {
                out = Make(q.Low128(), scale - drop, negative);
                return true;
            }
        }
        // More digits would have to go than there are after the decimal point, so the integer part
        // is too large.
        return false;
    }

    static bool AddSub(const Decimal& a, const Decimal& b, bool subtract, Decimal& out) {
        // Subtraction is addition with b's sign flipped. A zero b keeps its sign, since zero is
        // not to become negative.
        const bool bNegative = b.negative_ != (subtract && !b.IsZero());
        U128 ma = Mantissa(a), mb = Mantissa(b);
        int scale = a.scale_;
        // For 1.5 + 0.25 the mantissas are 15 at scale 1 and 25 at scale 2; 15 becomes 150 and the
        // sum is 175 at scale 2, or 1.75.
        if (a.scale_ != b.scale_) {
            // Align the smaller scale up to the larger one.
            int diff = a.scale_ - b.scale_;
            U128* lower = &mb;
            if (diff < 0) {
                diff = -diff;
                lower = &ma;
                scale = b.scale_;
            }
            // Up to nine digits the aligned mantissa stays in 128 bits, and so does the sum of
            // both. A larger gap needs the 256-bit path.
            if (diff > 9) return AddSubWide(a, b, bNegative, scale, out);
            *lower *= static_cast<std::uint64_t>(kPow10[diff]);  // < 2^126
        }
        // Equal signs add magnitudes; otherwise the smaller is taken from the larger, whose sign
        // the result gets, so the unsigned subtraction cannot wrap.
        if (a.negative_ == bNegative) return Pack(U256::From(ma + mb), scale, a.negative_, out);
        if (ma >= mb) return Pack(U256::From(ma - mb), scale, a.negative_, out);
        return Pack(U256::From(mb - ma), scale, bNegative, out);
    }

    static bool AddSubWide(const Decimal& a, const Decimal& b, bool bNegative, int scale, Decimal& out) {
        // One of the two exponents is 0, as scale is the larger of the two scales; that operand is
        // merely widened.
        U256 wa = Mul(Mantissa(a), kPow10[scale - a.scale_]);
        U256 wb = Mul(Mantissa(b), kPow10[scale - b.scale_]);
        if (a.negative_ == bNegative) return Pack(Add(wa, wb), scale, a.negative_, out);
        int c = Cmp(wa, wb);
        if (c >= 0) return Pack(Sub(wa, wb), scale, a.negative_, out);
        return Pack(Sub(wb, wa), scale, bNegative, out);
    }

    static bool Multiply(const Decimal& a, const Decimal& b, Decimal& out) {
        // Scales add, so this can reach 56; Pack brings it back to 28 by rounding.
        const int scale = a.scale_ + b.scale_;
        const bool negative = a.negative_ != b.negative_;
        // A zero product with a mantissa wider than 32 bits on either side is the platform's plain
        // zero (its wide multiply drops the scale), where two narrow operands keep it: 0.00 * 1.5 is
        // 0.000, but 0.00 * 1.2345678901 is 0.
        const bool wide = a.hi_ != 0 || b.hi_ != 0 || (a.lo_ >> 32) != 0 || (b.lo_ >> 32) != 0;
        if (wide && (a.IsZero() || b.IsZero())) {
            out = Decimal();
            return true;
        }
        if (a.hi_ == 0 && b.hi_ == 0) {
            // The platform gives a plain zero here rather than zero at scale 28.
            if ((a.lo_ >> 32) == 0 && (b.lo_ >> 32) == 0 && scale > Decimal::MaxScale + 19) {
                // The product of two 32-bit mantissas is below 1.9 * 10^19, so dropping 20 or more
                // digits leaves less than half a unit and the value is zero either way.
                out = Decimal();
                return true;
            }
            // Both mantissas fit 64 bits, so the exact product fits 128 and the 256-bit multiply
            // is not needed.
            U128 p = U128{a.lo_} * b.lo_;
            if (p <= kMax96 && scale <= Decimal::MaxScale) {
                out = Make(p, scale, negative);
                return true;
            }
            return Pack(U256::From(p), scale, negative, out);
        }
        return Pack(Mul(Mantissa(a), Mantissa(b)), scale, negative, out);
    }

    static void StripZeros(U128& m, int& scale) {
        // Stops at scale 0, so 1.500 becomes 1.5 while 100 stays 100. A zero mantissa goes all the
        // way down to scale 0.
        while (scale > 0 && m % 10 == 0) {
            m /= 10;
            --scale;
        }
    }

    static bool Divide(const Decimal& a, const Decimal& b, Decimal& out) {
        if (b.IsZero()) return false;
        const bool negative = a.negative_ != b.negative_;
        const U128 divisor = Mantissa(b);
        const U128 dividend = Mantissa(a);
        U128 q = dividend / divisor;
        U128 r = dividend - q * divisor;
        // The natural scale of the quotient runs from -28 to 28. A negative one means the integer
        // quotient still has to be multiplied by a power of ten: 6 / 0.02 is 6 / 2 = 3 at scale
        // -2, which gives 300.
        int scale = a.scale_ - b.scale_;
        if (r == 0) {
            if (scale < 0) {
                if (q > kMaxOver10[-scale]) return false;
                q *= kPow10[-scale];
                scale = 0;
            }
            // An exact quotient keeps its natural scale, zeros included: 1.20 / 1 stays 1.20. Only
            // the inexact path below strips them.
            out = Make(q, scale, negative);
            return true;
        }
        // Inexact at the natural scale: take further digits while the quotient still fits 96 bits.
        while (r != 0 && scale < Decimal::MaxScale) {
            // Digits are produced up to nine at a time to save 128-bit divisions. For 1 / 8, the
            // first round divides 10^9 by 8 for 125000000 at scale 9 with no remainder, and
            // StripZeros later leaves 125 at scale 3.
            int step = std::min(9, Decimal::MaxScale - scale);
            while (step > 0 && q > kMaxOver10[step]) --step;
            // The mantissa has no room for another digit; what is left in r decides the rounding
            // below.
            if (step == 0) break;
            U128 num = r * static_cast<std::uint64_t>(kPow10[step]);  // r < 2^96, so < 2^126
            U128 digits = num / divisor;
            if (q * kPow10[step] + digits > kMax96) {
                // Only the last digit overflowed: take one digit fewer; the next round stops.
                --step;
                // q and r are still those of the previous round, so leaving here keeps them
                // consistent for the rounding.
                if (step == 0) break;
                num = r * static_cast<std::uint64_t>(kPow10[step]);
                digits = num / divisor;
            }
            // r is below divisor, so digits is below 10^step and fills just the places opened by
            // the multiplication.
            q = q * kPow10[step] + digits;
            r = num - digits * divisor;
            scale += step;
        }
        if (scale < 0) {
            // Exact after all, at a negative scale: bring it to scale 0 if it fits.
            if (r != 0 || q > kMaxOver10[-scale]) return false;
            q *= kPow10[-scale];
            scale = 0;
        }
        if (r != 0) {
            // Half to even against the divisor; 2r cannot overflow since r < 2^96.
            U128 twice = r * 2;
            if (twice > divisor || (twice == divisor && (q & 1) != 0)) {
                ++q;
                if (q > kMax96) {
                    // There is no fraction digit left to give up, so the rounded value is out of
                    // range.
                    if (scale == 0) return false;
                    // q is 2^96 now: a tenth of it, rounded, one digit shorter.
                    U128 tenth = q / 10;
                    if (q % 10 >= 5) ++tenth;
                    q = tenth;
                    --scale;
                }
            }
        }
        // Taking nine digits at a time can overshoot the end of the expansion, and these zeros
        // carry no meaning.
        StripZeros(q, scale);
        out = Make(q, scale, negative);
        return true;
    }

    static bool Remainder(const Decimal& a, const Decimal& b, Decimal& out) {
        // Division by zero is the one failure; a remainder cannot overflow.
        if (b.IsZero()) return false;
        if (a.IsZero()) {
            out = a;
            return true;
        }
        int c = CompareMagnitude(a, b);
        // A dividend smaller than the divisor is its own remainder and is returned with its scale
        // and sign.
        if (c < 0) {
            out = a;
            return true;
        }
        // At a common scale this is an integer remainder: 7.5 % 2 becomes 75 % 20 = 15 at scale 1,
        // or 1.5. The sign follows the dividend, so -7.5 % 2 is -1.5.
        const int scale = std::max(a.scale_, b.scale_);
        if (c == 0) {
            out = Make(0, scale, false);
            return true;
        }
        // |a| > |b| > 0: the integer remainder at the common scale fits, being below |a| or |b|.
        U256 wa = Mul(Mantissa(a), kPow10[scale - a.scale_]);
        U256 wb = Mul(Mantissa(b), kPow10[scale - b.scale_]);
        U128 rem;
        // wb is smaller than wa here, so checking wa alone is enough to use plain 128-bit
        // division.
        if (wa.w[2] == 0 && wa.w[3] == 0) {
            rem = wa.Low128() % wb.Low128();
        } else {
            rem = WideMod(wa, wb);
        }
        out = Make(rem, scale, a.negative_);
        return true;
    }

    // a mod b by shift-and-subtract; only for the rare operands beyond 128 bits.
    static U128 WideMod(const U256& a, const U256& b) {
        U256 rem;
        // Feeds in the bits of a from the top. rem is below b before each shift and below 2b after
        // it, so a single subtraction restores the invariant.
        for (int bit = a.BitLength() - 1; bit >= 0; --bit) {
            for (int i = 3; i > 0; --i) rem.w[i] = (rem.w[i] << 1) | (rem.w[i - 1] >> 63);
            rem.w[0] = (rem.w[0] << 1) | ((a.w[bit / 64] >> (bit % 64)) & 1);
            if (Cmp(rem, b) >= 0) rem = Sub(rem, b);
        }
        return rem.Low128();
    }

    // Ignores signs. With different scales the operand of the smaller scale is multiplied up in
    // 256 bits, so 1.5 and 1.50 compare as 150 and 150.
    static int CompareMagnitude(const Decimal& a, const Decimal& b) {
        U128 ma = Mantissa(a), mb = Mantissa(b);
        if (a.scale_ == b.scale_) return ma == mb ? 0 : (ma < mb ? -1 : 1);
        int diff = a.scale_ - b.scale_;
        if (diff > 0) return Cmp(U256::From(ma), Mul(mb, kPow10[diff]));
        return Cmp(Mul(ma, kPow10[-diff]), U256::From(mb));
    }

    // The platform's conversion: scale the double to a 15-digit (7 for float) integer in double
    // arithmetic, round it half to even, then drop trailing zeros the scaling introduced.
    static bool FromBinary(double value, int biasedExponent, int bias, int digits, Decimal& out) {
        const int exp = biasedExponent - bias;
        // Values below 2^-95, about 2.5 * 10^-29, are less than half of the smallest step 10^-28
        // and become zero. A zero or subnormal input has a biased exponent of 0 and ends here too.
        if (exp < -94) {
            out = Decimal();
            return true;
        }
        if (exp > 96) return false;  // also NaN and infinities
        const bool negative = value < 0;
        double dbl = negative ? -value : value;
        const double upper = kDoublePow10[digits];
        // 19728 / 65536 approximates log10(2), turning the binary exponent into a decimal one. For
        // 0.1, exp is -3 and the shift gives -1, so power is 15 and the scaled value is 10^14,
        // which strips down to 1 at scale 1.
        int power = (digits - 1) - ((exp * 19728) >> 16);
        if (power >= 0) {
            if (power > Decimal::MaxScale) power = Decimal::MaxScale;
            dbl *= kDoublePow10[power];
        } else if (power != -1 || dbl >= upper) {
            dbl /= kDoublePow10[-power];
        } else {
            // The estimate asked for a division by ten, but the value already has no more than the
            // wanted digits: 9 * 10^14 as a double is below 10^15 and is kept as it is.
            power = 0;
        }
        // The estimate can also fall one digit short. For 8, power is 13 and gives 8 * 10^13, so
        // one more factor of ten brings it to 15 digits.
        if (dbl < upper / 10 && power < Decimal::MaxScale) {
            dbl *= 10;
            ++power;
        }
        auto mant = static_cast<std::uint64_t>(static_cast<std::int64_t>(dbl));
        double frac = dbl - static_cast<double>(static_cast<std::int64_t>(mant));
        if (frac > 0.5 || (frac == 0.5 && (mant & 1) != 0)) ++mant;
        if (mant == 0) {
            out = Decimal();
            return true;
        }
        U128 m = mant;
        // The value was divided down, so the zeros are put back in exact integer arithmetic. Near
        // the top of the range this can pass 96 bits, which the exponent test above does not
        // catch.
        if (power < 0) {
            U256 big = Mul(m, kPow10[-power]);
            if (!big.Fits96()) return false;
            out = Make(big.Low128(), 0, negative);
            return true;
        }
        int stripMax = std::min(power, digits - 1);
        while (stripMax > 0 && m % 10 == 0) {
            m /= 10;
            --power;
            --stripMax;
        }
        out = Make(m, power, negative);
        return true;
    }

    static U128 RoundMantissa(U128 m, int drop, MidpointRounding mode) {
        // drop must be at least 1. With 0, half would be 0 and the away-from-zero test would add
        // one to an exact value; both callers check the scale first.
        const U128 p = kPow10[drop];
        U128 q, r;
        if ((m >> 64) == 0) {  // most values: 64-bit division is far cheaper
            const auto m64 = static_cast<std::uint64_t>(m);
            const auto p64 = static_cast<std::uint64_t>(p);
            // From 10^20 on, p does not fit p64. The p > m test comes first so that the division
            // runs only when p64 holds the true divisor.
            q = p > m ? 0 : m64 / p64;
            r = p > m ? m : m64 % p64;
        } else {
            q = m / p;
            r = m % p;
        }
        const U128 half = p / 2;
        // Dropping one digit from 2345 leaves q = 234 with a tie: away from zero gives 235, half
        // to even keeps 234.
        if (mode == MidpointRounding::AwayFromZero) {
            if (r >= half) ++q;
        } else if (r > half || (r == half && (q & 1) != 0)) {
            ++q;
        }
        return q;
    }

    // Digits of m, most significant first, zero-padded to at least minDigits; returns the count.
    static int WriteDigits(U128 m, int minDigits, char* buf) {
        char rev[40];
        int k = 0;
        // The mantissa has at most 29 digits: two 64-bit halves avoid 128-bit division per digit.
        constexpr std::uint64_t kChunk = 10000000000000000000ull;
        // Splits at 10^19, which still fits 64 bits; the upper part of a 96-bit value is then
        // below 10^10.
        const bool narrow = (m >> 64) == 0;
        auto low = narrow ? static_cast<std::uint64_t>(m) % kChunk : static_cast<std::uint64_t>(m % kChunk);
        auto high = narrow ? static_cast<std::uint64_t>(m) / kChunk : static_cast<std::uint64_t>(m / kChunk);
        if (high != 0) {
            // The lower half must yield exactly 19 digits, its leading zeros included, since more
            // digits stand before it.
            for (int i = 0; i < 19; ++i, low /= 10) rev[k++] = static_cast<char>('0' + low % 10);
            for (; high != 0; high /= 10) rev[k++] = static_cast<char>('0' + high % 10);
        } else {
            do {
                rev[k++] = static_cast<char>('0' + low % 10);
                low /= 10;
            } while (low != 0);
        }
        while (k < minDigits) rev[k++] = '0';
        // Digits were collected from the last to the first, so they are reversed on the way out.
        for (int i = 0; i < k; ++i) buf[i] = rev[k - 1 - i];
        return k;
    }

    // Writes mantissa m at `scale` with `decimals` >= scale fraction digits (zeros past the scale).
    static void AppendFormatted(std::string& out, bool negative, U128 m, int scale, int decimals,
                                std::string_view groupSeparator, std::string_view decimalSeparator) {
        char digits[40];
        // Asking for scale + 1 digits guarantees one before the decimal point: 5 at scale 2 is
        // written as 005 and comes out as 0.05.
        const int n = WriteDigits(m, scale + 1, digits);
        // A negative value that was rounded to zero prints without a sign, so -0.004 with two
        // decimals is 0.00.
        if (negative && m != 0) out.push_back('-');
        const int intDigits = n - scale;
        if (groupSeparator.empty()) {
            out.append(digits, static_cast<std::size_t>(intDigits));
        } else {
            for (int i = 0; i < intDigits; ++i) {
                // Counts from the right, so a separator goes before each remaining group of three:
                // 1234567 splits after the 1 and the 4.
                if (i > 0 && (intDigits - i) % 3 == 0) out.append(groupSeparator);
                out.push_back(digits[i]);
            }
        }
        if (decimals > 0) {
            out.append(decimalSeparator);
            out.append(digits + intDigits, static_cast<std::size_t>(scale));
            out.append(static_cast<std::size_t>(decimals - scale), '0');
        }
    }
};

namespace {

// The range covers tab, line feed, vertical tab, form feed and carriage return.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A separator matches the text at `pos`; a no-break space (U+00A0, U+202F) also matches ' '.
std::size_t MatchSeparator(std::string_view text, std::size_t pos, std::string_view sep) {
    // The result is the number of bytes matched. An empty separator matches nothing, which is how
    // callers turn grouping off.
    if (sep.empty()) return 0;
    if (text.substr(pos, sep.size()) == sep) return sep.size();
    if ((sep == "\xC2\xA0" || sep == "\xE2\x80\xAF") && pos < text.size() && text[pos] == ' ') return 1;
    return 0;
}

}  // namespace

// ---- construction ----

Decimal::Decimal(double value) {
    if (!TryFromDouble(value, *this)) {
        // NaN is the one value unequal to itself and becomes zero; other inputs out of range
        // saturate by sign.
        Log::Error("Decimal", "decimal overflow: cannot convert double {}", value);
        *this = value != value ? Zero : (value < 0 ? MinValue : MaxValue);
    }
}

Decimal::Decimal(float value) {
    if (!TryFromFloat(value, *this)) {
        Log::Error("Decimal", "decimal overflow: cannot convert float {}", value);
        *this = value != value ? Zero : (value < 0 ? MinValue : MaxValue);
    }
}

bool Decimal::TryFromDouble(double value, Decimal& out) {
    // Takes the 11 exponent bits. The bias passed on is one below the IEEE 1023, so that exp is
    // the smallest power of two above the magnitude: 1.0 gives 1.
    const int biased = static_cast<int>((std::bit_cast<std::uint64_t>(value) >> 52) & 0x7FF);
    return DecimalMath::FromBinary(value, biased, 1022, 15, out);
}

bool Decimal::TryFromFloat(float value, Decimal& out) {
    const int biased = static_cast<int>((std::bit_cast<std::uint32_t>(value) >> 23) & 0xFF);
    // Widening to double is exact, but the exponent is read from the float's own 8 bits and only 7
    // digits are kept.
    return DecimalMath::FromBinary(static_cast<double>(value), biased, 126, 7, out);
}

Decimal Decimal::FromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative, int scale) {
    assert(scale >= 0 && scale <= MaxScale);
    return Decimal((std::uint64_t{mid} << 32) | lo, hi, scale, negative);
}

std::array<std::int32_t, 4> Decimal::GetBits() const {
    // The last word holds the scale in bits 16 to 23 and the sign in bit 31: -1.5 yields 15, 0, 0
    // and 0x80010000.
    std::uint32_t flags = (std::uint32_t{scale_} << 16) | (negative_ ? 0x80000000u : 0u);
    return {static_cast<std::int32_t>(static_cast<std::uint32_t>(lo_)),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(lo_ >> 32)), static_cast<std::int32_t>(hi_),
            static_cast<std::int32_t>(flags)};
}

// ---- arithmetic ----

bool Decimal::TryAdd(const Decimal& a, const Decimal& b, Decimal& out) {
    // Like the other Try functions here, this writes out only on success, as the last step, so out
    // may be the same object as a or b.
    return DecimalMath::AddSub(a, b, false, out);
}
bool Decimal::TrySubtract(const Decimal& a, const Decimal& b, Decimal& out) {
    return DecimalMath::AddSub(a, b, true, out);
}
bool Decimal::TryMultiply(const Decimal& a, const Decimal& b, Decimal& out) {
    return DecimalMath::Multiply(a, b, out);
}
bool Decimal::TryDivide(const Decimal& a, const Decimal& b, Decimal& out) {
    return DecimalMath::Divide(a, b, out);
}
bool Decimal::TryRemainder(const Decimal& a, const Decimal& b, Decimal& out) {
    return DecimalMath::Remainder(a, b, out);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    Decimal r;
    if (Decimal::TryAdd(a, b, r)) return r;
    Log::Error("Decimal", "decimal overflow: {} + {}", a, b);
    return a.IsNegative() ? Decimal::MinValue : Decimal::MaxValue;  // both share the sign here
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    Decimal r;
    if (Decimal::TrySubtract(a, b, r)) return r;
    Log::Error("Decimal", "decimal overflow: {} - {}", a, b);
    // A difference can overflow only when the signs differ, so the sign of a is that of the true
    // result.
    return a.IsNegative() ? Decimal::MinValue : Decimal::MaxValue;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    Decimal r;
    if (Decimal::TryMultiply(a, b, r)) return r;
    Log::Error("Decimal", "decimal overflow: {} * {}", a, b);
    return a.IsNegative() != b.IsNegative() ? Decimal::MinValue : Decimal::MaxValue;
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    Decimal r;
    if (Decimal::TryDivide(a, b, r)) return r;
    // TryDivide reports a zero divisor and an overflow alike; testing b tells them apart, as the
    // first gives zero and the second saturates.
    if (b.IsZero()) {
        Log::Error("Decimal", "decimal division by zero: {} / {}", a, b);
        return Decimal::Zero;
    }
    Log::Error("Decimal", "decimal overflow: {} / {}", a, b);
    return a.IsNegative() != b.IsNegative() ? Decimal::MinValue : Decimal::MaxValue;
}

Decimal operator%(const Decimal& a, const Decimal& b) {
    Decimal r;
    if (Decimal::TryRemainder(a, b, r)) return r;
    Log::Error("Decimal", "decimal division by zero: {} % {}", a, b);
    return Decimal::Zero;
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    // Zero is never negative, so differing signs decide at once.
    if (a.negative_ != b.negative_) return a.negative_ ? -1 : 1;
    int c = DecimalMath::CompareMagnitude(a, b);
    return a.negative_ ? -c : c;
}

std::size_t Decimal::Hash() const {
    U128 m = DecimalMath::Mantissa(*this);
    int scale = scale_;
    // Values that Compare calls equal must hash alike, so 1.5 and 1.50 are both reduced to 15 at
    // scale 1 before mixing.
    DecimalMath::StripZeros(m, scale);
    std::uint64_t h = static_cast<std::uint64_t>(m) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(m >> 64) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
    h ^= (static_cast<std::uint64_t>(scale) << 1 | (negative_ ? 1u : 0u)) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

// ---- rounding ----

Decimal Decimal::Truncate(const Decimal& d) {
    if (d.scale_ == 0) return d;
    return DecimalMath::Make(DecimalMath::Mantissa(d) / kPow10[d.scale_], 0, d.negative_);
}

Decimal Decimal::Floor(const Decimal& d) {
    if (d.scale_ == 0) return d;
    U128 m = DecimalMath::Mantissa(d);
    U128 q = m / kPow10[d.scale_];
    // Truncation already rounds a positive value down; a negative one with a fraction needs one
    // more, so -1.5 goes from 1 to 2 and gives -2. The scale is at least 1 here, so q has room for
    // it.
    if (d.negative_ && m % kPow10[d.scale_] != 0) ++q;
    return DecimalMath::Make(q, 0, d.negative_);
}

Decimal Decimal::Ceiling(const Decimal& d) {
    if (d.scale_ == 0) return d;
    U128 m = DecimalMath::Mantissa(d);
    U128 q = m / kPow10[d.scale_];
    // The mirror image of Floor: 1.2 becomes 2, while -1.2 is only truncated to -1.
    if (!d.negative_ && m % kPow10[d.scale_] != 0) ++q;
    return DecimalMath::Make(q, 0, d.negative_);
}

Decimal Decimal::Round(const Decimal& d, int decimals, MidpointRounding mode) {
    assert(decimals >= 0 && decimals <= MaxScale);
    // Only shortens a value: 1.5 rounded to two decimals stays 1.5 and is not padded to 1.50.
    if (d.scale_ <= decimals) return d;
    U128 q = DecimalMath::RoundMantissa(DecimalMath::Mantissa(d), d.scale_ - decimals, mode);
    return DecimalMath::Make(q, decimals, d.negative_);
}

// ---- conversion ----

double Decimal::ToDouble() const {
    // The platform's formula, so the same decimal gives the same double.
    double v = (static_cast<double>(lo_) + static_cast<double>(hi_) * 18446744073709551616.0) /
               kDoublePow10[scale_];
    return negative_ ? -v : v;
}

float Decimal::ToFloat() const { return static_cast<float>(ToDouble()); }

bool Decimal::TryToInt64(std::int64_t& out) const {
    // The fraction is cut off toward zero, so 2.9 gives 2 and -2.9 gives -2.
    U128 q = DecimalMath::Mantissa(*this) / kPow10[scale_];
    constexpr U128 kLimit = U128{1} << 63;
    if (negative_) {
        // The negative side reaches one further: 2^63 itself is allowed here but rejected for a
        // positive value.
        if (q > kLimit) return false;
        // Negating as unsigned keeps -2^63 valid, where negating it as a signed number would
        // overflow.
        out = static_cast<std::int64_t>(std::uint64_t{0} - static_cast<std::uint64_t>(q));
    } else {
        if (q >= kLimit) return false;
        out = static_cast<std::int64_t>(q);
    }
    return true;
}

bool Decimal::TryToInt32(std::int32_t& out) const {
    std::int64_t v;
    if (!TryToInt64(v) || v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

std::int64_t Decimal::ToInt64() const {
    std::int64_t v;
    if (TryToInt64(v)) return v;
    Log::Error("Decimal", "decimal overflow: {} does not fit int64", *this);
    return negative_ ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

std::int32_t Decimal::ToInt32() const {
    std::int32_t v;
    if (TryToInt32(v)) return v;
    Log::Error("Decimal", "decimal overflow: {} does not fit int32", *this);
    return negative_ ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
}

// ---- text ----

bool Decimal::TryParse(std::string_view text, Decimal& out) { return TryParse(text, ".", {}, out); }

bool Decimal::TryParse(std::string_view text, std::string_view decimalSeparator, std::string_view groupSeparator,
                       Decimal& out) {
    // An empty decimal separator would match nothing, so no fraction could be read.
    assert(!decimalSeparator.empty());
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsWhite(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // Significant digits (leading zeros skipped) and the decimal exponent of the first one: the
    // value is 0.d1d2d3... * 10^exponent. 30 digits decide any rounding; beyond, only "non-zero".
    constexpr int kKeep = 32;
    char digits[kKeep];
    int count = 0;
    bool nonZeroTail = false;
    long exponent = 0;
    bool sawDigit = false, sawNonZero = false, sawPoint = false;
    while (i < n) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            sawDigit = true;
            // For 12.5 the digits are 125 with exponent 2. For 0.05 the zero after the point
            // lowers the exponent to -1 and the digits are just 5.
            if (c != '0' || sawNonZero) {
                if (count < kKeep) digits[count++] = c;
                else if (c != '0') nonZeroTail = true;
                if (!sawPoint) ++exponent;
                sawNonZero = true;
            } else if (sawPoint) {
                --exponent;
            }
            ++i;
        } else if (std::size_t len = 0; !sawPoint && (len = MatchSeparator(text, i, decimalSeparator)) != 0) {
            sawPoint = true;
            // The decimal separator is tried before the group separator, so it wins if both are
            // the same text.
            i += len;
        } else if (sawDigit && !sawPoint && (len = MatchSeparator(text, i, groupSeparator)) != 0) {
            // Separators are skipped wherever they stand between the first digit and the decimal
            // point; group sizes are not checked, so 12,34 reads as 1234 when the comma groups.
            i += len;
        } else {
            break;
        }
    }
    if (!sawDigit) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) expNegative = text[j++] == '-';
        // An e without digits after it is not consumed, so the text then fails the check for
        // leftovers.
        if (j < n && text[j] >= '0' && text[j] <= '9') {
            long e = 0;
            // Past the cap digits are still consumed but no longer counted, so a long exponent
            // cannot overflow and is not mistaken for trailing text.
            for (; j < n && text[j] >= '0' && text[j] <= '9'; ++j)
                if (e < 1000000) e = e * 10 + (text[j] - '0');  // far past any representable value
            exponent += expNegative ? -e : e;
            i = j;
        }
    }
    while (i < n && (IsWhite(text[i]) || text[i] == '\0')) ++i;
    // Anything unread makes the text invalid, such as the second point in 1.2.3.
    if (i != n) return false;

    if (count == 0) {
        // A zero keeps the places it was written with, so 0.00 has scale 2, limited to the valid
        // range. Its minus sign is dropped.
        out = DecimalMath::Make(0, static_cast<int>(std::clamp(-exponent, 0l, static_cast<long>(MaxScale))), false);
        return true;
    }
    // The value would be at least 10^29, above the maximum of about 7.9 * 10^28.
    if (exponent > 29) return false;
    // Take digits (zeros once the text runs out, up to the decimal point) while the mantissa fits.
    long e = exponent;
    // e counts the digits still due before the decimal point, and once negative its magnitude is
    // the scale. For 12.5 it goes from 2 to -1, leaving 125 at scale 1; for 1e3 it starts at 4 and
    // zeros fill up to 1000.
    int idx = 0;
    U128 v = 0;
    while (e > 0 || (idx < count && e > -MaxScale)) {
        const int c = idx < count ? digits[idx] - '0' : 0;
        // v * 10 + c <= MaxValue, whose last digit is 5.
        if (v > kMax96 / 10 || (v == kMax96 / 10 && c > 5)) break;
        v = v * 10 + static_cast<U128>(c);
        if (idx < count) ++idx;
        --e;
    }
    // Half to even on the remaining digits.
    const int next = idx < count ? digits[idx] - '0' : 0;
    bool roundUp = next > 5;
    if (next == 5) {
        // A 5 is a true tie only if nothing but zeros follows, both among the kept digits and in
        // the part that was not stored.
        bool tailZero = !nonZeroTail;
        for (int k = idx + 1; k < count && tailZero; ++k) tailZero = digits[k] == '0';
        roundUp = !tailZero || (v & 1) != 0;
    }
    if (roundUp && ++v > kMax96) {
        // 2^96 rounded to one digit fewer.
        v = (kTwo96 + 5) / 10;
        ++e;
    }
    // The mantissa filled up before the decimal point was reached, so the value is too large.
    if (e > 0) return false;
    // At this exponent the value is below 10^-29, under half of the smallest step, and becomes
    // zero. One step higher 6e-29 still rounds up to 10^-28.
    if (e <= -(MaxScale + 1)) out = DecimalMath::Make(0, MaxScale, false);
    else out = DecimalMath::Make(v, static_cast<int>(-e), negative);
    return true;
}

Decimal Decimal::Parse(std::string_view text, const Decimal& fallback) {
    Decimal r;
    if (TryParse(text, r)) return r;
    // The text is logged and the caller's fallback is returned, so a bad input does not stop the
    // program.
    Log::Error("Decimal", "cannot parse decimal from '{}'", text);
    return fallback;
}

Decimal Decimal::Parse(std::string_view text) { return Parse(text, Zero); }

void Decimal::AppendTo(std::string& out, std::string_view decimalSeparator) const {
    // Passes the value's own scale as the number of decimals, so trailing zeros are printed: 1.50
    // stays 1.50.
    DecimalMath::AppendFormatted(out, negative_, DecimalMath::Mantissa(*this), scale_, scale_, {}, decimalSeparator);
}

std::string Decimal::ToString() const {
    std::string s;
    AppendTo(s);
    return s;
}

std::string Decimal::ToString(std::string_view decimalSeparator) const {
    std::string s;
    AppendTo(s, decimalSeparator);
    return s;
}

void Decimal::AppendFixedTo(std::string& out, int decimals, std::string_view groupSeparator,
                            std::string_view decimalSeparator) const {
    assert(decimals >= 0 && decimals <= 1000);
    U128 m = DecimalMath::Mantissa(*this);
    int scale = scale_;
    if (scale > decimals) {
        // Display rounding takes ties away from zero, so 2.345 with two decimals prints 2.35. A
        // value with fewer places is padded instead: 1.5 with three decimals prints 1.500.
        m = DecimalMath::RoundMantissa(m, scale - decimals, MidpointRounding::AwayFromZero);
        scale = decimals;
    }
    DecimalMath::AppendFormatted(out, negative_, m, scale, decimals, groupSeparator, decimalSeparator);
}

std::string Decimal::ToFixedString(int decimals, std::string_view groupSeparator,
                                   std::string_view decimalSeparator) const {
    std::string s;
    AppendFixedTo(s, decimals, groupSeparator, decimalSeparator);
    return s;
}

}  // namespace engine
