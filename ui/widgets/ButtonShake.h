#pragma once
// ButtonShake: shakes a button through its animator's "shake" trigger, at start (when shakeOnStart)
// first after inTimeSeconds and then every repeatRateSeconds of game time, until the object is
// deactivated or destroyed. Owned by its GameObject.
#include "engine/core/Component.h"
#include "engine/render/Animator.h"

class ButtonShake : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> anim;
    bool shakeOnStart = true;
    float repeatRateSeconds = 1;
    float inTimeSeconds = 0;

    void Start() override;
    void DoShake();
};
