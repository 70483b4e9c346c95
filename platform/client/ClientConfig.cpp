/*
 * Builds the client's settings from three sources that arrive at different times. Load reads and
 * deciphers the packaged file and passes the result to Set, which also subscribes to the server
 * configuration; SetNativeConfig and OnConfigInited later fill in their own groups of fields. A
 * packaged file that cannot be read, deciphered or parsed leads to default values, so Load returns
 * a usable object either way. The sources treat missing keys differently: some fields fall back to
 * a fixed default and others keep their current value.
 */
#include "platform/client/ClientConfig.h"

#include "engine/core/Log.h"
#include "foundation/security/DESUtil.h"
#include "foundation/update/UResources.h"
#include "platform/modules/QuibGameCenter.h"

namespace GameClient {

using QuibPlugin::QuibGameCenter;
using QuibPlugin::Data::Json::JObject;
using QuibPlugin::Data::Json::JObjectPtr;

namespace {

constexpr const char* kCategory = "ClientConfig";

// The streaming asset's text (a downloaded copy takes the built-in file's place), or no value (logged).
std::optional<std::string> ReadStreamingAsset(std::string_view name) {
    ResWebRequest www = UResources::LoadStreamingAsset(name);
    if (!www.ok()) {
        engine::Log::Error(kCategory, "\"{}\" cannot be read ({}); using the default client configuration", name,
                           www.error.empty() ? std::string("not finished") : www.error);
        return std::nullopt;
    }
    return std::string(www.text());
}

// Add and Remove both build their listener here, so that the one removed matches the one added.
QuibGameCenter::ConfigListener ServerListener(ClientConfig* self) {
    return QuibGameCenter::ConfigListener::Bind(self, &ClientConfig::OnConfigInited);
}

}  // namespace

// Both objects start empty instead of null, so they can be read before either configuration has
// arrived.
ClientConfig::ClientConfig()
    : NativeConfig(std::make_shared<JObject>()), ServerConfig(std::make_shared<JObject>()) {}

// The listener is bound to the raw `this`, so it must be removed before the object goes, or a
// later server configuration would call into freed memory.
ClientConfig::~ClientConfig() {
    if (subscribed_) QuibGameCenter::OnConfigInited.Remove(ServerListener(this));
}

std::unique_ptr<ClientConfig> ClientConfig::Load() {
    std::optional<std::string> text = ReadStreamingAsset(FILE_NAME);
    if (!text) {
        auto config = std::make_unique<ClientConfig>();
        config->Set(nullptr);
        return config;
    }
    return FromCipherText(*text);
}

// Each failure is logged and leaves `data` null, which Set turns into the defaults. Trailing
// breaks and spaces are cut first: "QUJD\r\n" is deciphered as "QUJD".
std::unique_ptr<ClientConfig> ClientConfig::FromCipherText(std::string_view cipherText) {
    auto config = std::make_unique<ClientConfig>();
    // Line breaks at the end of the file are not part of the Base64 text.
    while (!cipherText.empty() && (cipherText.back() == '\n' || cipherText.back() == '\r' || cipherText.back() == ' '))
        cipherText.remove_suffix(1);
    std::string error;
    std::optional<std::string> plain = QuibPlugin::Security::DESUtil::DefaultDecrypt(cipherText, &error);
    JObjectPtr data;
    if (!plain) {
        engine::Log::Error(kCategory, "\"{}\" cannot be deciphered ({}); using the default client configuration",
                           FILE_NAME, error);
    } else {
        data = JObject::OptParse(*plain, nullptr);
        if (!data)
            engine::Log::Error(kCategory, "\"{}\" holds no JSON object; using the default client configuration",
                               FILE_NAME);
    }
    config->Set(data);
    return config;
}

// Null is replaced by an empty object, so one path covers both cases: texts become empty, numbers
// 0 and switches false. Calling it again resets keys that are absent from the new data.
void ClientConfig::Set(JObjectPtr data) {
    if (!data) data = std::make_shared<JObject>();
    Version = data->Item("Version")->OptString("");
    VersionCode = data->Item("VersionCode")->OptInt(0);
    TVMode = data->Item("TVMode")->OptBool(false);
    Log = data->Item("Log")->OptBool(false);
    ShowFPS = data->Item("ShowFPS")->OptBool(false);
    // The flag keeps a repeated Set from subscribing twice and tells the destructor whether there
    // is anything to remove.
    if (!subscribed_) {
        QuibGameCenter::OnConfigInited.Add(ServerListener(this));
        subscribed_ = true;
    }
}

// Writes just these three switches; the version fields and whatever came from the native or server
// side are left out.
JObjectPtr ClientConfig::ToJson() const {
    auto json = std::make_shared<JObject>();
    json->Set("TVMode", TVMode);
    json->Set("Log", Log);
    json->Set("ShowFPS", ShowFPS);
    return json;
}

// Null changes nothing. Otherwise a missing TypeName keeps its present value, while the switches
// that are missing turn false and a missing KestoAppID becomes empty. The object itself is kept,
// not a copy, so later changes to it show in NativeConfig.
void ClientConfig::SetNativeConfig(JObjectPtr config) {
    if (!config) return;
    TypeName = config->Item("TypeName")->OptString(TypeName);
    CanAutoLogin = config->Item("CanAutoLogin")->OptBool(false);
    SupportPay = config->Item("SupportPay")->OptBool(false);
    SupportQuit = config->Item("SupportQuit")->OptBool(false);
    SupportReview = config->Item("SupportReview")->OptBool(false);
    UseKesto = config->Item("UseKesto")->OptBool(false);
    IsRovuvuru = config->Item("IsRovuvuru")->OptBool(false);
    KestoAppID = config->Item("KestoAppID")->OptString("");
    NativeConfig = config;
}

// Switches missing from the reply keep their value: if SupportIAP is true and the key is absent,
// it stays true. Null leaves every field alone but still raises OnChange, so listeners learn that
// the attempt is over.
void ClientConfig::OnConfigInited(JObjectPtr config) {
    if (config) {
        SupportIAP = config->Item("SupportIAP")->OptBool(SupportIAP);
        SupportFeedback = config->Item("SupportFeedback")->OptBool(SupportFeedback);
        SupportUserCenter = config->Item("SupportUserCenter")->OptBool(SupportUserCenter);
        SupportCDKey = config->Item("SupportCDKey")->OptBool(SupportCDKey);
        SupportQRCode = config->Item("SupportQRCode")->OptBool(SupportQRCode);
        SupportShare = config->Item("SupportShare")->OptBool(SupportShare);
        SupportLeaderboard = config->Item("SupportLeaderboard")->OptBool(SupportLeaderboard);
        SupportSNS = config->Item("SupportSNS")->OptBool(SupportSNS);
        CheckUpdateURL = QuibGameCenter::CheckUpdateURL();
        FeedbackURL = QuibGameCenter::FeedBackURL();
        // Unlike the switches above, this is reset when the key is missing.
        ShareURL = config->Item("share_url")->OptString("");
        // Replaced on each reply, with no fallback to the former window. When it is null,
        // KestoAds::IsShow allows ads at any time.
        AdHideTime = config->Item("AdHideTime")->GetArray();
        ServerConfig = config;
    }
    // Raised after all fields are assigned, so listeners read the new values.
    if (!OnChange.Empty()) OnChange.Invoke();
}

}  // namespace GameClient
