#pragma once
// SliderColors: colours an image by the value of the slider on its object, along a ramp of colours
// (red, yellow, green by default: 0 red, 0.5 yellow, 1 green). With n colours a value v picks the
// segment floor((n - 1) v) and mixes its two ends; past the last colour it shows that colour, and
// from one whole segment beyond it the first colour again (so 1.2 on the default ramp is green and
// 1.5 red). The target is the first image among the slider's children when not set.
// Owned by its GameObject; it listens to the slider while it exists.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

class SliderColors : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> target;
    std::vector<engine::Color> colors{engine::Color::red(), engine::Color::yellow(), engine::Color::green()};
    engine::Ref<engine::Slider> mSlider;

    void Start() override;
    void OnDestroy() override;
    void OnValueChanged(float value);
    // The ramp's colour at `value`; false when there are no colours.
    static bool ColorAt(const std::vector<engine::Color>& colors, float value, engine::Color& out);

private:
    engine::Slider::SliderEvent::ListenerId listener_ = 0;
};
