/*
 * Routes the account calls to one of two back ends: the user centre when the configuration's
 * UseKesto is set, otherwise the native plug-in. Init settles that flag and may hold start-up
 * until the automatic login answers, and the later calls choose their branch by the same flag. On
 * the native branch a missing client or native module turns log-out and the user-centre page into
 * no-ops, while a login still answers with null.
 */
#include "platform/modules/LoginModule.h"

#include "engine/core/Log.h"
#include "platform/account/KSPassLogin.h"
#include "platform/client/Client.h"
#include "platform/client/PlatformScreens.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

void LoginModule::Init(InitCallback cb) {
    Client* client = Client::Ins();
    if (client && client->Native)
        client->Native->RegisterEvent(LOGOUT_EVENT, NativeDelegate::EventListener::Bind(this, &LoginModule::DoLogout));
    ClientConfig* config = client ? client->Config.get() : nullptr;
    // The flag is changed in the configuration itself, so Login and OpenUserCenter take the same
    // branch as this start-up login.
    if (config && !config->UseKesto && !KSPassLogin::Username().empty()) config->UseKesto = true;
    if (!config || !config->UseKesto) {
        if (cb) cb();
        return;
    }
    KSPassLogin::SetAppID(config->KestoAppID);
    engine::Ref<Client> owner(client);
    KSPassLogin::AutoLogin([this, owner, cb = std::move(cb)](QuibPlugin::Data::Json::JObjectPtr result) {
        // The client may have gone (a restart) while the user centre answered: its modules with it.
        if (!owner) return;
        LoginData = std::move(result);
        engine::Log::Info("LoginModule", "the user-centre login {}", LoginData ? "succeeded" : "gave no account");
        // Also reached with a null result, so a failed login does not stop start-up.
        if (cb) cb();
    });
}

void LoginModule::DoLogout(QuibPlugin::Data::Json::JObjectPtr /*data*/) {}

void LoginModule::Login(bool isAuto, std::function<void(QuibPlugin::Data::Json::JObjectPtr)> cb) {
    Client* client = Client::Ins();
    if (client && client->Config && client->Config->UseKesto) {
        auto& show = PlatformScreens::Get().showAccountDialog;
        // `cb` is not moved here: when the dialog returns false, the branch below still needs it
        // to answer null.
        if (!show || !show(client->Config->KestoAppID, cb)) {
            engine::Log::Warning("LoginModule", "the account dialog cannot be opened");
            if (cb) cb(nullptr);
        }
        return;
    }
    if (!client || !client->Native) {
        if (cb) cb(nullptr);
        return;
    }
    auto info = std::make_shared<QuibPlugin::Data::Json::JObject>();
    info->Set("autoVisitor", isAuto);
    client->Native->Login(info, std::move(cb));
}

void LoginModule::Logout() {
    Client* client = Client::Ins();
    if (client && client->Native) client->Native->Logout();
}

void LoginModule::OpenUserCenter() {
    Client* client = Client::Ins();
    if (client && client->Config && client->Config->UseKesto) {
        // Init sets the app id only on its user-centre path, so it is set again before the page
        // opens.
        KSPassLogin::SetAppID(client->Config->KestoAppID);
        KSPassLogin::OpenUserCenter();
        return;
    }
    if (client && client->Native) client->Native->OpenUserCenter();
}

}  // namespace GameClient
