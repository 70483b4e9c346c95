/*
 * Blends the four colour channels linearly by the eased factor and hands the result to the setter
 * when one is bound.
 */
#include "engine/tween/TweenColor.h"

namespace engine {

void TweenColor::SetValue(Color c) {
    value_ = c;
    if (setter) setter(c);
}

void TweenColor::OnUpdate(float f, bool /*isFinished*/) {
    SetValue({from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
              from.a + (to.a - from.a) * f});
}

TweenColor* TweenColor::Begin(GameObject* go, float duration, Color color, std::function<Color()> getter,
                              std::function<void(Color)> setter) {
    auto* c = UITweener::Begin<TweenColor>(go, duration);
    if (getter) c->getter = std::move(getter);
    if (setter) c->setter = std::move(setter);
    // Must follow the accessor assignments: value() reads through the getter, so `from` becomes
    // the graphic's present colour.
    c->from = c->value();
    c->to = color;
    c->FinishIfInstant();
    return c;
}

}  // namespace engine
