#include "engine/device/DesktopNativePlugin.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/json/Json.h"

namespace engine {

DesktopNativePlugin::DesktopNativePlugin(DesktopNativeSettings settings) : settings_(std::move(settings)) {}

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
    if (polling_) return;
    polling_ = true;
    // Answers queued while answering wait for the next poll.
    size_t n = pending_.size();
    for (size_t i = 0; i < n && !pending_.empty(); ++i) {
        Pending p = std::move(pending_.front());
        pending_.pop_front();
        if (p.due > now_ + 1e-6) {
            pending_.push_back(std::move(p));
            continue;
        }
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
        // reach the wrong callbacks, so they are dropped.
        pending_.clear();
        receiver_ = ArgReceiver(args, 0);
        return {};
    }
    if (name == "init") {
        Answer(static_cast<int>(ArgInt(args, 0)),
               "{\"Config\":" + settings_.config + ",\"LoginData\":" + settings_.loginData + "}");
        return {};
    }
    if (name == "isVideoAdsReady") return {settings_.videoReady};
    if (name == "showVideoAds" || name == "showInterAds") {
        int start = static_cast<int>(ArgInt(args, 1, none));
        int finish = static_cast<int>(ArgInt(args, 2, none));
        bool video = name == "showVideoAds";
        if (video && !settings_.videoReady) {
            Answer(finish, "{\"Status\":false}");
            return {};
        }
        Answer(start, "{}");
        bool watched = !video || settings_.videoCompletes;
        Answer(finish, watched ? "{\"Status\":true}" : "{\"Status\":false}", settings_.videoSeconds);
        return {};
    }
    if (name == "order" || name == "restore") {
        int id = static_cast<int>(ArgInt(args, 1, none));
        if (settings_.purchasesSucceed) {
            json::JsonValue info;
            if (auto parsed = json::Parse(ArgText(args, 0))) info = *parsed;
            json::JsonValue reply = json::JsonValue::MakeObject();
            reply.Set("Order", info);
            reply.Set("Result", "ok");
            Answer(id, json::Write(reply));
        } else {
            Answer(id, "declined");  // no JSON object: the purchase failed
        }
        return {};
    }
    if (name == "localNotification") {
        notifications_.push_back({ArgText(args, 0), ArgText(args, 1), ArgInt(args, 2, 0), ArgBool(args, 3)});
        Log::Info("native", "notification at {} ms{}: {} - {}", notifications_.back().timeMillis,
                  notifications_.back().repeatDaily ? " (daily)" : "", notifications_.back().title,
                  notifications_.back().message);
        return {};
    }
    if (name == "cleanNotification") {
        notifications_.clear();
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
    static const char* silent[] = {"initAds",       "showNativeAds",   "hideNativeAds",    "showFloatAds",
                                   "hideFloatAds",  "logout",          "openUserCenter",   "openWebView",
                                   "share",         "review",          "initLeaderboard",  "showLeaderboard",
                                   "reportLeaderboard", "vibrator"};
    for (const char* s : silent)
        if (name == s) return {};
    Log::Error("native", "the plug-in has no method \"{}\"", name);
    return {};
}

std::string DesktopNativePlugin::MachineDeviceId() {
    std::ifstream in("/etc/machine-id");
    std::string hex;
    if (!(in >> hex) || hex.size() != 32) return {};
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

std::string DesktopNativePlugin::MachineDeviceInfo() {
    json::JsonValue info = json::JsonValue::MakeObject();
    struct utsname u {};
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
