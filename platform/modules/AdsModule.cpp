/*
 * Routes ad requests either to the client's native module or, in TV mode, to the KestoAds feed
 * that Ready creates. The client and its native module are looked up anew for each request, so a
 * missing one turns the request into a no-op, a false or a null answer. Rewarded videos join the
 * two routes: while a feed ad is waiting, it is shown in the native video's place. The component
 * at the end drives the native and floating ads from its own start and disable events.
 */
#include "platform/modules/AdsModule.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "platform/client/Client.h"
#include "platform/client/PlatformScreens.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

void AdsModule::Init(InitCallback cb) {
    if (cb) cb();
    Client* client = Client::Ins();
    if (client && client->Native) client->Native->InitAds();
}

namespace {
bool TVMode() {
    Client* client = Client::Ins();
    return client && client->Config && client->Config->TVMode;
}
}  // namespace

// FeedAdWaiting, ShowKestoAd and CloseKestoAd all test kestoAds, so before this runs, or outside
// TV mode, they do nothing or answer false.
void AdsModule::Ready() {
    if (!TVMode()) return;
    kestoAds = std::make_unique<KestoAds>();
    kestoAds->Init();
}

bool AdsModule::IsKestoAdReady() { return kestoAds && kestoAds->IsShow(); }

std::shared_ptr<GameClient::KestoAdInfo> AdsModule::KestoAdInfo() const {
    return kestoAds ? kestoAds->AdInfo : nullptr;
}

void AdsModule::ShowKestoAd(std::function<void(bool)> onReward) {
    if (!TVMode() || !kestoAds) return;
    // Opens the dialog through the hook in PlatformScreens. The callback is passed on without a
    // move because it is needed again here: if the hook is unset or returns false, this lambda
    // itself answers false.
    auto open = [](std::function<void(bool)> cb) {
        auto& show = PlatformScreens::Get().showKestoAd;
        if (!show || !show(cb)) {
            engine::Log::Warning("AdsModule", "[AdModule] the ad-feed dialog cannot be opened");
            if (cb) cb(false);
        }
    };
    // An ad already held and not yet rewarded is shown at once. With no ad, or one whose reward
    // was given, a new one is fetched first, so the same ad does not pay twice through this path.
    if (kestoAds->AdInfo && !kestoAds->AdInfo->IsRewarded) {
        open(std::move(onReward));
        return;
    }
    PlatformScreens::ShowBusy();
    kestoAds->GetAd([open, onReward = std::move(onReward)](bool ok, const std::shared_ptr<GameClient::KestoAdInfo>&,
                                                           const std::string& error) {
        // The busy screen is taken down before either outcome, since both the dialog and the toast
        // come after it.
        PlatformScreens::HideBusy();
        if (ok) {
            open(onReward);
            return;
        }
        PlatformScreens::Toast(error);
        if (onReward) onReward(false);
    });
}

void AdsModule::CloseKestoAd() {
    // Null means that nobody waits for the fetched ad; it is requested only so that the feed moves
    // on.
    if (TVMode() && kestoAds) kestoAds->GetAd(nullptr);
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
    // A waiting feed ad counts as a ready video even without a native module, because ShowVideo
    // makes the same test first and would show that ad.
    if (FeedAdWaiting()) return true;
    NativeModule* n = Native();
    return n && n->IsVideoAdsReady(placement);
}

void AdsModule::ShowVideo(const std::string& placement, NativeDelegate::NativeCallback start,
                          NativeDelegate::NativeCallback finish) {
    // FeedAdWaiting has already established TV mode, a feed and an ad not yet rewarded, so
    // ShowKestoAd goes straight to its dialog without a fetch.
    if (FeedAdWaiting()) {
        // TV mode: the feed's ad takes the video's place; its reward is the video watched to the end.
        if (start) start(std::make_shared<QuibPlugin::Data::Json::JObject>());
        // Wraps the reward flag in the object form that native callbacks use: a rewarded ad gives
        // finish an object with "Status" true, while a dialog that was refused gives "Status"
        // false rather than null.
        ShowKestoAd([finish = std::move(finish)](bool rewarded) {
            auto status = std::make_shared<QuibPlugin::Data::Json::JObject>();
            status->Set("Status", rewarded);
            if (finish) finish(status);
        });
        return;
    }
    // Without a native module start is not called, and finish gets null so that the caller is not
    // left waiting.
    if (NativeModule* n = Native()) n->ShowVideoAds(placement, std::move(start), std::move(finish));
    else if (finish) finish(nullptr);
}

bool AdsModule::FeedAdWaiting() {
    // The order of the tests matters: kestoAds and AdInfo are checked before they are
    // dereferenced.
    return TVMode() && kestoAds && kestoAds->AdInfo && !kestoAds->AdInfo->IsRewarded && kestoAds->IsShow();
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

// Screen points have y growing upwards, while the result counts top downwards, hence 1 - a.y.
// Without a camera on a 1000 by 500 screen, a top-left corner at (100, 400) becomes (0.1, 0.8) and
// a bottom-right one at (350, 350) becomes (0.35, 0.7), so the text is "0.1|0.2|0.25|0.1".
std::string AdsModule::GetCornerInfo(const engine::RectTransform& rect, const engine::Camera* mainCamera) {
    std::array<engine::Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    auto viewport = [mainCamera](engine::Vector3 world) {
        if (mainCamera) return mainCamera->ScreenToViewportPoint(mainCamera->WorldToScreenPoint(world));
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        // A screen size of zero gives 0 instead of a division by zero.
        return engine::Vector3(w > 0 ? world.x / w : 0, h > 0 ? world.y / h : 0, 0);
    };
    const engine::Vector3 a = viewport(corners[1]);  // top-left
    const engine::Vector3 b = viewport(corners[3]);  // bottom-right
    // fmt ignores the locale unless asked: "." always.
    return fmt::format("{:.7g}|{:.7g}|{:.7g}|{:.7g}", a.x, 1.0f - a.y, b.x - a.x, a.y - b.y);
}

// The rectangle is the object's own transform. If that is not a RectTransform, rect_ stays null
// and neither the delayed show nor the hide in OnDisable happens.
void ShowFloatNativeAds::Start() {
    rect_ = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect_) return;
    engine::Ref<ShowFloatNativeAds> self(this);
    // The component and the wait are passed as parameters, not captured, because the lambda is a
    // temporary: parameters are kept in the coroutine's frame, captures would be gone after the
    // first suspension. The Ref is tested after the wait since the component may have been
    // destroyed by then.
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

// Mirrors the type choice in ShowAds, so the two must change together. No camera is needed to
// hide.
void ShowFloatNativeAds::OnDisable() {
    Client* client = Client::Ins();
    if (!rect_ || !client || !client->Ads) return;
    if (type == 1) client->Ads->HideNative();
    else if (type == 0) client->Ads->HideFloat();
}

}  // namespace GameClient
