#pragma once
// TweenSize: a UITweener (engine/tween/UITweener.h) resizing the object's RectTransform (its
// sizeDelta, so along the current anchors) from `from` to `to`. On an object without a RectTransform
// the tween only keeps the value.
// Owned by its GameObject; callbacks follow UITweener's rules.
#include "engine/math/Math.h"
#include "engine/tween/UITweener.h"

namespace engine {

class TweenSize : public UITweener {
public:
    Vector2 from{100, 100};
    Vector2 to{100, 100};

    Vector2 value() const;
    void SetValue(Vector2 v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    // From the current size to `size` over `duration` seconds.
    static TweenSize* Begin(GameObject* go, float duration, Vector2 size);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    Vector2 value_{100, 100};
};

// Registers TweenAlpha and TweenSize (and the tween base classes they derive from) with the type
// registry. Static registration would be dropped by the linker; call once at start-up. Repeats do
// nothing.
void RegisterUITweenTypes();

}  // namespace engine
