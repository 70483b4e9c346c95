/*
 * Shows the battery charge as an image's fill amount. While enabled, the component refreshes at
 * once and then on a repeating timer. The level comes from a function set through SetLevelSource
 * when there is one, else from the system's battery files.
 */
#include "ui/widgets/BatteryIcon.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/World.h"

namespace {
constexpr const char* kRepeat = "BatteryIcon.Refresh";
struct LevelSource {
    std::function<float()> source;
};
// Kept as a world service, so the icons of one world share a single source.
std::function<float()>& Source() { return engine::World::Current()->Service<LevelSource>().source; }
}  // namespace

void BatteryIcon::SetLevelSource(std::function<float()> source) { Source() = std::move(source); }

float BatteryIcon::BatteryLevel() { return Source() ? Source()() : ReadSystemLevel(); }

float BatteryIcon::ReadSystemLevel(const char* dir) {
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) return -1;
    for (const auto& entry : it) {
        std::string name = entry.path().filename().string();
        // True only for names that start with BAT, since rfind from position 0 tests just the
        // prefix.
        if (name.rfind("BAT", 0) != 0) continue;
        std::FILE* f = std::fopen((entry.path() / "capacity").c_str(), "r");
        if (!f) continue;
        int percent = -1;
        int read = std::fscanf(f, "%d", &percent);
        std::fclose(f);
        // A reading of 57 gives 0.57. An unreadable or out-of-range one moves on to the next
        // battery.
        if (read == 1 && percent >= 0 && percent <= 100) return static_cast<float>(percent) / 100.0f;
    }
    return -1;
}

void BatteryIcon::OnEnable() {
    Refresh();
    // The callback holds a plain this; OnDisable cancels it by the same name.
    InvokeRepeating(kRepeat, kInterval, kInterval, [this] { Refresh(); });
}

void BatteryIcon::OnDisable() { CancelInvoke(kRepeat); }

void BatteryIcon::Refresh() {
    if (slider) slider->SetFillAmount(BatteryLevel());
}
