#include "platform/gamecenter/GameCenterConfig.h"

#include "engine/core/World.h"
#include "platform/client/Client.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

namespace {
struct PatchHook {
    std::function<int32_t()> code;
};

NativeModule* Native() {
    Client* c = Client::Ins();
    return c ? c->Native : nullptr;
}
}  // namespace

std::function<int32_t()>& GameCenterConfig::PatchVersionCode() {
    return engine::World::Current()->Service<PatchHook>().code;
}

std::string GameCenterConfig::UDID() const {
    NativeModule* n = Native();
    return n ? n->GetDeviceID() : std::string();
}

std::string GameCenterConfig::PkgType() const {
    NativeModule* n = Native();
    return n ? n->GetPkgType() : std::string();
}

std::string GameCenterConfig::PkgVersion() const {
    Client* c = Client::Ins();
    const int32_t version = c && c->Config ? c->Config->VersionCode : 0;
    const auto& patch = PatchVersionCode();
    return std::to_string(version) + "." + std::to_string(patch ? patch() : 0);
}

QuibPlugin::Data::Json::JObjectPtr GameCenterConfig::DeviceInfo() const {
    NativeModule* n = Native();
    return n ? n->GetDeviceInfo() : nullptr;
}

}  // namespace GameClient
