/*
 * Counts a number in a text label. OnUpdate interpolates the value and passes it to ValueUpdate,
 * which has Format round it in double precision and turn it into text, then sets the label.
 */
#include "ui/tweens/TweenText.h"

#include <cmath>

#include "engine/core/Log.h"
#include "foundation/json/NumberFormat.h"

namespace {
// Decimal places a double can round to meaningfully; more is a data mistake.
constexpr int kMaxDigits = 15;

// Scales the wanted decimals up to whole numbers, rounds there and scales back. 0.125 with 2
// digits: scaled is 12.5, lower is 12 and even, so the result is 0.12.
double RoundHalfEven(double v, int digits) {
    double scale = std::pow(10.0, digits);
    double scaled = v * scale;
    // Infinity and NaN cannot be rounded and go back as they came.
    if (!std::isfinite(scaled)) return v;
    // Ties to even regardless of the current rounding mode.
    double lower = std::floor(scaled);
    double diff = scaled - lower;
    double r;
    // diff is the part above lower, in 0 to 1. At exactly 0.5 the even neighbour wins: 2.5 gives
    // 2, 3.5 gives 4.
    if (diff > 0.5) r = lower + 1;
    else if (diff < 0.5) r = lower;
    else r = std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
    double out = r / scale;
    return out == 0 ? 0.0 : out;  // no "-0"
}
}  // namespace

std::string TweenText::Format(float v, int d) {
    if (d < 0 || d > kMaxDigits) {
        engine::Log::Error("ui", "TweenText: digits {} outside 0..{}", d, kMaxDigits);
        // A bad digit count is logged and clamped, so the label still gets a number.
        d = d < 0 ? 0 : kMaxDigits;
    }
    return QuibPlugin::NumberFormat::ToText(RoundHalfEven(static_cast<double>(v), d));
}

engine::Text* TweenText::cacheText() {
    engine::Text* t = GetComponent<engine::Text>();
    mText = t;
    if (!t) engine::Log::Error("ui", "Text null");
    return t;
}

void TweenText::ValueUpdate(float v, bool /*isFinished*/) {
    if (engine::Text* t = cacheText()) t->SetText(Format(v, digits));
}

void TweenText::OnUpdate(float factor, bool /*isFinished*/) {
    mValue = from + (to - from) * factor;
    ValueUpdate(mValue, false);
}

TweenText* TweenText::Begin(engine::Text* label, float duration, float delay, float from, float to) {
    auto* c = engine::UITweener::Begin<TweenText>(label->gameObject(), duration, delay);
    c->from = from;
    c->to = to;
    c->FinishIfInstant();
    return c;
}
