/*
 * Answers the game centre's questions about this installation from the live client, its native
 * module and the update manager. Each of them may be absent, and the answer is then an empty text,
 * a zero or null.
 */
#include "platform/gamecenter/GameCenterConfig.h"

#include "foundation/update/UpdateManager.h"
#include "platform/client/Client.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

namespace {
NativeModule* Native() {
    Client* c = Client::Ins();
    return c ? c->Native : nullptr;
}
}  // namespace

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
    // The configuration is tested as well as the client, since either may be missing.
    const int32_t version = c && c->Config ? c->Config->VersionCode : 0;
    QuibPlugin::Update::UpdateManager* updates = QuibPlugin::Update::UpdateManager::Existing();
    // Without a manager the patch is -1, which the next line turns into 0 like any value below 1:
    // version code 12 then gives "12.0".
    const int32_t patch = updates ? updates->PatchVersionCode() : -1;
    return std::to_string(version) + "." + std::to_string(patch > 0 ? patch : 0);
}

QuibPlugin::Data::Json::JObjectPtr GameCenterConfig::DeviceInfo() const {
    NativeModule* n = Native();
    return n ? n->GetDeviceInfo() : nullptr;
}

}  // namespace GameClient
