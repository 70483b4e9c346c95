#pragma once
// NativeModule: the client's bridge to the phone's native services. Every request is a call of a
// named method on the plug-in object (engine::NativePlugin::Ins()) with plain arguments; requests
// that expect an answer pass callback ids made by the delegate, and the plug-in answers them (and
// raises named events) through the callback object handed over by "setCallback". It also produces
// the device id that the analytics, game-centre and update code send.
//
// Owned by the client; its delegate is made anew by Init. The callback object lives for the whole
// run and forwards to the live client's native module, so an answer that comes after the client is
// gone is dropped. Callbacks may make further requests. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/device/NativePlugin.h"
#include "foundation/json/JObject.h"
#include "platform/client/BaseModule.h"
#include "platform/native/NativeDelegate.h"

namespace GameClient {

class NativeModule : public BaseModule {
public:
    using JObjectPtr = QuibPlugin::Data::Json::JObjectPtr;
    using NativeCallback = NativeDelegate::NativeCallback;
    static constexpr std::string_view UDID_KEY = "UDID";
    static constexpr std::string_view ZERO_DEVICE_ID = "00000000-0000-0000-0000-000000000000";

    // The callback object handed to the plug-in; forwards to Client::Ins()->Native's delegate.
    class AndroidDelegate : public engine::NativeReceiver {
    public:
        static AndroidDelegate& Instance();
        void OnCallback(int id, const std::string& content) override;
        void OnEvent(const std::string& evt, const std::string& content) override;
    };

    std::unique_ptr<NativeDelegate> nativeDelegate;

    // "setCallback", then "init"(id); `cb` runs once the reply has been applied to the configuration.
    void Init(InitCallback cb) override;
    void Ready() override {}
    void Destroy() override {}

    void InitAds();
    void ShowBannerAds(const std::string& placement);
    void HideBannerAds();
    void ShowInterAds(const std::string& placement, NativeCallback start, NativeCallback finish);
    bool IsVideoAdsReady(const std::string& placement);
    void ShowVideoAds(const std::string& placement, NativeCallback start, NativeCallback finish);
    void ShowNativeAds(const std::string& placement, const std::string& info);
    void HideNativeAds();
    void ShowFloatAds(const std::string& placement, const std::string& info);
    void HideFloatAds();
    std::string GetZemAppID();
    std::string GetChannelName();
    std::string GetPkgType();
    // The plug-in's description as an object (an empty object when its text is none).
    JObjectPtr GetDeviceInfo();
    // Cached, else the stored "UDID", else the plug-in's id without blanks (the engine's identifier
    // when that is missing, empty or all zero); stored and cached.
    std::string GetDeviceID();
    void Order(const JObjectPtr& info, NativeCallback cb);
    void Restore(const JObjectPtr& info, NativeCallback cb);
    void LocalNotification(const std::string& title, const std::string& message, int64_t timeMillis,
                           bool isRepeatDay);
    void CleanNotification();
    void Login(const JObjectPtr& ext, NativeCallback cb);
    void Logout();
    void OpenUserCenter();
    void RegisterEvent(const std::string& evt, const NativeDelegate::EventListener& cb);
    void RemoveEvent(const std::string& evt, const NativeDelegate::EventListener& cb);
    void OnEvent(const std::string& evt, std::string_view content);
    // "openWebView"; in TV mode the address is shown as a QR code instead, with no plug-in call.
    void OpenNativeView(const std::string& url);
    void Quit();
    void Share(const std::string& text, const std::string& imagePath, const std::string& url);
    void Review();
    void ConnectSNS(const std::string& snsName, NativeCallback cb);
    void InitLeaderboard();
    void ShowLeaderboard(const std::string& id);
    void ReportLeaderboard(const std::string& id, const std::string& score);
    void Vibrator(int32_t duration, int32_t amplitude);

    // The plug-in object of the run.
    static engine::NativePlugin& GetJavaIns() { return engine::NativePlugin::Ins(); }
    // The engine's device identifier: this machine's id, else a random one made once per run.
    static std::string SystemDeviceUniqueIdentifier();
    // Forgets the cached device id (the process-wide cache outlives a client restart; tests and a
    // changed store call this).
    static void ClearCachedDeviceID() { deviceID_.clear(); }
    // Shows an address as a QR code (TV mode): the world's hook, which the QR dialog installs; until
    // then the address is only logged.
    static std::function<void(const std::string& url)>& ShowQRCode();

private:
    int32_t Wrap(NativeCallback cb);
    static inline std::string deviceID_;
};

}  // namespace GameClient
