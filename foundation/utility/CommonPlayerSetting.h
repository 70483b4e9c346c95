#pragma once
// CommonPlayerSetting: the player settings a scene asks for, applied when the component is created:
// the target frame rate (engine::Time) and, when `neverSleep`, a screen that never sleeps
// (engine::Screen). A component owned by its object; the settings stay after it is gone.
#include "engine/core/Component.h"

class CommonPlayerSetting : public engine::MonoBehaviour {
public:
    int targetFrameRate = 60;
    bool neverSleep = true;

protected:
    void Awake() override;
};
