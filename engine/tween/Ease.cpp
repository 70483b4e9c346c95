/*
 * Holds the easing curves and finds them by Ease value or by name. Each curve is wrapped in Pinned
 * and its pointer stored in kTable; Get and Name index that table through At, while Parse searches
 * it. The functions keep no state. Back and Elastic curves leave the range 0 to 1 on their way, so
 * a caller must not count on results within it.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;            // about 10% overshoot
constexpr float kBackInOut = kBack * 1.525f;

float Linear(float t) { return t; }
float InSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float OutSine(float t) { return std::sin(t * kPi * 0.5f); }
float InOutSine(float t) { return -(std::cos(kPi * t) - 1.0f) * 0.5f; }

// Powers: In = t^n, Out = 1 - (1-t)^n, InOut joins the two halves at 0.5.
template <int N> float Pow(float t) {
    float r = t;
    for (int i = 1; i < N; ++i) r *= t;
    return r;
}
template <int N> float InPow(float t) { return Pow<N>(t); }
template <int N> float OutPow(float t) { return 1.0f - Pow<N>(1.0f - t); }
// For N = 2, t = 0.25 gives 0.5 * 0.5 * 0.5 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875; both
// formulas give 0.5 at the middle.
template <int N> float InOutPow(float t) {
    return t < 0.5f ? Pow<N>(2.0f * t) * 0.5f : 1.0f - Pow<N>(2.0f - 2.0f * t) * 0.5f;
}

// At t = 0 this is 2^-10, about 0.001, and not 0; Pinned supplies the exact start.
float InExpo(float t) { return std::exp2(10.0f * t - 10.0f); }
float OutExpo(float t) { return 1.0f - std::exp2(-10.0f * t); }
float InOutExpo(float t) {
    return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f : (2.0f - std::exp2(-20.0f * t + 10.0f)) * 0.5f;
}

float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float OutCirc(float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); }
float InOutCirc(float t) {
    if (t < 0.5f) return (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f;
    // u falls from 1 at the middle to 0 at the end, which takes the result from 0.5 to 1.
    float u = -2.0f * t + 2.0f;
    return (std::sqrt(1.0f - u * u) + 1.0f) * 0.5f;
}

float InBack(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float OutBack(float t) {
    float u = t - 1.0f;
    return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
}
float InOutBack(float t) {
    float u = 2.0f * t;
    if (t < 0.5f) return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) * 0.5f;
    u -= 2.0f;
    return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) * 0.5f;
}

// Elastic: a decaying sine; period 0.3 of the duration (0.45 for InOut, stretched over both halves).
float InElastic(float t) {
    constexpr float c = 2.0f * kPi / 0.3f;
    // The offset 10.75 puts the sine at -1 when t = 1: (10 - 10.75) * c / 10 is -pi/2, so the
    // curve ends at 1.
    return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c / 10.0f);
}
float OutElastic(float t) {
    constexpr float c = 2.0f * kPi / 0.3f;
    return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * c / 10.0f) + 1.0f;
}
float InOutElastic(float t) {
    constexpr float c = 2.0f * kPi / 4.5f;
    // At t = 0.5 the angle is -1.125 * c = -pi/2, so s = -1 and both branches give 0.5 without a
    // jump.
    float s = std::sin((20.0f * t - 11.125f) * c);
    return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * s) * 0.5f : std::exp2(-20.0f * t + 10.0f) * s * 0.5f + 1.0f;
}

// Bounce: four parabolic arcs of falling height.
float OutBounce(float t) {
    // n is d squared, so the first arc reaches 1 at t = 1/d. The later arcs meet there as well: at
    // t = 2/d the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }
float InOutBounce(float t) {
    // OutBounce(0) is 0, so both halves give 0.5 at the middle.
    return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
}

// The ends are pinned so that a tween lands exactly on its end value whatever the float rounding.
template <float (*F)(float)> float Pinned(float t) {
    // Input outside 0 to 1 is held at the ends too, which keeps InCirc from taking the root of a
    // negative number for t above 1.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return F(t);
}

struct Entry {
    std::string_view name;
    Easing::Function fn;
};

// The rows must stand in the order of the Ease values, because At uses the value as the index and
// Parse turns the index back into a value.
constexpr Entry kTable[] = {
    {"Linear", Pinned<Linear>},
    {"InSine", Pinned<InSine>},       {"OutSine", Pinned<OutSine>},       {"InOutSine", Pinned<InOutSine>},
    {"InQuad", Pinned<InPow<2>>},     {"OutQuad", Pinned<OutPow<2>>},     {"InOutQuad", Pinned<InOutPow<2>>},
    {"InCubic", Pinned<InPow<3>>},    {"OutCubic", Pinned<OutPow<3>>},    {"InOutCubic", Pinned<InOutPow<3>>},
    {"InQuart", Pinned<InPow<4>>},    {"OutQuart", Pinned<OutPow<4>>},    {"InOutQuart", Pinned<InOutPow<4>>},
    {"InQuint", Pinned<InPow<5>>},    {"OutQuint", Pinned<OutPow<5>>},    {"InOutQuint", Pinned<InOutPow<5>>},
    {"InExpo", Pinned<InExpo>},       {"OutExpo", Pinned<OutExpo>},       {"InOutExpo", Pinned<InOutExpo>},
    {"InCirc", Pinned<InCirc>},       {"OutCirc", Pinned<OutCirc>},       {"InOutCirc", Pinned<InOutCirc>},
    {"InBack", Pinned<InBack>},       {"OutBack", Pinned<OutBack>},       {"InOutBack", Pinned<InOutBack>},
    {"InElastic", Pinned<InElastic>}, {"OutElastic", Pinned<OutElastic>}, {"InOutElastic", Pinned<InOutElastic>},
    {"InBounce", Pinned<InBounce>},   {"OutBounce", Pinned<OutBounce>},   {"InOutBounce", Pinned<InOutBounce>},
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(sizeof(kTable) / sizeof(kTable[0]) == static_cast<size_t>(Ease::Count), "one entry per Ease");

// A value outside the enum gives Linear; a negative one becomes a huge size_t and fails the same
// test.
const Entry& At(Ease ease) {
    auto i = static_cast<size_t>(ease);
    return i < static_cast<size_t>(Ease::Count) ? kTable[i] : kTable[0];
}

}  // namespace

namespace Easing {

Function Get(Ease ease) { return At(ease).fn; }
std::string_view Name(Ease ease) { return At(ease).name; }

// The match is exact, including case; out is left untouched when no name fits.
bool Parse(std::string_view name, Ease& out) {
    for (size_t i = 0; i < static_cast<size_t>(Ease::Count); ++i)
        if (kTable[i].name == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

}  // namespace Easing
}  // namespace engine
