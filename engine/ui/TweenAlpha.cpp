/*
 * Maps the tween's factor to an alpha between the two ends and hands it to the object's
 * CanvasGroup or else its Graphic.
 */
#include "engine/ui/TweenAlpha.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

float TweenAlpha::value() const {
    if (auto* g = GetComponent<CanvasGroup>()) return g->alpha();
    if (auto* gr = GetComponent<Graphic>()) return gr->color().a;
    return value_;
}

void TweenAlpha::SetValue(float a) {
    value_ = a;
    if (auto* g = GetComponent<CanvasGroup>()) {
        g->SetAlpha(a);
    } else if (auto* gr = GetComponent<Graphic>()) {
        Color c = gr->color();
        c.a = a;
        gr->SetColor(c);
    }
}

void TweenAlpha::OnUpdate(float factor, bool /*isFinished*/) { SetValue(from + (to - from) * factor); }

TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha) {
    auto* c = UITweener::Begin<TweenAlpha>(go, duration);
    // Both ends are set before FinishIfInstant, so it works with this tween's values, not those of
    // an earlier one.
    c->from = c->value();
    c->to = alpha;
    c->FinishIfInstant();
    return c;
}

}  // namespace engine
