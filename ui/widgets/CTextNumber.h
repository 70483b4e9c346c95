#pragma once
// CTextNumber: a number shown in the text on its object; it starts at `defaultValue` when created.
// Owned by its GameObject.
#include "engine/core/Component.h"

class CTextNumber : public engine::MonoBehaviour {
public:
    int32_t defaultValue = 0;
    int32_t number = 0;

    void Awake() override;
    int32_t Number() const { return number; }
    void SetNumber(int32_t value);
    void UpdateUI();
};
