/*
 * Turns the local rotation by blending Euler angles per axis or by a slerp; Begin passes both ends
 * through eulerAngles().
 */
#include "engine/tween/TweenRotation.h"

#include "engine/core/Transform.h"

namespace engine {

Quaternion TweenRotation::value() const { return transform()->localRotation(); }
void TweenRotation::SetValue(Quaternion q) { transform()->SetLocalRotation(q); }

void TweenRotation::OnUpdate(float factor, bool /*isFinished*/) {
    // From 350 to 10 on one axis, factor 0.5 gives 0 here but 180 below.
    if (quaternionLerp) SetValue(Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), factor));
    else SetValue(Quaternion::Euler(Vector3::LerpUnclamped(from, to, factor)));
}

TweenRotation* TweenRotation::Begin(GameObject* go, float duration, Quaternion rot) {
    auto* c = UITweener::Begin<TweenRotation>(go, duration);
    c->from = c->value().eulerAngles();
    c->to = rot.eulerAngles();
    c->FinishIfInstant();
    return c;
}

}  // namespace engine
