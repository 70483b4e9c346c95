/*
 * Forwards toasts and the busy indicator to the functions installed in the current world's
 * PlatformScreens service. The service is fetched on every call, so a world must be current.
 */
#include "platform/client/PlatformScreens.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/localization/LocalizedUtil.h"

namespace GameClient {

PlatformScreens& PlatformScreens::Get() { return engine::World::Current()->Service<PlatformScreens>(); }

void PlatformScreens::Toast(const std::string& text) {
    PlatformScreens& s = Get();
    if (s.toast) s.toast(text);
    else engine::Log::Info("PlatformScreens", "toast: {}", text);
}

void PlatformScreens::ToastKey(std::string_view key) { Toast(LocalizedUtil::t(std::string(key))); }

void PlatformScreens::ShowBusy() {
    // Bound by reference to the installed function, so nothing is copied; an empty one is skipped.
    if (auto& f = Get().showBusy) f();
}

void PlatformScreens::HideBusy() {
    if (auto& f = Get().hideBusy) f();
}

}  // namespace GameClient
