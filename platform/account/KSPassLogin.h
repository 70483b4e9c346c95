#pragma once
// KSPassLogin: the client of the publisher's user centre: user-name login and registration, visitor
// login, and the addresses of its pages. The user name is kept in the encrypted preferences; the
// password too, but sealed first with this installation's own key (InstallationKey, a 0600 file in
// the data folder), so that the key shipped with the game does not open it. Start-up logs in by
// itself with the stored pair (AutoLogin).
//
// Every call answers its callback exactly once: the result {"type", "appid", "openid", "token"} or
// null (a toast says why). No log line ever carries a password, a token, a whole reply or an account
// page address. The run's state (application id, open id, token) is a world service; main thread.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/JObject.h"

namespace GameClient {

class KSPassLogin {
public:
    using JObjectPtr = QuibPlugin::Data::Json::JObjectPtr;
    using LoginCallback = std::function<void(JObjectPtr result)>;

    static constexpr const char* KSPASS_NAME = "kesto";
    static constexpr const char* KSPASS_APPID = "KSPass_AppID";
    static constexpr const char* KSPASS_VERSION = "1000000";
    static constexpr const char* KSPASS_USERNAME = "KSPass_Username";
    static constexpr const char* KSPASS_PASSWORD = "KSPass_Password";
    static constexpr double kTimeout = 20.0;

    // The user centre's base address and the base address of its pages (settings).
    static std::string BASE_URL;
    static std::string PAGE_URL;
    // The application id, open id and token of the current world's run.
    static std::string AppID();
    static std::string OpenID();
    static std::string Token();

    // The stored user name ("" when unset).
    static std::string Username();
    // The stored password, opened with the installation key ("" when unset or when it cannot be
    // opened, logged without the value).
    static std::string Password();
    static void SetUsername(std::string_view name);
    // Seals and stores `password`; false (logged) when no installation key can be had, and then
    // nothing is stored.
    static bool SetPassword(std::string_view password);

    static void SetAppID(std::string appID);
    // Without a stored user name or password: cb(null) at once, no request.
    static void AutoLogin(LoginCallback cb);
    static void Login(const std::string& username, const std::string& password, LoginCallback cb);
    static void Register(const std::string& username, const std::string& password, LoginCallback cb);
    static void QuickLogin(LoginCallback cb);
    static std::string FindPassword();
    static std::string UserAgreement();
    // The account page: a QR code in TV mode, otherwise the system browser.
    static void OpenUserCenter();
    // The account page's address (it carries the token: never logged).
    static std::string UserCenterURL();

    // A reply of the user centre (`error` empty on success); the result or null.
    static JObjectPtr RequestCallback(const std::string& error, const std::string& response);

    // The dialog's checks: the toast key of the first that fails, or no value when all pass.
    static std::optional<std::string> CheckLogin(const std::string& username, const std::string& password);
    static std::optional<std::string> CheckRegister(const std::string& username, const std::string& password,
                                                    const std::string& check);
};

}  // namespace GameClient
