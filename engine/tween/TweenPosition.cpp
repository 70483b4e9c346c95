/*
 * Tweens a position by reading and writing the transform through one pair of accessors, so
 * worldSpace selects the same space for both.
 */
#include "engine/tween/TweenPosition.h"

#include "engine/core/Transform.h"

namespace engine {

Vector3 TweenPosition::value() const { return worldSpace ? transform()->position() : transform()->localPosition(); }

void TweenPosition::SetValue(Vector3 v) {
    if (worldSpace) transform()->SetPosition(v);
    else transform()->SetLocalPosition(v);
}

void TweenPosition::OnUpdate(float factor, bool /*isFinished*/) { SetValue(Vector3::LerpUnclamped(from, to, factor)); }

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace) {
    auto* c = UITweener::Begin<TweenPosition>(go, duration);
    c->worldSpace = worldSpace;
    // worldSpace must already be set, because value() reads the space it selects.
    c->from = c->value();
    c->to = pos;
    c->FinishIfInstant();
    return c;
}

}  // namespace engine
