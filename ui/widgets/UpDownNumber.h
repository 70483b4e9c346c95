#pragma once
// UpDownNumber: a number stepper. Setting Number writes "number/max" (with a limit) or the number
// into the text on its object and raises onNumberChanged. OnNumberChanged(step), bound to the
// stepper's buttons, plays the default button sound and adds the step, kept at least `min` (and at
// most `max` with a limit); a `max` of 0 turns the stepper off (only the sound plays).
// Owned by its GameObject. onNumberChanged listeners may do anything.
#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

class UpDownNumber : public engine::MonoBehaviour {
public:
    bool hasLimit = false;
    int32_t max = 1000;
    int32_t min = 1;
    int32_t number = 1;
    engine::UIEvent<> onNumberChanged;

    int32_t Number() const { return number; }
    void SetNumber(int32_t value);
    void OnNumberChanged(int32_t value);
    void Start() override;
};
