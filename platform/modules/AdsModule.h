#pragma once
// AdsModule: the game's ads through the native plug-in. Init calls back first and only then asks the
// plug-in to start its ads, so that request is the last act of start-up (the rest of the chain runs
// inside the callback). Owned by the client. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/account/KestoAds.h"
#include "platform/client/BaseModule.h"
#include "platform/native/NativeDelegate.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace GameClient {

class AdsModule : public BaseModule {
public:
    void Init(InitCallback cb) override;
    void Ready() override;
    void Destroy() override {}

    // Forwarded to the client's native module (nothing, or not ready, without one).
    void ShowBanner(const std::string& placement);
    void HideBanner();
    bool IsVideoReady(const std::string& placement);
    void ShowVideo(const std::string& placement, NativeDelegate::NativeCallback start,
                   NativeDelegate::NativeCallback finish);
    void ShowInter(const std::string& placement, NativeDelegate::NativeCallback start,
                   NativeDelegate::NativeCallback finish);

    // The publisher's ad feed, made in Ready in TV mode (null otherwise).
    std::unique_ptr<KestoAds> kestoAds;
    // The feed's hiding window allows an ad now (false without the feed).
    bool IsKestoAdReady();
    // The feed's current ad, or null.
    std::shared_ptr<GameClient::KestoAdInfo> KestoAdInfo() const;
    // TV mode: the ad-feed dialog for an ad not yet rewarded (fetched first when there is none; a
    // failed fetch is a toast and onReward(false)). Outside TV mode nothing happens.
    void ShowKestoAd(std::function<void(bool)> onReward);
    // TV mode: asks the feed for the next ad.
    void CloseKestoAd();
    // TV mode with a feed ad not yet rewarded that may show now: rewarded videos show it instead of
    // a native video (its reward answers the video's "Status").
    bool FeedAdWaiting();
    // A native or floating ad over `rect`'s box; a null rect is logged and sends nothing.
    void ShowNative(const engine::RectTransform* rect, const engine::Camera* mainCamera, const std::string& placement);
    void HideNative();
    void ShowFloat(const engine::RectTransform* rect, const engine::Camera* mainCamera, const std::string& placement);
    void HideFloat();

    // "left|top|width|height" of `rect` in screen fractions from the top-left corner, each with up to
    // seven significant digits and "." as the decimal mark whatever the language (the plug-in parses
    // it). Without a camera the world corners are read as screen points.
    static std::string GetCornerInfo(const engine::RectTransform& rect, const engine::Camera* mainCamera);
};

// ShowFloatNativeAds: asks for a native (type 1) or floating (type 0) ad over its own rectangle
// `waitTime` seconds (scaled) after it starts, and hides it when disabled; any other type does
// nothing. Placed on screen templates.
class ShowFloatNativeAds : public engine::MonoBehaviour {
public:
    float waitTime = 0;
    int32_t type = 0;

    void ShowAds(const engine::RectTransform* rect);

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Ref<engine::RectTransform> rect_;
};

}  // namespace GameClient
