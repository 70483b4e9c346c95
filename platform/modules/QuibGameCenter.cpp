#include "platform/modules/QuibGameCenter.h"

namespace QuibPlugin {

using Data::Json::JObject;
using Data::Json::JObjectPtr;

std::string QuibGameCenter::BASE_URL = "https://gamecenter.invalid";
GameClient::MulticastDelegate<JObjectPtr> QuibGameCenter::OnConfigInited;
JObjectPtr QuibGameCenter::Config = std::make_shared<JObject>();
std::shared_ptr<QuibGameConfig> QuibGameCenter::AppConfig;
std::string QuibGameCenter::CurUid;

std::string QuibGameCenter::CheckUpdateURL() { return BASE_URL + "/api/update/check"; }

std::string QuibGameCenter::FeedBackURL() {
    std::string appId = AppConfig ? AppConfig->AppID() : std::string();
    std::string udid = AppConfig ? AppConfig->UDID() : std::string();
    return BASE_URL + "/feedback?appId=" + appId + "&udid=" + udid + "&uid=" + CurUid;
}

void QuibGameCenter::DeliverConfig(JObjectPtr config) {
    Config = config ? config : std::make_shared<JObject>();
    OnConfigInited.Invoke(config);
}

}  // namespace QuibPlugin
