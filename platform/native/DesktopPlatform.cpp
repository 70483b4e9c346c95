/*
 * Points the desktop plug-in, if that is the one installed, at the data folder, then installs an
 * analytics writer for a file there; the second step runs whichever plug-in is in place.
 */
#include "platform/native/DesktopPlatform.h"

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/device/DesktopNativePlugin.h"
#include "platform/modules/AnalyticsSdk.h"

namespace GameClient {

void UseDesktopDataFolder(const std::string& folder) {
    if (auto* plugin = dynamic_cast<engine::DesktopNativePlugin*>(&engine::NativePlugin::Ins()))
        plugin->UseDataFolder(folder);
    const std::string analytics = (std::filesystem::path(folder) / ANALYTICS_FILE).string();
    AnalyticsSdk::Install(std::make_unique<JsonLinesAnalyticsSdk>(analytics));
    engine::Log::Info("platform", "analytics written to {}", analytics);
}

}  // namespace GameClient
