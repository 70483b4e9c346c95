#pragma once
// TweenColor: a UITweener (UITweener.h) blending a colour from `from` to `to`. The colour belongs to
// whatever draws the object, so it is read and written through `getter` and `setter` (the UI and
// render modules bind them to their graphics); without a setter the tween only keeps the value.
// Owned by its GameObject.
#include <functional>

#include "engine/math/Math.h"
#include "engine/tween/UITweener.h"

namespace engine {

class TweenColor : public UITweener {
public:
    Color from = Color::white();
    Color to = Color::white();
    std::function<Color()> getter;
    std::function<void(Color)> setter;

    Color value() const { return getter ? getter() : value_; }
    void SetValue(Color c);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    // From the current colour (through the getter given) to `color` over `duration` seconds.
    static TweenColor* Begin(GameObject* go, float duration, Color color, std::function<Color()> getter = {},
                             std::function<void(Color)> setter = {});

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    Color value_ = Color::white();
};

}  // namespace engine
