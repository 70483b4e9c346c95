#pragma once
// QuibGameCenter: the client of the maker's game-centre service. It keeps a play session (opened at
// start-up and after more than SESSION_INTERVAL seconds away, closed with the last alive stamp),
// queues session entries in a stored log and uploads them ("Client.Report", one report in flight),
// beats the heartbeat the service asks for ("Client.Alive"), delivers the remote configuration
// (OnConfigInited) and offers the service call that the pay orders use (RequestAPI).
//
// The static face reads the current world's state (a world service), so a test world starts afresh;
// the stored state (plain preferences) is read at the first Init of a world. The per-frame work is
// the component QuibGameCenterBehaviour on the persistent object "QuibGameCenter", made by the first
// Init. An upload that fails for the network is sent again after a growing pause (1 s doubling up to
// 60 s) and the stored log keeps at most kMaxStoredEntries entries (the oldest go first, logged).
// Main thread only; request completions arrive there too.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/json/JArray.h"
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
    using JObjectPtr = QuibPlugin::Data::Json::JObjectPtr;
    using JTokenPtr = QuibPlugin::Data::Json::JTokenPtr;
    using ConfigListener = GameClient::Callback<JObjectPtr>;
    // (network error, service error, result): an empty error text means none.
    using ApiCallback = std::function<void(const std::string& netError, const std::string& serviceError,
                                           JTokenPtr result)>;

    static constexpr int32_t SESSION_INTERVAL = 30;
    static constexpr double kAliveEvery = 10.0;
    static constexpr double kFirstRetry = 1.0;
    static constexpr double kMaxRetry = 60.0;
    static constexpr size_t kMaxStoredEntries = 500;
    static constexpr double kRequestTimeout = 20.0;

    static constexpr const char* KEY_HB_INTERVAL = "QUIB_HB_INTERVAL";
    static constexpr const char* KEY_CONFIG = "QUIB_CONFIG";
    static constexpr const char* KEY_SESSION_NOW = "QUIB_SESSION_NOW";
    static constexpr const char* KEY_SESSION_LOG = "QUIB_SESSION_LOG";
    static constexpr const char* KEY_ALIVE = "QUIB_ALIVE";

    // The service's base address (scheme and host, no trailing slash); a setting. Empty (the
    // default) means no service: nothing is sent, the session log is kept, and every call answers
    // at once with a network error.
    static std::string BASE_URL;
    // Raised with every remote configuration (null when the delivery held no object).
    static GameClient::MulticastDelegate<JObjectPtr> OnConfigInited;
    // The remote configuration; an empty object at first.
    static JObjectPtr Config;
    static std::shared_ptr<QuibGameConfig> AppConfig;
    static std::string CurUid;

    // Starts or resumes the client with the game's identity (a null one keeps the one set before).
    static void Init(std::shared_ptr<QuibGameConfig> config);
    // CurUid = uid and a "login" entry.
    static void SetAccount(const std::string& uid, const std::string& name);
    // A "valid" entry with CurUid.
    static void SetTodayValid();
    // One call of the service: a form POST of "A" = action and "P" = `p` as JSON text to BASE_URL +
    // "/api". A body that is no JSON object gives the service error "Response format error!".
    static void RequestAPI(const std::string& a, const JObjectPtr& p, ApiCallback cb);
    // "Feedback.RedPoint" read as a boolean (false when missing or failed).
    static void CheckFeedbackRedPoint(std::function<void(bool)> cb);

    // BASE_URL + "/api/update/check".
    static std::string CheckUpdateURL();
    // BASE_URL + "/feedback?appId=" + AppID + "&udid=" + UDID + "&uid=" + CurUid, the values
    // percent-encoded (empty identity parts while no configuration is set).
    static std::string FeedBackURL();

    // Stores `config` (an empty object for null) and raises OnConfigInited with the delivery as it came.
    static void DeliverConfig(JObjectPtr config);

    // Read-only views for the game and its tests.
    static std::string SessionID();
    static int64_t SessionStart();
    static int32_t HeartbeatInterval();
    static std::vector<JObjectPtr> WaitingEntries();
    static bool ReportInFlight();
    // Whether the device can reach a network; the desktop answers true. Tests switch it.
    static std::function<bool()>& NetworkReachable();

    // The per-frame work (the component calls these).
    static void Tick(double unscaledDelta);
    static void StoreAlive();
};

// The component of the persistent object "QuibGameCenter".
class QuibGameCenterBehaviour : public engine::MonoBehaviour {
public:
    static constexpr const char* OBJECT_NAME = "QuibGameCenter";

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
};

}  // namespace QuibPlugin
