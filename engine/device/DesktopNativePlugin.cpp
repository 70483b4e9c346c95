/*
 * Answers native calls by method name and plays the replies back later on the frame loop. Call
 * either returns a value directly or queues a reply through Answer; Poll, run by a hook in the
 * world's Input phase, hands the due replies to the receiver that setCallback stored. ShowAd and
 * FinishAd fill and empty the single ad slot and queue their replies the same way, timed by now_,
 * the unscaled time of the last poll. The notification list lives in memory and is mirrored to a
 * JSON file once UseDataFolder has set a folder.
 */
#include "engine/device/DesktopNativePlugin.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/json/Json.h"

namespace engine {

DesktopNativePlugin::DesktopNativePlugin(DesktopNativeSettings settings) : settings_(std::move(settings)) {}

// The hook's function holds this object, so it has to leave the world together with the plug-in.
// The world is not owned and may be gone by now, so the pointer is followed only while it is the
// current world.
DesktopNativePlugin::~DesktopNativePlugin() {
    if (hookedWorld_ && hookedWorld_ == World::Current()) hookedWorld_->RemoveHook(hook_);
}

void DesktopNativePlugin::Answer(int id, std::string content, double delay) {
    if (id < 0) return;  // -1: the caller wants no answer
    // Answers never arrive inside the call that asked: at the earliest on the next poll.
    pending_.push_back({delay > 0 ? now_ + delay : 0, false, id, {}, std::move(content)});
}

void DesktopNativePlugin::Poll(double unscaledTime) {
    now_ = unscaledTime;
    // A receiver that polls again from inside its callback only moves now_ on; the outer call
    // carries on with the queue.
    if (polling_) return;
    polling_ = true;
    // Runs before the queue is counted, so the finish answer of an ad that ends now goes out in
    // this same poll. A 3 s video shown at 10.0 ends on the first poll at 13.0; the 1e-6 keeps a
    // rounding error from costing it one more frame.
    if (ad_ && now_ + 1e-6 >= ad_->shownAt + ad_->length) FinishAd(true);
    // Answers queued while answering wait for the next poll.
    size_t n = pending_.size();
    // An entry that is not due goes to the back, so looping until the queue is empty would spin on
    // it; the fixed count ends the pass. The empty test is still needed because a callback may
    // call setCallback, which clears the queue in mid-loop.
    for (size_t i = 0; i < n && !pending_.empty(); ++i) {
        Pending p = std::move(pending_.front());
        pending_.pop_front();
        if (p.due > now_ + 1e-6) {
            pending_.push_back(std::move(p));
            continue;
        }
        // Without a receiver a due answer is dropped, not kept for a later one.
        if (!receiver_) continue;
        if (p.isEvent) receiver_->OnEvent(p.evt, p.content);
        else receiver_->OnCallback(p.id, p.content);
    }
    polling_ = false;
}

NativeResult DesktopNativePlugin::Call(std::string_view name, const std::vector<NativeArg>& args) {
    Log::Debug("native", "{}", DescribeCall(name, args));
    // The world's frame drives the answers; hook in on the first call made inside a world.
    if (World* w = World::Current(); w && w != hookedWorld_) {
        hookedWorld_ = w;
        hook_ = w->AddHook(FramePhase::Input, [this, w] { Poll(w->time().unscaledTime); });
    }
    const int64_t none = -1;
    if (name == "setCallback") {
        // A new callback object starts its ids again from 1: answers meant for the old one would
        // reach the wrong callbacks, so they are dropped (and so is the ad they belonged to).
        pending_.clear();
        ad_.reset();
        // The receiver is not owned: it must stay alive until another setCallback replaces it. An
        // argument of another type stores null.
        receiver_ = ArgReceiver(args, 0);
        return {};
    }
    if (name == "init") {
        // Both settings are spliced in as raw text, so each must be valid JSON by itself or the
        // whole reply is not.
        Answer(static_cast<int>(ArgInt(args, 0)),
               "{\"Config\":" + settings_.config + ",\"LoginData\":" + settings_.loginData + "}");
        return {};
    }
    // Any showing ad, an interstitial too, makes this false, in step with ShowAd, which would
    // refuse the request.
    if (name == "isVideoAdsReady") return {settings_.videoReady && !ad_};
    if (name == "showVideoAds") {
        ShowAd(DesktopAdKind::Video, args);
        return {};
    }
    if (name == "showInterAds") {
        ShowAd(DesktopAdKind::Interstitial, args);
        return {};
    }
    if (name == "order" || name == "restore") {
        int id = static_cast<int>(ArgInt(args, 1, none));
        if (settings_.purchasesSucceed) {
            json::JsonValue info;
            // Order text that does not parse leaves info at its default value; the purchase still
            // answers "ok".
            if (auto parsed = json::Parse(ArgText(args, 0))) info = *parsed;
            json::JsonValue reply = json::JsonValue::MakeObject();
            reply.Set("Order", info);
            reply.Set("Result", "ok");
            Answer(id, json::Write(reply));
        } else {
            // No JSON object: the purchase did not happen.
            Answer(id, settings_.purchasesCancelled ? "cancelled" : "failed");
        }
        return {};
    }
    if (name == "localNotification") {
        // A missing time reads as 0, which Schedule moves on to the next midnight UTC.
        Schedule({ArgText(args, 0), ArgText(args, 1), ArgInt(args, 2, 0), ArgBool(args, 3)});
        return {};
    }
    if (name == "cleanNotification") {
        notifications_.clear();
        SaveNotifications();
        return {};
    }
    if (name == "login") {
        Answer(static_cast<int>(ArgInt(args, 1, none)), settings_.loginData);
        return {};
    }
    if (name == "connectSNS") {
        Answer(static_cast<int>(ArgInt(args, 1, none)), "{}");
        return {};
    }
    if (name == "getZemAppID") return {settings_.appId};
    if (name == "getChannelName") return {settings_.channel};
    if (name == "getPkgType") return {settings_.pkgType};
    if (name == "getDeviceID") return {MachineDeviceId()};
    if (name == "getDeviceInfo") return {MachineDeviceInfo()};
    if (name == "showNativeAds" || name == "showFloatAds") {
        (name == "showNativeAds" ? nativeRect_ : floatRect_) = ArgText(args, 1);
        return {};
    }
    if (name == "hideNativeAds") {
        nativeRect_.clear();
        return {};
    }
    if (name == "hideFloatAds") {
        floatRect_.clear();
        return {};
    }
    if (name == "showBannerAds") {
        bannerShown_ = true;
        return {};
    }
    if (name == "hideBannerAds") {
        bannerShown_ = false;
        return {};
    }
    if (name == "quit") {
        ++quitRequests_;
        return {};
    }
    // Requests without an answer that the desktop has nothing to show for.
    static const char* silent[] = {"initAds",        "logout",          "openUserCenter",    "openWebView",
                                   "share",          "review",          "initLeaderboard",   "showLeaderboard",
                                   "reportLeaderboard", "vibrator"};
    // These names return quietly so that they do not fall through to the error below, which is for
    // names the table does not know.
    for (const char* s : silent)
        if (name == s) return {};
    Log::Error("native", "the plug-in has no method \"{}\"", name);
    return {};
}

void DesktopNativePlugin::ShowAd(DesktopAdKind kind, const std::vector<NativeArg>& args) {
    const std::string placement = ArgText(args, 0);
    const int start = static_cast<int>(ArgInt(args, 1, -1));
    const int finish = static_cast<int>(ArgInt(args, 2, -1));
    const bool video = kind == DesktopAdKind::Video;
    if (ad_ || (video && !settings_.videoReady)) {
        Log::Info("native", "{} \"{}\" refused: {}", video ? "video" : "interstitial", placement,
                  ad_ ? "another ad is showing" : "no video ready");
        // A refusal answers the finish id only. The start id hears nothing, and an ad already on
        // screen keeps its slot and its end time.
        Answer(finish, video ? "{\"Status\":false}" : "{}");
        return;
    }
    // Queued before the slot is filled, so the start answer precedes the finish answer even for an
    // ad of length 0.
    Answer(start, "{}");
    ad_ = DesktopAd{kind, placement, now_, video ? settings_.videoSeconds : settings_.interSeconds, finish};
}

void DesktopNativePlugin::FinishAd(bool reachedEnd) {
    if (!ad_) return;
    // Copied because emptying the slot destroys the ad, while its kind and finish id are still
    // needed.
    const DesktopAd ad = *ad_;
    ad_.reset();
    if (ad.kind == DesktopAdKind::Interstitial) {
        Answer(ad.finishId, "{}");
        return;
    }
    // A 3 s video closed after 1 s answers false; one that ran to its end answers true only while
    // videoCompletes is set.
    const bool watched = reachedEnd && settings_.videoCompletes;
    Answer(ad.finishId, watched ? "{\"Status\":true}" : "{\"Status\":false}");
}

double DesktopNativePlugin::AdRemaining() const {
    if (!ad_) return 0;
    // Changes only from poll to poll: shown at 10.0 for 3.0 s, with now_ at 11.2, leaves 1.8.
    return std::max(0.0, ad_->shownAt + ad_->length - now_);
}

void DesktopNativePlugin::CloseAd() {
    if (!ad_) return;
    // The same end test as in Poll, so a video closed when its time is already up counts as having
    // reached its end.
    FinishAd(now_ + 1e-6 >= ad_->shownAt + ad_->length);
}

// Prefers the world's clock, which SetWallClock can replace, so due times follow it; outside a
// world the system clock serves.
int64_t DesktopNativePlugin::WallMillis() const {
    if (World* w = World::Current()) return w->wallClock().UnixMillis();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void DesktopNativePlugin::Schedule(RecordedNotification n) {
    constexpr int64_t kDay = 86'400'000;
    const int64_t now = WallMillis();
    // Whole days already missed plus one, so the result is later than now: a time 2.5 days past
    // moves on by 3 days and falls due in half a day. A time equal to now moves on by one day.
    if (n.timeMillis <= now) n.timeMillis += ((now - n.timeMillis) / kDay + 1) * kDay;
    for (auto it = notifications_.begin(); it != notifications_.end(); ++it)
        if (it->title == n.title && it->message == n.message && it->repeatDaily == n.repeatDaily) {
            // The due time is not compared, so asking again with a new time replaces the old
            // entry. The loop must stop here, as erasing invalidates the iterator.
            notifications_.erase(it);
            break;
        }
    Log::Info("native", "notification at {} ms{}: {} - {}", n.timeMillis, n.repeatDaily ? " (daily)" : "", n.title,
              n.message);
    notifications_.push_back(std::move(n));
    SaveNotifications();
}

std::string DesktopNativePlugin::NotificationsFile() const {
    return folder_.empty() ? std::string() : (std::filesystem::path(folder_) / "notifications.json").string();
}

void DesktopNativePlugin::SaveNotifications() const {
    if (folder_.empty()) return;
    json::JsonValue list = json::JsonValue::MakeArray();
    for (const auto& n : notifications_) {
        json::JsonValue e = json::JsonValue::MakeObject();
        e.Set("title", n.title);
        e.Set("message", n.message);
        e.Set("time", n.timeMillis);
        e.Set("repeatDaily", n.repeatDaily);
        list.Append(std::move(e));
    }
    const std::string path = NotificationsFile();
    // The list goes to a temporary file first, so a failed write leaves the previous list in
    // place. The inner block closes the stream before the rename.
    const std::string tmp = path + ".tmp";
    std::error_code ec;
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << json::Write(list) << '\n';
        if (!out) {
            Log::Error("native", "the notification list could not be written to {}", tmp);
            return;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) Log::Error("native", "the notification list could not be written to {}: {}", path, ec.message());
}

void DesktopNativePlugin::UseDataFolder(const std::string& folder) {
    folder_ = folder;
    // The list in memory is dropped, not carried over to the new folder.
    notifications_.clear();
    if (folder_.empty()) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path settingsPath = fs::path(folder_) / "desktop_plugin.json";
    if (fs::exists(settingsPath, ec)) {
        std::ifstream in(settingsPath, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        json::ParseError err;
        auto s = json::Parse(text.str(), &err);
        if (!s || !s->IsObject()) {
            Log::Error("native", "{} is no JSON object ({}): the stand-in keeps its defaults", settingsPath.string(),
                       s ? "another value" : err.Describe());
        } else {
            // The current value is the fallback, so a key missing from the file changes nothing.
            // Negative lengths become 0, which ends an ad on the next poll.
            settings_.videoReady = (*s)["videoReady"].AsBool(settings_.videoReady);
            settings_.videoCompletes = (*s)["videoCompletes"].AsBool(settings_.videoCompletes);
            settings_.videoSeconds = std::max(0.0, (*s)["videoSeconds"].AsDouble(settings_.videoSeconds));
            settings_.interSeconds = std::max(0.0, (*s)["interSeconds"].AsDouble(settings_.interSeconds));
            const std::string purchase = (*s)["purchase"].AsString();
            // purchasesCancelled can stay as it was here, since an order reads it only when
            // purchases do not succeed.
            if (purchase == "succeed") settings_.purchasesSucceed = true;
            else if (purchase == "fail" || purchase == "cancel") {
                settings_.purchasesSucceed = false;
                settings_.purchasesCancelled = purchase == "cancel";
            } else if (!purchase.empty()) {
                Log::Error("native", "{}: \"purchase\" is \"{}\", not succeed, fail or cancel", settingsPath.string(),
                           purchase);
            }
        }
    }
    const fs::path listPath = NotificationsFile();
    if (!fs::exists(listPath, ec)) return;
    std::ifstream in(listPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    auto list = json::Parse(text.str());
    if (!list || !list->IsArray()) {
        Log::Error("native", "{} is no notification list: moved aside, the list starts empty", listPath.string());
        fs::rename(listPath, listPath.string() + ".bad", ec);
        return;
    }
    // Entries that are not objects are skipped, and due times are taken as stored.
    for (const auto& e : list->Items())
        if (e.IsObject())
            notifications_.push_back({e["title"].AsString(), e["message"].AsString(), e["time"].AsInt64(0),
                                      e["repeatDaily"].AsBool(false)});
}

std::string DesktopNativePlugin::MachineDeviceId() {
    std::ifstream in("/etc/machine-id");
    std::string hex;
    // Exactly 32 hex digits are required, since the cuts below rely on that length: 8, 4, 4, 4 and
    // the last 12. 0123456789abcdef0123456789abcdef becomes 01234567-89ab-cdef-0123-456789abcdef.
    if (!(in >> hex) || hex.size() != 32) return {};
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

std::string DesktopNativePlugin::MachineDeviceInfo() {
    json::JsonValue info = json::JsonValue::MakeObject();
    struct utsname u {};
    // If uname fails, "model" and "os" are left out of the reply; the other keys are still set.
    if (uname(&u) == 0) {
        info.Set("model", std::string(u.machine));
        info.Set("os", std::string(u.sysname) + " " + u.release);
    }
    info.Set("manufacturer", "desktop");
    const char* lang = std::getenv("LANG");
    info.Set("lang", lang ? lang : "");
    return json::Write(info);
}

}  // namespace engine
