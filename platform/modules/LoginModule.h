#pragma once
// LoginModule: the account login. It keeps the login data of the plug-in's initialisation reply and
// listens for the native log-out event. With the publisher's user centre in use (the native
// configuration's UseKesto, or a user name stored by an earlier login) start-up waits for the
// automatic user-centre login, whose result (null when it failed) replaces the login data. Owned by
// the client. Main thread only.
#include <functional>

#include "foundation/json/JObject.h"
#include "platform/client/BaseModule.h"
#include "platform/native/NativeDelegate.h"

namespace GameClient {

class LoginModule : public BaseModule {
public:
    static constexpr const char* LOGOUT_EVENT = "User.Logout";

    // The login data of the native initialisation reply; null when it had none.
    QuibPlugin::Data::Json::JObjectPtr LoginData;

    // Registers the log-out listener, logs in to the user centre when it is in use, then calls `cb`.
    void Init(InitCallback cb) override;
    void Ready() override {}
    void Destroy() override {}

    // The native side logged the user out; the game keeps playing as it is.
    void DoLogout(QuibPlugin::Data::Json::JObjectPtr data);

    // With the user centre: its account dialog (`cb` gets the result or null); otherwise the native
    // "login" with {"autoVisitor": isAuto}. Nothing in the game calls these three.
    void Login(bool isAuto, std::function<void(QuibPlugin::Data::Json::JObjectPtr)> cb);
    void Logout();
    void OpenUserCenter();
};

}  // namespace GameClient
