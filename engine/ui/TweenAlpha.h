#pragma once
// TweenAlpha: a UITweener (engine/tween/UITweener.h) fading an object's alpha from `from` to `to`.
// The alpha is the CanvasGroup's on the object when it has one (the whole subtree fades), otherwise
// the alpha of the object's Graphic colour (its rgb kept); with neither the tween only keeps the value.
// The target is looked up on each use, so a group or graphic added later is picked up.
// Owned by its GameObject; callbacks follow UITweener's rules.
#include "engine/tween/UITweener.h"

namespace engine {

class TweenAlpha : public UITweener {
public:
    float from = 1;
    float to = 1;

    float value() const;
    void SetValue(float a);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    // From the current alpha to `alpha` over `duration` seconds.
    static TweenAlpha* Begin(GameObject* go, float duration, float alpha);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    float value_ = 1;
};

}  // namespace engine
