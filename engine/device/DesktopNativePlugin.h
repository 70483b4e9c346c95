#pragma once
// The desktop stand-in for the native plug-in: it answers every method of the plug-in's table, on the
// main thread, one frame after the call (so start-up never hangs and no answer arrives inside the
// call that asked for it). Ads and purchases behave as its settings say: by default a rewarded video
// is ready and completes after a short simulated delay, and purchases are declined. Device calls
// answer with this machine's data.
//
// A video or interstitial is "showing" from its request until it finishes or is closed (CloseAd, the
// placeholder's close button); one shows at a time, a further request meanwhile is refused at once
// (a video's finish answers "Status" false, an interstitial's finish answers). The banner, native and
// floating ads are states the placeholder reads. Notifications are kept in a list (a scheduled
// notification replaces an identical one: same title, message and repeat; a due time already past
// moves on by whole days, so a daily reminder at 08:30 asked for at 09:00 first comes tomorrow);
// with a data folder (UseDataFolder) the list is written to "notifications.json" there after every
// change and the settings are read from "desktop_plugin.json" when it exists.
#include <deque>
#include <optional>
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
    double videoSeconds = 3.0;    // simulated length of a rewarded video, in real time
    double interSeconds = 2.0;    // an interstitial's length
    bool purchasesSucceed = false;
    bool purchasesCancelled = false;  // a declined purchase answers "cancelled", else "failed"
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

enum class DesktopAdKind { Video, Interstitial };

// The video or interstitial on screen.
struct DesktopAd {
    DesktopAdKind kind = DesktopAdKind::Video;
    std::string placement;
    double shownAt = 0;  // unscaled time
    double length = 0;
    int finishId = -1;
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
    // The native and floating ads' boxes ("left|top|width|height" in screen fractions); empty: hidden.
    const std::string& nativeAdRect() const { return nativeRect_; }
    const std::string& floatAdRect() const { return floatRect_; }
    // The video or interstitial showing, if any.
    const std::optional<DesktopAd>& ad() const { return ad_; }
    // Seconds until the showing ad ends by itself (0 without one).
    double AdRemaining() const;
    // The placeholder's close button: ends the showing ad now. A video closed before its end is not
    // watched ("Status" false); an interstitial simply ends. The answer comes with the next poll.
    void CloseAd();

    // Reads "desktop_plugin.json" of `folder` (a broken file is logged and leaves the settings as
    // they are) and keeps the notification list in "notifications.json" there (an unreadable list is
    // logged, moved aside as "notifications.json.bad" and started afresh). Empty: memory only.
    void UseDataFolder(const std::string& folder);
    std::string NotificationsFile() const;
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
    void ShowAd(DesktopAdKind kind, const std::vector<NativeArg>& args);
    void FinishAd(bool watched);
    void Schedule(RecordedNotification n);
    void SaveNotifications() const;
    int64_t WallMillis() const;
    NativeReceiver* receiver_ = nullptr;
    DesktopNativeSettings settings_;
    std::deque<Pending> pending_;
    std::vector<RecordedNotification> notifications_;
    std::optional<DesktopAd> ad_;
    std::string nativeRect_;
    std::string floatRect_;
    std::string folder_;
    double now_ = 0;
    bool polling_ = false;
    bool bannerShown_ = false;
    int quitRequests_ = 0;
    int hook_ = 0;
    class World* hookedWorld_ = nullptr;
};

}  // namespace engine
