#pragma once
// ToggleButton: two buttons standing for one switch: `on`'s object is shown exactly while isOn,
// `off`'s exactly while not. Toggle() flips it; setting IsOn updates. Owned by its GameObject.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

class ToggleButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> on;
    engine::Ref<engine::Button> off;
    bool isOn = false;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool v);
    void Toggle();
    void UpdateButtons();
};
