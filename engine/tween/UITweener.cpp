/*
 * Moves a 0..1 factor along each frame and hands its eased value to the derived tween through
 * Sample. Begin arms a play through Prepare; Update then spends the delay, steps the factor by
 * style and, for a Once play at its end, calls Finish. Finish disables the component before it
 * runs the callbacks, so a callback can start the next play. The last function binds the fields
 * and methods by name.
 */
#include "engine/tween/UITweener.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"

namespace engine {

UITweener* UITweener::current_ = nullptr;

namespace {
// Summed frame deltas miss 1.0 by a few ulps; this close to the end is the end.
constexpr float kEndEpsilon = 1e-5f;
}  // namespace

void UITweener::SetTweenFactor(float f) { factor_ = Mathf::Clamp01(f); }

void UITweener::Prepare(float d, float dl) {
    duration = d;
    delay = dl;
    style = Style::Once;
    forward_ = true;
    factor_ = 0;
    delayLeft_ = std::max(0.0f, dl);
    delayArmed_ = true;
    SetEnabled(true);
}

// Relies on the derived Begin having set its values first, since Sample shows the end value right
// away. The finish callbacks do not run on this path.
void UITweener::FinishIfInstant() {
    if (duration > 0) return;
    factor_ = 1;
    Sample(1, true);
    SetEnabled(false);
}

void UITweener::Play(bool forward) {
    forward_ = forward;
    SetEnabled(true);
}

void UITweener::ResetToBeginning() {
    factor_ = forward_ ? 0.0f : 1.0f;
    delayLeft_ = std::max(0.0f, delay);
    delayArmed_ = true;
    Sample(factor_, false);
}

void UITweener::Sample(float factor, bool isFinished) {
    float f = Mathf::Clamp01(factor);
    OnUpdate(Easing::Evaluate(method, f), isFinished);
}

// Reads `delay` again, so a value set after the component was created or prepared still counts,
// unless the delay has already been spent.
void UITweener::Start() {
    if (delayArmed_) delayLeft_ = std::max(0.0f, delay);
    OnTweenStart();
}

void UITweener::Update() {
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (delayArmed_ && delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The part of the frame left after the delay goes to the tween: with 0.01 s left and a
        // 0.016 s frame, it moves by 0.006 s.
        dt = -delayLeft_;
    }
    delayArmed_ = false;
    delayLeft_ = 0;

    float step = amountPerDelta() * dt * (forward_ ? 1.0f : -1.0f);
    factor_ += step;
    if (style == Style::Loop) {
        // Wraps both ways: 1.25 becomes 0.25, and in reverse -0.25 becomes 0.75, as floor gives
        // -1.
        if (factor_ > 1 || factor_ < 0) factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1) {
            // Reflects at the end and turns round: 1.25 becomes 0.75, now in reverse.
            factor_ = 1 - (factor_ - std::floor(factor_));
            forward_ = !forward_;
        } else if (factor_ < 0) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            forward_ = !forward_;
        }
    }
    bool done = style == Style::Once && (duration <= 0 || (forward_ && factor_ >= 1 - kEndEpsilon) ||
                                         (!forward_ && factor_ <= kEndEpsilon));
    if (done) {
        // Snaps to the exact end, so the last value shown carries no rounding error.
        factor_ = forward_ ? 1.0f : 0.0f;
        Finish();
    } else {
        Sample(factor_, false);
    }
}

void UITweener::Finish() {
    Sample(factor_, true);
    SetEnabled(false);
    // Sample ran derived code, which may have destroyed this tweener.
    if (!IsAlive() || onFinished_.empty()) return;
    // Run from a local list: a callback may add, clear or replace the callbacks.
    std::vector<std::function<void()>> running = std::move(onFinished_);
    onFinished_.clear();
    // Saved and put back, so a finish nested in a callback leaves current() right for the outer
    // one.
    UITweener* previous = current_;
    current_ = this;
    listReset_ = false;
    Ref<UITweener> self(this);
    for (auto& fn : running)
        if (fn) fn();
    current_ = previous;
    // A destroyed tweener must not be touched again, and a list cleared by a callback must not
    // come back.
    if (!self || listReset_) return;
    // Keep the callbacks for the next play, followed by any added meanwhile.
    running.insert(running.end(), std::make_move_iterator(onFinished_.begin()),
                   std::make_move_iterator(onFinished_.end()));
    onFinished_ = std::move(running);
}

void RegisterTweenComponents() {
    TypeRegistry& r = TypeRegistry::Get();
    r.Class<UITweener>("UITweener")
        .Base<MonoBehaviour>()
        .Field("duration", &UITweener::duration)
        .Field("delay", &UITweener::delay)
        .Field("style", &UITweener::style)
        .Field("ignoreTimeScale", &UITweener::ignoreTimeScale)
        .Field("method", &UITweener::method)
        .Field("tweenGroup", &UITweener::tweenGroup)
        .Method("PlayForward", &UITweener::PlayForward)
        .Method("PlayReverse", &UITweener::PlayReverse)
        .Method("Toggle", &UITweener::Toggle)
        .Method("ResetToBeginning", &UITweener::ResetToBeginning);
    r.Class<TweenPosition>("TweenPosition")
        .Base<UITweener>()
        .Field("from", &TweenPosition::from)
        .Field("to", &TweenPosition::to)
        .Field("worldSpace", &TweenPosition::worldSpace);
    r.Class<TweenScale>("TweenScale").Base<UITweener>().Field("from", &TweenScale::from).Field("to", &TweenScale::to);
    r.Class<TweenRotation>("TweenRotation")
        .Base<UITweener>()
        .Field("from", &TweenRotation::from)
        .Field("to", &TweenRotation::to)
        .Field("quaternionLerp", &TweenRotation::quaternionLerp);
    r.Class<TweenColor>("TweenColor").Base<UITweener>().Field("from", &TweenColor::from).Field("to", &TweenColor::to);
}

}  // namespace engine
