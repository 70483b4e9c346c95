/*
 * Paints an image to match a slider's value. Start finds the slider and image, subscribes to value
 * changes and paints once for the value already set; later changes go through OnValueChanged to
 * ColorAt, which mixes the colour. OnDestroy unsubscribes with the id kept in listener_.
 */
#include "ui/tweens/SliderColors.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void SliderColors::Start() {
    mSlider = GetComponent<engine::Slider>();
    if (!mSlider) {
        engine::Log::Error("ui", "Slider null");
        return;
    }
    if (!target) target = mSlider->GetComponentInChildren<engine::Image>();
    if (!target) engine::Log::Error("ui", "SliderColors on {}: no image to colour", gameObject()->name());
    // The listener tests a Ref, so a change arriving after this component is gone is ignored.
    engine::Ref<SliderColors> self(this);
    listener_ = mSlider->onValueChanged.AddListener([self](float v) {
        if (self) self->OnValueChanged(v);
    });
    OnValueChanged(mSlider->value());
}

void SliderColors::OnDestroy() {
    if (mSlider && listener_) mSlider->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
}

bool SliderColors::ColorAt(const std::vector<engine::Color>& colors, float value, engine::Color& out) {
    const int n = static_cast<int>(colors.size());
    if (n == 0) return false;
    // Three colours and 0.75: v is 1.5, so segment 1 is mixed half way.
    float v = static_cast<float>(n - 1) * value;
    float fi = std::floor(v);
    // Below the ramp (a slider reaching under 0) there is no segment: the first colour.
    if (!(fi >= 0) || fi >= static_cast<float>(n)) {
        // NaN lands here too, since it fails fi >= 0, and so never reaches the int cast.
        out = colors[0];
        return true;
    }
    int i = static_cast<int>(fi);
    if (i + 1 < n) out = engine::Color::Lerp(colors[i], colors[i + 1], v - fi);
    else out = colors[i];
    return true;
}

void SliderColors::OnValueChanged(float value) {
    engine::Color c;
    if (target && ColorAt(colors, value, c)) target->SetColor(c);
}
