/*
 * Awake and SetNumber both store the value and then call UpdateUI, which does nothing without a
 * text component.
 */
#include "ui/widgets/CTextNumber.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void CTextNumber::Awake() {
    number = defaultValue;
    UpdateUI();
}

void CTextNumber::SetNumber(int32_t value) {
    number = value;
    UpdateUI();
}

void CTextNumber::UpdateUI() {
    if (auto* t = GetComponent<engine::Text>()) t->SetText(std::to_string(number));
}
