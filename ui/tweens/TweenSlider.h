#pragma once
// TweenSlider: a UI tweener sweeping a slider's value from `from` to `to` (experience bars). With
// NeedCarry a value of 1 or more wraps to its fractional part, so a sweep from 0.5 to 2.25 runs the
// bar to the end twice and stops at 0.25 (and exactly 1 shows empty); without it only values above 1
// wrap, so 1 shows full. The slider is the one on the object, looked up on each use; without one the
// tween logs "Slider null".
// Owned by its GameObject; callbacks follow engine::UITweener's rules.
#include "engine/tween/UITweener.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

class TweenSlider : public engine::UITweener {
public:
    float from = 0;
    float to = 0;
    bool NeedCarry = false;
    engine::Ref<engine::Slider> mSlider;
    float mValue = 0;

    float value() const { return mValue; }
    engine::Slider* cacheSlider();
    // Wraps `v` as NeedCarry says and gives it to the slider.
    void SetSliderValue(float v);
    // Sets the slider to `v` (for use as a value callback).
    void ValueUpdate(float v, bool isFinished);
    // The value the slider gets for `v`.
    static float Carry(float v, bool needCarry);

    // Sweeps `slider` from `from` to `to` over `duration` seconds after `delay`.
    static TweenSlider* Begin(engine::Slider* slider, float duration, float delay, float from, float to);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};
