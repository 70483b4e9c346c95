#pragma once
// TimeLabel: shows the local wall-clock time as "HH:mm" in the Text on its object, at once when
// enabled and every second of game time after that. Without a Text it logs and deactivates its object.
// Owned by its GameObject.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class TimeLabel : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> timeLabel;

    void OnEnable() override;
    void OnDisable() override;
    // Writes the current local time into the label.
    void ShowTime();

private:
    std::string text_;
};
