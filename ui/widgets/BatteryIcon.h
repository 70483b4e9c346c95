#pragma once
// BatteryIcon: fills an image by the device's battery level (0 to 1), at once when enabled and every
// 30 s of game time after that. The level comes from a replaceable source (the desktop one reads the
// first battery under /sys/class/power_supply; -1 when there is none, which shows an empty bar).
// Owned by its GameObject. The level source is process-wide, set at start-up or by tests.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class BatteryIcon : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> slider;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    static constexpr float kInterval = 30;
    // The platform's battery level: 0..1, or -1 when it cannot be read. Null restores the default.
    static void SetLevelSource(std::function<float()> source);
    static float BatteryLevel();
    // The desktop reading: capacity of the first battery under `powerSupplyDir`, or -1.
    static float ReadSystemLevel(const char* powerSupplyDir = "/sys/class/power_supply");
};
