/*
 * Both setters end in UpdateButtons, which derives the two objects' visibility from isOn; writing
 * the field directly updates neither.
 */
#include "ui/widgets/ToggleButton.h"

#include "engine/core/GameObject.h"

void ToggleButton::SetIsOn(bool v) {
    isOn = v;
    UpdateButtons();
}

void ToggleButton::Toggle() {
    isOn = !isOn;
    UpdateButtons();
}

void ToggleButton::UpdateButtons() {
    if (engine::Button* b = on.get()) b->gameObject()->SetActive(isOn);
    if (engine::Button* b = off.get()) b->gameObject()->SetActive(!isOn);
}
