/*
 * Moves a slider along a from-to range that may run past 1. OnUpdate computes the raw value and
 * SetSliderValue wraps it with Carry before the slider sees it.
 */
#include "ui/tweens/TweenSlider.h"

#include <cmath>

#include "engine/core/Log.h"

float TweenSlider::Carry(float v, bool needCarry) {
    // Whole numbers above 1 wrap to 0 in both modes: 2 - floor(2) = 0. Negative values pass
    // unchanged.
    if ((needCarry && v >= 1) || (!needCarry && v > 1)) return v - std::floor(v);
    return v;
}

engine::Slider* TweenSlider::cacheSlider() {
    engine::Slider* s = GetComponent<engine::Slider>();
    mSlider = s;
    if (!s) engine::Log::Error("ui", "Slider null");
    return s;
}

void TweenSlider::SetSliderValue(float v) {
    if (engine::Slider* s = cacheSlider()) s->SetValue(Carry(v, NeedCarry));
}

void TweenSlider::ValueUpdate(float v, bool /*isFinished*/) { SetSliderValue(v); }

void TweenSlider::OnUpdate(float factor, bool /*isFinished*/) {
    // mValue keeps the unwrapped number, so value() can return 2.25 while the slider shows 0.25.
    mValue = from + (to - from) * factor;
    SetSliderValue(mValue);
}

TweenSlider* TweenSlider::Begin(engine::Slider* slider, float duration, float delay, float from, float to) {
    auto* c = engine::UITweener::Begin<TweenSlider>(slider->gameObject(), duration, delay);
    c->from = from;
    c->to = to;
    c->FinishIfInstant();
    return c;
}
