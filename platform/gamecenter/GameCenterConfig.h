#pragma once
// GameCenterConfig: the game's identity towards the game centre, read anew on every use: the fixed
// application id, the device id, package type and device description from the native plug-in, and
// the package version "<VersionCode>.<patch version code>" (version code 12 with patch 3: "12.3"),
// the patch version code from the update manager (0 while it has none). Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/modules/QuibGameCenter.h"

namespace GameClient {

class GameCenterConfig : public QuibPlugin::QuibGameConfig {
public:
    static constexpr std::string_view APP_ID = "B3F7E1C9A0D45E62F1B8C3A7D90E4F16";

    std::string AppID() const override { return std::string(APP_ID); }
    std::string UDID() const override;
    std::string PkgType() const override;
    std::string PkgVersion() const override;
    QuibPlugin::Data::Json::JObjectPtr DeviceInfo() const override;
};

}  // namespace GameClient
