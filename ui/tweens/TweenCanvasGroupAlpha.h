#pragma once
// TweenCanvasGroupAlpha: a UI tweener fading a canvas group (a whole dialog or panel) from `from` to
// `to`. The group is found on first use: the one set, else the object's own, else the first one among
// its children, else a new one added to the object; the found group is kept.
// Owned by its GameObject; callbacks follow engine::UITweener's rules.
#include "engine/tween/UITweener.h"
#include "engine/ui/CanvasGroup.h"

class TweenCanvasGroupAlpha : public engine::UITweener {
public:
    float from = 1;
    float to = 1;
    engine::Ref<engine::CanvasGroup> mCanvasGroup;

    engine::CanvasGroup* CachedCanvasGroup();
    float alpha() { return CachedCanvasGroup()->alpha(); }
    void SetAlpha(float a) { CachedCanvasGroup()->SetAlpha(a); }
    float value() { return alpha(); }
    void SetValue(float a) { SetAlpha(a); }

    void SetStartToCurrentValue() override { from = alpha(); }
    void SetEndToCurrentValue() override { to = alpha(); }

    // Fades `go` from its current alpha to `alpha` over `duration` seconds (at once when duration <= 0,
    // leaving the component disabled).
    static TweenCanvasGroupAlpha* Begin(engine::GameObject* go, float duration, float alpha);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};
