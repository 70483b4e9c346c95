/*
 * Blends the local scale per axis without clamping, so a factor outside 0 to 1 overshoots: from 1
 * to 2, factor 1.1 gives 2.1.
 */
#include "engine/tween/TweenScale.h"

#include "engine/core/Transform.h"

namespace engine {

Vector3 TweenScale::value() const { return transform()->localScale(); }
void TweenScale::SetValue(Vector3 v) { transform()->SetLocalScale(v); }
void TweenScale::OnUpdate(float factor, bool /*isFinished*/) { SetValue(Vector3::LerpUnclamped(from, to, factor)); }

TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 scale) {
    auto* c = UITweener::Begin<TweenScale>(go, duration);
    c->from = c->value();
    c->to = scale;
    // Both ends are set before this call.
    c->FinishIfInstant();
    return c;
}

}  // namespace engine
