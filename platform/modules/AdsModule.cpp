#include "platform/modules/AdsModule.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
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

void AdsModule::ShowNative(const engine::RectTransform* rect, const engine::Camera* mainCamera,
                           const std::string& placement) {
    if (!rect) {
        engine::Log::Error("AdsModule", "[AdModule]:ShowNative Rect is NULL");
        return;
    }
    if (NativeModule* n = Native()) n->ShowNativeAds(placement, GetCornerInfo(*rect, mainCamera));
}

void AdsModule::HideNative() {
    if (NativeModule* n = Native()) n->HideNativeAds();
}

void AdsModule::ShowFloat(const engine::RectTransform* rect, const engine::Camera* mainCamera,
                          const std::string& placement) {
    if (!rect) {
        engine::Log::Error("AdsModule", "[AdModule]:ShowFloat Rect is NULL");
        return;
    }
    if (NativeModule* n = Native()) n->ShowFloatAds(placement, GetCornerInfo(*rect, mainCamera));
}

void AdsModule::HideFloat() {
    if (NativeModule* n = Native()) n->HideFloatAds();
}

std::string AdsModule::GetCornerInfo(const engine::RectTransform& rect, const engine::Camera* mainCamera) {
    std::array<engine::Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    auto viewport = [mainCamera](engine::Vector3 world) {
        if (mainCamera) return mainCamera->ScreenToViewportPoint(mainCamera->WorldToScreenPoint(world));
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        return engine::Vector3(w > 0 ? world.x / w : 0, h > 0 ? world.y / h : 0, 0);
    };
    const engine::Vector3 a = viewport(corners[1]);  // top-left
    const engine::Vector3 b = viewport(corners[3]);  // bottom-right
    // fmt ignores the locale unless asked: "." always.
    return fmt::format("{:.7g}|{:.7g}|{:.7g}|{:.7g}", a.x, 1.0f - a.y, b.x - a.x, a.y - b.y);
}

void ShowFloatNativeAds::Start() {
    rect_ = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect_) return;
    engine::Ref<ShowFloatNativeAds> self(this);
    StartCoroutine([](engine::Ref<ShowFloatNativeAds> me, float wait) -> engine::Routine {
        co_await engine::WaitForSeconds(wait);
        if (me) me->ShowAds(me->rect_.get());
    }(self, waitTime));
}

void ShowFloatNativeAds::ShowAds(const engine::RectTransform* rect) {
    Client* client = Client::Ins();
    engine::Camera* camera = engine::Camera::main();
    if (!client || !client->Ads || !camera) return;
    if (type == 1) client->Ads->ShowNative(rect, camera, "");
    else if (type == 0) client->Ads->ShowFloat(rect, camera, "");
}

void ShowFloatNativeAds::OnDisable() {
    Client* client = Client::Ins();
    if (!rect_ || !client || !client->Ads) return;
    if (type == 1) client->Ads->HideNative();
    else if (type == 0) client->Ads->HideFloat();
}

}  // namespace GameClient
