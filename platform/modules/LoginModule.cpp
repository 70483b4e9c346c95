#include "platform/modules/LoginModule.h"

#include "platform/client/Client.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

void LoginModule::Init(InitCallback cb) {
    Client* client = Client::Ins();
    if (client && client->Native)
        client->Native->RegisterEvent(LOGOUT_EVENT, NativeDelegate::EventListener::Bind(this, &LoginModule::DoLogout));
    if (cb) cb();
}

void LoginModule::DoLogout(QuibPlugin::Data::Json::JObjectPtr /*data*/) {}

}  // namespace GameClient
