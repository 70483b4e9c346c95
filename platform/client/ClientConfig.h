#pragma once
// ClientConfig: the client configuration in three parts. The file part comes from the streaming asset
// "Config.json" (Base64 of DES-CBC under the "DESKey" asset, over UTF-8 JSON); the native part from
// the plug-in's initialisation reply (SetNativeConfig); the server part from every remote
// configuration the game centre delivers (OnConfigInited, which then raises OnChange).
//
// Owned by the client (Client::Config). Set subscribes to the game centre's configuration event and
// the destructor unsubscribes, so a configuration replaced by a restart is never called again.
// A missing, undecipherable or malformed "Config.json" is logged with the file's name and leaves the
// defaults. OnChange listeners may change the listener list; main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "platform/client/Delegate.h"

namespace GameClient {

class ClientConfig : public QuibPlugin::Data::Json::IToJson {
public:
    using JObjectPtr = QuibPlugin::Data::Json::JObjectPtr;
    using JArrayPtr = QuibPlugin::Data::Json::JArrayPtr;
    static constexpr std::string_view FILE_NAME = "Config.json";

    // File part.
    std::string Version;
    int32_t VersionCode = 0;
    bool TVMode = false;
    bool Log = false;
    bool ShowFPS = false;
    // Server part.
    bool SupportIAP = false;
    bool SupportFeedback = true;
    bool SupportUserCenter = true;
    bool SupportCDKey = false;
    bool SupportQRCode = false;
    bool SupportShare = true;
    bool SupportLeaderboard = false;
    bool SupportSNS = true;
    std::optional<std::string> CheckUpdateURL;
    std::optional<std::string> FeedbackURL;
    std::optional<std::string> ShareURL;
    // Native part.
    std::string TypeName = "test";
    bool CanAutoLogin = false;
    bool SupportPay = false;
    bool SupportQuit = false;
    bool SupportReview = false;
    bool UseKesto = false;
    std::string KestoAppID;
    bool IsRovuvuru = false;
    // Server part.
    JArrayPtr AdHideTime;
    MulticastDelegate<> OnChange;
    JObjectPtr NativeConfig;
    JObjectPtr ServerConfig;

    ClientConfig();
    ~ClientConfig() override;
    ClientConfig(const ClientConfig&) = delete;
    ClientConfig& operator=(const ClientConfig&) = delete;

    // Reads, deciphers and parses "Config.json" and returns a configuration Set from it (the
    // defaults, with an error line naming the file, when any step fails).
    static std::unique_ptr<ClientConfig> Load();
    // The same from the file's text (Base64 ciphertext).
    static std::unique_ptr<ClientConfig> FromCipherText(std::string_view cipherText);

    // The file part from `data` (null reads as empty), then the subscription to the game centre.
    virtual void Set(JObjectPtr data);
    JObjectPtr ToJson() const override;

    // The native part; null changes nothing.
    void SetNativeConfig(JObjectPtr config);
    // The server part; null changes no field. OnChange is raised either way.
    void OnConfigInited(JObjectPtr config);

private:
    bool subscribed_ = false;
};

}  // namespace GameClient
