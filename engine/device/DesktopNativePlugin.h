#pragma once
// The desktop stand-in for the native plug-in: it answers every method of the plug-in's table, on the
// main thread, one frame after the call (so start-up never hangs and no answer arrives inside the
// call that asked for it). Ads and purchases behave as its settings say: by default a rewarded video
// is ready and completes after a short simulated delay, and purchases are declined. Notifications are
// recorded. Device calls answer with this machine's data.
#include <deque>
#include <string>
#include <vector>

#include "engine/device/NativePlugin.h"

namespace engine {

struct DesktopNativeSettings {
    // The "Config" object of the initialisation reply (JSON text).
    std::string config =
        R"({"TypeName":"Desktop","CanAutoLogin":false,"SupportPay":false,"SupportQuit":true,)"
        R"("SupportReview":false,"UseKesto":false,"IsRovuvuru":false,"KestoAppID":""})";
    std::string loginData = "{}";
    bool videoReady = true;
    bool videoCompletes = true;   // the finish answer's "Status"
    double videoSeconds = 1.0;    // simulated length of a video or interstitial, in real time
    bool purchasesSucceed = false;
    std::string appId = "desktop";
    std::string channel = "desktop";
    std::string pkgType = "desktop";
};

struct RecordedNotification {
    std::string title;
    std::string message;
    int64_t timeMillis = 0;
    bool repeatDaily = false;
};

class DesktopNativePlugin : public NativePlugin {
public:
    explicit DesktopNativePlugin(DesktopNativeSettings settings = {});
    ~DesktopNativePlugin() override;

    NativeResult Call(std::string_view name, const std::vector<NativeArg>& args) override;

    // Delivers the answers that are due. The world's Input phase calls it once per frame.
    void Poll(double unscaledTime);

    DesktopNativeSettings& settings() { return settings_; }
    const std::vector<RecordedNotification>& notifications() const { return notifications_; }
    bool bannerShown() const { return bannerShown_; }
    int quitRequests() const { return quitRequests_; }
    // This machine's device id (from /etc/machine-id, as a UUID), or empty.
    static std::string MachineDeviceId();
    static std::string MachineDeviceInfo();

private:
    struct Pending {
        double due;           // unscaled time; 0 = the next poll
        bool isEvent = false;
        int id = -1;
        std::string evt;
        std::string content;
    };
    void Answer(int id, std::string content, double delay = 0);
    NativeReceiver* receiver_ = nullptr;
    DesktopNativeSettings settings_;
    std::deque<Pending> pending_;
    std::vector<RecordedNotification> notifications_;
    double now_ = 0;
    bool polling_ = false;
    bool bannerShown_ = false;
    int quitRequests_ = 0;
    int hook_ = 0;
    class World* hookedWorld_ = nullptr;
};

}  // namespace engine
