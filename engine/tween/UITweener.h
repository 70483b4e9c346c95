#pragma once
// UITweener: the base of the per-frame tween components (TweenPosition, TweenScale, TweenRotation,
// TweenColor here; the UI module adds more). A MonoBehaviour on the animated object: while enabled,
// every Update moves its factor from 0 to 1 (or back) over `duration` after `delay`, eases it and
// hands it to OnUpdate(factor, isFinished), which the derived tween maps onto its value. Enabling the
// component plays it; a finished Once tween disables itself and then runs its finish callbacks.
//
// Owned by its GameObject. From OnUpdate and the finish callbacks it is safe to play, reset, disable
// or destroy this or any other tweener, and to add or clear finish callbacks.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"

namespace engine {

class UITweener : public MonoBehaviour {
public:
    enum class Style { Once, Loop, PingPong };

    // ---- Fields (bound by name for templates) ----
    float duration = 1;
    float delay = 0;
    Style style = Style::Once;
    bool ignoreTimeScale = true;
    Ease method = Ease::Linear;  // the easing curve
    int tweenGroup = 0;

    // 0..1 position along the tween (before easing).
    float tweenFactor() const { return factor_; }
    void SetTweenFactor(float f);
    // +1 playing forward, -1 in reverse.
    int direction() const { return forward_ ? 1 : -1; }
    float amountPerDelta() const { return duration > 0 ? 1.0f / duration : 1000.0f; }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle() { Play(!forward_); }
    // Back to the starting end of the current direction (factor 0 forward, 1 in reverse), delay
    // included, and shows that value.
    void ResetToBeginning();
    // Shows the value at `factor` (eased here) without changing the play state.
    void Sample(float factor, bool isFinished);

    // Finish callbacks, in the order added; they stay for later plays until cleared.
    void AddOnFinished(std::function<void()> fn) { onFinished_.push_back(std::move(fn)); }
    void SetOnFinished(std::function<void()> fn) {
        ClearOnFinished();
        AddOnFinished(std::move(fn));
    }
    void ClearOnFinished() {
        onFinished_.clear();
        listReset_ = true;
    }
    // The tweener whose finish callbacks are running, or null.
    static UITweener* current() { return current_; }

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // Adds a T to `go` (or reuses its T), sets it to play forward once from factor 0 over `duration`
    // after `delay`, and enables it. The derived Begin then sets its values and calls FinishIfInstant.
    template <class T>
    static T* Begin(GameObject* go, float duration, float delay = 0) {
        T* c = go->GetOrAddComponent<T>();
        c->Prepare(duration, delay);
        return c;
    }
    // With no duration: shows the end at once (finished) and disables the component.
    void FinishIfInstant();

    void Start() final;
    void Update() final;

protected:
    UITweener() = default;
    // Once, when the component first starts.
    virtual void OnTweenStart() {}
    virtual void OnUpdate(float factor, bool isFinished) = 0;

private:
    void Prepare(float duration, float delay);
    void Finish();

    float factor_ = 0;
    bool forward_ = true;
    float delayLeft_ = 0;
    bool delayArmed_ = true;  // the delay runs before the first frame of a play started by Begin/Reset
    std::vector<std::function<void()>> onFinished_;
    bool listReset_ = false;
    static UITweener* current_;
};

// Registers UITweener and the tweens of this module with the type registry (InstallTweens calls it).
void RegisterTweenComponents();

}  // namespace engine
