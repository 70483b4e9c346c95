/*
 * Signs a player in to the account service and keeps the account for the next start. Login,
 * Register and QuickLogin send a form through Post; the reply goes through RequestCallback, which
 * saves what came back and builds the result, and only then reaches the caller's callback, with
 * null for a failure. App id, open id and token live in the world's KSPassState, while user name
 * and password go to PlayerPrefsAES, the password sealed by SetPassword with the installation key.
 * The app id and BASE_URL must be set before the first request.
 */
#include "platform/account/KSPassLogin.h"

#include <regex>

#include "engine/assets/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "platform/account/InstallationKey.h"
#include "platform/client/Client.h"
#include "platform/client/PlatformScreens.h"
#include "platform/gamecenter/ServiceHttp.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

using QuibPlugin::PlayerPrefsAES;
using QuibPlugin::Data::Json::JObject;
using QuibPlugin::Data::Json::JObjectPtr;

std::string KSPassLogin::BASE_URL;
std::string KSPassLogin::PAGE_URL;

namespace {

constexpr const char* kLog = "KSPass";

// openID and token change only in RequestCallback, on a reply with code 0; a failed request leaves
// the earlier ones in place.
struct KSPassState {
    std::string appID;
    std::string openID;
    std::string token;
};

KSPassState& S() { return engine::World::Current()->Service<KSPassState>(); }

bool LogOn() {
    Client* c = Client::Ins();
    return c && c->Config && c->Config->Log;
}

std::string DeviceID() {
    Client* c = Client::Ins();
    return c && c->Native ? c->Native->GetDeviceID() : std::string();
}

void Post(const std::string& path, ServiceHttp::Fields fields, KSPassLogin::LoginCallback cb) {
    ServiceHttp::PostForm(KSPassLogin::BASE_URL + path, fields, KSPassLogin::kTimeout,
                          [cb = std::move(cb)](const std::string& error, const std::string& body) {
                              // Runs even without a callback, so the account is saved and the busy
                              // screen comes down either way.
                              JObjectPtr result = KSPassLogin::RequestCallback(error, body);
                              if (cb) cb(result);
                          });
}

ServiceHttp::Fields UserFields(const std::string& username, const std::string& password) {
    return {{"username", username}, {"pwd", password}, {"appid", S().appID},
            {"device", DeviceID()}, {"version", KSPassLogin::KSPASS_VERSION}};
}

}  // namespace

std::string KSPassLogin::AppID() { return S().appID; }
std::string KSPassLogin::OpenID() { return S().openID; }
std::string KSPassLogin::Token() { return S().token; }
void KSPassLogin::SetAppID(std::string appID) { S().appID = std::move(appID); }

std::string KSPassLogin::Username() { return PlayerPrefsAES::GetString(KSPASS_USERNAME, ""); }

void KSPassLogin::SetUsername(std::string_view name) { PlayerPrefsAES::SetString(KSPASS_USERNAME, name); }

std::string KSPassLogin::Password() {
    std::optional<std::string> stored = PlayerPrefsAES::GetString(KSPASS_PASSWORD);
    if (!stored || stored->empty()) return {};
    if (!InstallationKey::LooksSealed(*stored)) {
        // Stored by a build that kept it under the shipped key alone: sealed now, used once more.
        std::string plain = *stored;
        // SetPassword writes only after sealing worked, so on failure the old value stays and the
        // next call tries again.
        if (!SetPassword(plain)) return {};
        engine::Log::Info(kLog, "[KSPass] the stored password is now sealed with this installation's key");
        return plain;
    }
    std::string why;
    // Load, not LoadOrCreate: a newly made key could not open a value sealed with the lost one.
    std::optional<InstallationKey::Key> key = InstallationKey::Load(engine::Application::persistentDataPath(), &why);
    std::optional<std::string> plain = key ? InstallationKey::Open(*stored, *key, &why) : std::nullopt;
    if (!plain) {
        engine::Log::Warning(kLog, "[KSPass] the stored password cannot be used ({}): log in again", why);
        return {};
    }
    return *plain;
}

// Returns false with the stored value untouched when the key or the sealing fails; an empty
// password clears the stored one and needs no key.
bool KSPassLogin::SetPassword(std::string_view password) {
    if (password.empty()) {
        PlayerPrefsAES::SetString(KSPASS_PASSWORD, "");
        return true;
    }
    std::string why;
    std::optional<InstallationKey::Key> key =
        InstallationKey::LoadOrCreate(engine::Application::persistentDataPath(), &why);
    std::optional<std::string> sealed = key ? InstallationKey::Seal(password, *key, &why) : std::nullopt;
    if (!sealed) {
        engine::Log::Error(kLog, "[KSPass] the password is not stored: {}", why);
        return false;
    }
    PlayerPrefsAES::SetString(KSPASS_PASSWORD, *sealed);
    return true;
}

// Without a stored name or usable password the callback gets null at once, before this returns,
// and nothing is sent. Password can also write, when it seals an old value.
void KSPassLogin::AutoLogin(LoginCallback cb) {
    const std::string name = Username();
    const std::string password = name.empty() ? std::string() : Password();
    if (name.empty() || password.empty()) {
        if (cb) cb(nullptr);
        return;
    }
    Login(name, password, std::move(cb));
}

void KSPassLogin::Login(const std::string& username, const std::string& password, LoginCallback cb) {
    if (LogOn())
        engine::Log::Info(kLog, "[KSPass] Login: AppID={} Device={} Version={} Username={}", S().appID, DeviceID(),
                          KSPASS_VERSION, username);
    // Does not store the typed password; RequestCallback saves one only if the reply carries it.
    Post("/ucenter/user/login_with_username", UserFields(username, password), std::move(cb));
}

