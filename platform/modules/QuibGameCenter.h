#pragma once
// QuibGameCenter: the static face of the game-centre client that the rest of the platform layer
// already reads: the remote configuration event, the configuration last delivered, the game's
// identity towards the service and the two addresses built from it. The session, log and request
// machinery of the game-centre client extends this class. Main thread only.
#include <memory>
#include <string>

#include "foundation/json/JObject.h"
#include "platform/client/Delegate.h"

namespace QuibPlugin {

// The game's identity towards the game centre; the analytics module implements it.
class QuibGameConfig {
public:
    virtual ~QuibGameConfig() = default;
    virtual std::string AppID() const = 0;
    virtual std::string UDID() const = 0;
    virtual std::string PkgType() const = 0;
    virtual std::string PkgVersion() const = 0;
    virtual QuibPlugin::Data::Json::JObjectPtr DeviceInfo() const = 0;
};

class QuibGameCenter {
public:
    using ConfigListener = GameClient::Callback<QuibPlugin::Data::Json::JObjectPtr>;

    // The service's base address (scheme and host, no trailing slash); a setting.
    static std::string BASE_URL;
    // Raised with every remote configuration (null when the delivery held no object).
    static GameClient::MulticastDelegate<QuibPlugin::Data::Json::JObjectPtr> OnConfigInited;
    // The remote configuration; an empty object at first.
    static QuibPlugin::Data::Json::JObjectPtr Config;
    static std::shared_ptr<QuibGameConfig> AppConfig;
    static std::string CurUid;

    // BASE_URL + "/api/update/check".
    static std::string CheckUpdateURL();
    // BASE_URL + "/feedback?appId=" + AppID + "&udid=" + UDID + "&uid=" + CurUid, joined as they are
    // (empty identity parts while no configuration is set).
    static std::string FeedBackURL();

    // Stores `config` (an empty object for null) and raises OnConfigInited with the delivery as it came.
    static void DeliverConfig(QuibPlugin::Data::Json::JObjectPtr config);
};

}  // namespace QuibPlugin
