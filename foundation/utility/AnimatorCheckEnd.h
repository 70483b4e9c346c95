#pragma once
// AnimatorCheckEnd: watches the current state of an animator and calls OnAnimatorStateEnd once each
// time the state passes through the last tenth of a loop (or wraps past its end within one frame),
// not on every frame spent there. A component owned by its object; subclasses override the callback,
// which may change the animator's state or destroy the object.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

class AnimatorCheckEnd : public engine::MonoBehaviour {
public:
    // Taken from the same object when not set.
    engine::Ref<engine::Animator> animator;

    // The state info and the state played (its "clip"); the clip is null when the animator has no
    // controller. Valid during the call. Does nothing by default.
    virtual void OnAnimatorStateEnd(const engine::AnimatorStateInfo& info, const engine::AnimatorState* clip);

protected:
    void Awake() override;
    void Update() override;

    float _lastNormalizedTime = 0;
    bool thisAnimAlreadyEnd = false;

private:
    bool warned_ = false;
};
