#pragma once
// The desktop's stand-ins for the phone's side keep what they hold in the game's data folder: the
// plug-in stand-in its settings ("desktop_plugin.json") and its scheduled notifications
// ("notifications.json"), the analytics SDK its records as JSON Lines ("analytics.jsonl"). Called
// once by the binary after the data folder is known; tests never call it. Main thread only.
#include <string>

namespace GameClient {

inline constexpr const char* ANALYTICS_FILE = "analytics.jsonl";

void UseDesktopDataFolder(const std::string& folder);

}  // namespace GameClient
