#pragma once
// TweenScale: a UITweener (UITweener.h) scaling its object's local scale from `from` to `to`.
// Owned by its GameObject.
#include "engine/math/Math.h"
#include "engine/tween/UITweener.h"

namespace engine {

class TweenScale : public UITweener {
public:
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();

    Vector3 value() const;
    void SetValue(Vector3 v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    // From the current scale to `scale` over `duration` seconds.
    static TweenScale* Begin(GameObject* go, float duration, Vector3 scale);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
