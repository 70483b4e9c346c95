#pragma once
// TweenRotation: a UITweener (UITweener.h) turning its object's local rotation from the Euler angles
// `from` to `to` (degrees; 0 to 360 is a full turn), or along the shortest arc between the two
// rotations with `quaternionLerp`. Owned by its GameObject.
#include "engine/math/Math.h"
#include "engine/tween/UITweener.h"

namespace engine {

class TweenRotation : public UITweener {
public:
    Vector3 from;
    Vector3 to;
    bool quaternionLerp = false;

    Quaternion value() const;
    void SetValue(Quaternion q);
    void SetStartToCurrentValue() override { from = value().eulerAngles(); }
    void SetEndToCurrentValue() override { to = value().eulerAngles(); }
    // From the current rotation to `rot` over `duration` seconds.
    static TweenRotation* Begin(GameObject* go, float duration, Quaternion rot);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
