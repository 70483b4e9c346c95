/*
 * Turns an animator's steadily growing normalized time into single end-of-loop calls. The previous
 * frame's time and one flag carry over between updates and decide when a call is due.
 */
#include "foundation/utility/AnimatorCheckEnd.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void AnimatorCheckEnd::OnAnimatorStateEnd(const engine::AnimatorStateInfo&, const engine::AnimatorState*) {}

void AnimatorCheckEnd::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void AnimatorCheckEnd::Update() {
    engine::Animator* anim = animator.get();
    if (!anim) {
        if (!warned_) engine::Log::Warning("utility", "AnimatorCheckEnd on \"{}\": no animator", name());
        warned_ = true;
        return;
    }
    const engine::AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo();
    const float t = info.normalizedTime;
    const float whole = std::floor(t);
    const float fraction = t - whole;
    // From 0.85 to 0.92 fires. From 0.95 to 1.05 the flag is still set, so nothing fires, and 1.10
    // then re-arms it. From 0.85 to 1.02 the larger whole part alone fires.
    if (fraction < 0.9f && whole <= std::floor(_lastNormalizedTime)) {
        thisAnimAlreadyEnd = false;
    } else if (!thisAnimAlreadyEnd) {
        thisAnimAlreadyEnd = true;
        const engine::AnimatorState* clip = nullptr;
        if (auto controller = anim->controller()) {
            const int index = controller->FindState(info.name);
            if (index >= 0) clip = &controller->states()[static_cast<size_t>(index)];
        }
        _lastNormalizedTime = t;  // set first: the callback may start another state
        OnAnimatorStateEnd(info, clip);
        // Leaves without touching a member again, since the callback may have destroyed this
        // object.
        return;
    }
    _lastNormalizedTime = t;
}
