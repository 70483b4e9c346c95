#include "platform/modules/AdsModule.h"

#include "engine/core/Log.h"
#include "platform/client/Client.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

void AdsModule::Init(InitCallback cb) {
    if (cb) cb();
    Client* client = Client::Ins();
    if (client && client->Native) client->Native->InitAds();
}

void AdsModule::Ready() {
    Client* client = Client::Ins();
    // In TV mode the ad feed takes the place of the plug-in's ads; its client starts here once it exists.
    if (client && client->Config && client->Config->TVMode)
        engine::Log::Info("AdsModule", "[AdModule] TV mode: the ad feed is not available in this build");
}

}  // namespace GameClient
