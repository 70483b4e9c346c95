/*
 * Makes the platform layer's classes known by name in two separate places. Components go to the
 * engine's type registry with their base class, and ShowFloatNativeAds also with two fields.
 * Modules go to the client as factories.
 */
#include "platform/client/PlatformTypes.h"

#include "engine/core/TypeRegistry.h"
#include "platform/client/Client.h"
#include "platform/client/EventModule.h"
#include "platform/modules/AdsModule.h"
#include "platform/modules/AnalytcsModule.h"
#include "platform/modules/IAPModule.h"
#include "platform/modules/LoginModule.h"
#include "platform/modules/NotificationModule.h"
#include "platform/native/DesktopAdsView.h"
#include "platform/native/NativeBackPress.h"
#include "platform/native/NativeModule.h"

namespace {
// Registers a factory rather than an instance: every call of it makes a new T with its default
// constructor, owned by whoever receives the pointer.
template <class T>
void Module(const char* name) {
    GameClient::Client::RegisterModuleType(name, [] { return std::make_unique<T>(); });
}
}  // namespace

void RegisterPlatformTypes() {
    auto& reg = engine::TypeRegistry::Get();
    reg.Class<GameClient::Client>("Client").Base<engine::MonoBehaviour>();
    // The field names are plain strings, so renaming a member does not change the name it is
    // registered under.
    reg.Class<GameClient::ShowFloatNativeAds>("ShowFloatNativeAds")
        .Base<engine::MonoBehaviour>()
        .Field("waitTime", &GameClient::ShowFloatNativeAds::waitTime)
        .Field("type", &GameClient::ShowFloatNativeAds::type);
    reg.Class<GameClient::DesktopAdsView>("DesktopAdsView").Base<engine::MonoBehaviour>();
    reg.Class<GameClient::NativeBackPress>("NativeBackPress").Base<engine::MonoBehaviour>();
    // The string is the key to pass to Client::AddModule and must match it exactly.
    Module<GameClient::NativeModule>("NativeModule");
    Module<GameClient::EventModule>("EventModule");
    Module<GameClient::AdsModule>("AdsModule");
    Module<GameClient::AnalytcsModule>("AnalytcsModule");
    Module<GameClient::LoginModule>("LoginModule");
    Module<GameClient::IAPModule>("IAPModule");
    Module<GameClient::NotificationModule>("NotificationModule");
}
