#include "platform/modules/LoginModule.h"

#include "engine/core/Log.h"
#include "platform/account/KSPassLogin.h"
#include "platform/client/Client.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

void LoginModule::Init(InitCallback cb) {
    Client* client = Client::Ins();
    if (client && client->Native)
        client->Native->RegisterEvent(LOGOUT_EVENT, NativeDelegate::EventListener::Bind(this, &LoginModule::DoLogout));
    ClientConfig* config = client ? client->Config.get() : nullptr;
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
        if (cb) cb();
    });
}

void LoginModule::DoLogout(QuibPlugin::Data::Json::JObjectPtr /*data*/) {}

}  // namespace GameClient
