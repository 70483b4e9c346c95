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

namespace {
NativeModule* Native() {
    Client* client = Client::Ins();
    return client ? client->Native : nullptr;
}
}  // namespace

void AdsModule::ShowBanner(const std::string& placement) {
    if (NativeModule* n = Native()) n->ShowBannerAds(placement);
}

void AdsModule::HideBanner() {
    if (NativeModule* n = Native()) n->HideBannerAds();
}

bool AdsModule::IsVideoReady(const std::string& placement) {
    NativeModule* n = Native();
    return n && n->IsVideoAdsReady(placement);
}

void AdsModule::ShowVideo(const std::string& placement, NativeDelegate::NativeCallback start,
                          NativeDelegate::NativeCallback finish) {
    if (NativeModule* n = Native()) n->ShowVideoAds(placement, std::move(start), std::move(finish));
    else if (finish) finish(nullptr);
}

void AdsModule::ShowInter(const std::string& placement, NativeDelegate::NativeCallback start,
                          NativeDelegate::NativeCallback finish) {
    if (NativeModule* n = Native()) n->ShowInterAds(placement, std::move(start), std::move(finish));
    else if (finish) finish(nullptr);
}

}  // namespace GameClient
