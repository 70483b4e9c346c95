#pragma once
// TweenPosition: a UITweener (UITweener.h) moving its object's local position (or world position
// with `worldSpace`) from `from` to `to`. Owned by its GameObject.
#include "engine/math/Math.h"
#include "engine/tween/UITweener.h"

namespace engine {

class TweenPosition : public UITweener {
public:
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;

    Vector3 value() const;
    void SetValue(Vector3 v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    // From the current position to `pos` over `duration` seconds.
    static TweenPosition* Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace = false);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
