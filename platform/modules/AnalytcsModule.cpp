/*
 * Feeds two receivers from the client's events: the account goes to both QuibGameCenter and the
 * analytics SDK, while sessions and named events go to the SDK alone. The SDK is fetched through
 * AnalyticsSdk::Ins on each call, so one installed later is picked up.
 */
#include "platform/modules/AnalytcsModule.h"


#include "platform/client/Client.h"
#include "platform/gamecenter/GameCenterConfig.h"
#include "platform/modules/AnalyticsSdk.h"
#include "platform/modules/QuibGameCenter.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

namespace {
NativeModule* Native() {
    Client* c = Client::Ins();
    return c ? c->Native : nullptr;
}
}  // namespace

void AnalytcsModule::Init(InitCallback cb) {
    QuibPlugin::QuibGameCenter::Init(std::make_shared<GameCenterConfig>());
    OnStart();
    if (NativeModule* native = Native()) SetAccount(native->GetDeviceID(), "none");
    if (cb) cb();
}

void AnalytcsModule::OnStart() {
    NativeModule* native = Native();
    // Without a native module there is no application id or channel, so no session is started.
    if (!native) return;
    const std::string appId = native->GetZemAppID();
    const std::string channel = native->GetChannelName();
    AnalyticsSdk::Ins().StartSession(appId, channel);
}

void AnalytcsModule::OnEnd() { AnalyticsSdk::Ins().EndSession(); }

void AnalytcsModule::SetAccount(const std::string& id, const std::string& name) {
    QuibPlugin::QuibGameCenter::SetAccount(id, name);
    AnalyticsSdk::Ins().SetAccount(id, name);
}

void AnalytcsModule::Event(const std::string& id, const std::string& /*label*/, const StatParams* param) {
    // Null is passed on as null, not as an empty list, so the SDK can tell the two apart.
    if (!param) {
        AnalyticsSdk::Ins().Event(id, nullptr);
        return;
    }
    AnalyticsValues values;
    values.reserve(param->size());
    for (const auto& [key, value] : *param) {
        AnalyticsValue v = std::visit(
            [](const auto& x) -> AnalyticsValue {
                using T = std::decay_t<decltype(x)>;
                // Narrows the six sender types to the SDK's three. Bool is tested before the
                // integral case because it is an integral type itself: true would otherwise be
                // sent as 1, not "True". An int32_t 7 becomes an int64_t 7 and a float 1.5 a
                // double 1.5.
                if constexpr (std::is_same_v<T, std::string>) return x;
                else if constexpr (std::is_same_v<T, bool>) return std::string(x ? "True" : "False");
                else if constexpr (std::is_integral_v<T>) return static_cast<int64_t>(x);
                else return static_cast<double>(x);
            },
            value);
        values.emplace_back(key, std::move(v));
    }
    AnalyticsSdk::Ins().Event(id, &values);
}

}  // namespace GameClient
