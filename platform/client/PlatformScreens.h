#pragma once
// PlatformScreens: the few screens the platform layer shows (a toast, the busy indicator), which the
// UI layer above provides. The composition root installs the functions in the world; without them
// the text is logged and the busy indicator is skipped. Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "foundation/json/JObject.h"

namespace GameClient {

struct PlatformScreens {
    std::function<void(const std::string& text)> toast;
    std::function<void()> showBusy;
    std::function<void()> hideBusy;
    // Opens the ad-feed dialog for the ads module's current ad with its reward callback; false when
    // it could not be opened.
    std::function<bool(std::function<void(bool)> onReward)> showKestoAd;
    // Opens the user centre's account dialog for the application id; its callback receives the login
    // result or null. False when it could not be opened.
    std::function<bool(const std::string& appId, std::function<void(QuibPlugin::Data::Json::JObjectPtr)> onLogin)>
        showAccountDialog;

    static PlatformScreens& Get();
    static void Toast(const std::string& text);
    // The localized text of `key`, as a toast.
    static void ToastKey(std::string_view key);
    static void ShowBusy();
    static void HideBusy();
};

}  // namespace GameClient