void KSPassLogin::Register(const std::string& username, const std::string& password, LoginCallback cb) {
    // Raised before the request; RequestCallback lowers it first thing, on success and failure
    // alike.
    PlatformScreens::ShowBusy();
    if (LogOn())
        engine::Log::Info(kLog, "[KSPass] Register: AppID={} Device={} Version={} Username={}", S().appID, DeviceID(),
                          KSPASS_VERSION, username);
    Post("/ucenter/user/register_with_username", UserFields(username, password), std::move(cb));
}

void KSPassLogin::QuickLogin(LoginCallback cb) {
    PlatformScreens::ShowBusy();
    if (LogOn())
        engine::Log::Info(kLog, "[KSPass] QuickLogin: AppID={} Device={} Version={}", S().appID, DeviceID(),
                          KSPASS_VERSION);
    // No name or password is sent. If the reply brings a pair, RequestCallback saves it and
    // AutoLogin can use it later.
    Post("/ucenter/user/login_with_visitor",
         {{"appid", S().appID}, {"device", DeviceID()}, {"version", KSPASS_VERSION}}, std::move(cb));
}

std::string KSPassLogin::FindPassword() { return BASE_URL + "/ucenter/user/reset_password.html"; }
std::string KSPassLogin::UserAgreement() { return BASE_URL + "/ucenter/user/license.html"; }

std::string KSPassLogin::UserCenterURL() {
    auto data = std::make_shared<JObject>();
    data->Set("appid", S().appID);
    data->Set("device", DeviceID());
    data->Set("openid", S().openID);
    data->Set("token", S().token);
    data->Set("username", Username());
    data->Set("redirect", false);
    return PAGE_URL + "/user/my.html?data=" + ServiceHttp::QueryValue(data->ToString());
}

void KSPassLogin::OpenUserCenter() {
    const std::string url = UserCenterURL();
    // The URL carries the token, so it stays out of the log.
    if (LogOn()) engine::Log::Info(kLog, "[KSPass] OpenUserCenter");
    Client* c = Client::Ins();
    if (c && c->Config && c->Config->TVMode) {
        // On a TV the link is shown as a QR code by the registered handler; with none set nothing
        // happens, and the browser is not tried.
        if (auto& show = NativeModule::ShowQRCode()) show(url);
        return;
    }
    engine::Application::OpenURL(url);
}

JObjectPtr KSPassLogin::RequestCallback(const std::string& error, const std::string& response) {
    PlatformScreens::HideBusy();
    if (!error.empty()) {
        if (LogOn()) engine::Log::Info(kLog, "[KSPass] RequestCallback: {}", error);
        PlatformScreens::ToastKey("GAMECLIENT_KSPASSLOGIN_REQUESTCALLBACK_1");
        return nullptr;
    }
    JObjectPtr body = JObject::OptParse(response);
    // A reply without a code reads as -1 and fails like any other non-zero one; the server's own
    // message is shown if it sent one, else a fixed text.
    if (body->Item("code")->OptInt(-1) != 0) {
        const std::string msg = body->Item("msg")->GetString().value_or("");
        if (!msg.empty()) PlatformScreens::Toast(msg);
        else PlatformScreens::ToastKey("GAMECLIENT_KSPASSLOGIN_REQUESTCALLBACK");
        return nullptr;
    }
    JObjectPtr data = body->Item("data")->GetObject();
    if (!data) data = std::make_shared<JObject>();
    // Name and password are replaced only when the reply has them, so a reply without them keeps
    // the stored pair. A password that cannot be sealed does not fail the login; it is just not
    // stored.
    if (auto name = data->Item("username")->GetString()) SetUsername(*name);
    if (auto password = data->Item("password")->GetString()) SetPassword(*password);
    S().openID = data->Item("open_id")->OptString("");
    S().token = data->Item("token")->OptString("");
    auto result = std::make_shared<JObject>();
    result->Set("type", KSPASS_NAME);
    result->Set("appid", S().appID);
    result->Set("openid", S().openID);
    result->Set("token", S().token);
    return result;
}

std::optional<std::string> KSPassLogin::CheckLogin(const std::string& username, const std::string& password) {
    if (username.empty()) return std::string("UI_KSPASSUI_DOLOGIN");
    if (password.empty()) return std::string("UI_KSPASSUI_DOLOGIN_1");
    return std::nullopt;
}

std::optional<std::string> KSPassLogin::CheckRegister(const std::string& username, const std::string& password,
                                                      const std::string& check) {
    // Static, so each pattern is compiled once, on the first call. Names take 6 to 16 characters:
    // with the other fields filled, "ab_12" has 5 and gives UI_KSPASSUI_DOREGISTER_1.
    static const std::regex kUser("^[a-zA-Z0-9_]{6,16}$", std::regex::ECMAScript);
    static const std::regex kPassword("^[A-Za-z0-9+=-_.,<>?]{6,16}$", std::regex::ECMAScript);
    if (username.empty()) return std::string("UI_KSPASSUI_DOLOGIN");
    if (password.empty()) return std::string("UI_KSPASSUI_DOLOGIN_1");
    if (check.empty()) return std::string("UI_KSPASSUI_DOREGISTER");
    if (!std::regex_match(username, kUser)) return std::string("UI_KSPASSUI_DOREGISTER_1");
    if (!std::regex_match(password, kPassword)) return std::string("UI_KSPASSUI_DOREGISTER_2");
    if (password != check) return std::string("UI_KSPASSUI_DOREGISTER_3");
    return std::nullopt;
}

}  // namespace GameClient
