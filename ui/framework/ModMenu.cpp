#include "ui/framework/ModMenu.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/tween/PathTween.h"
#include "foundation/core/TimeUtil.h"
#include "data/economy/Utils.h"
#include "data/record/Defines.h"
#include "data/record/GameMaster.h"
#include "platform/client/Client.h"
#include "platform/modules/QuibGameCenter.h"
#include "platform/native/NativeModule.h"
#include "ui/widgets/CommonTip.h"

namespace UI {

namespace {
// The update side of the screen module, kept for the run (the world) across scene loads.
struct UpdateState {
    std::shared_ptr<UpdateService> service;
    int64_t passUpdateTime = 0;
};
UpdateState& Updates() { return engine::World::Current()->Service<UpdateState>(); }
}  // namespace

int64_t& ModMenu::passUpdateTime() { return Updates().passUpdateTime; }
void ModMenu::SetUpdateService(std::shared_ptr<UpdateService> service) { Updates().service = std::move(service); }
UpdateService* ModMenu::GetUpdateService() { return Updates().service.get(); }

void ModMenu::OnAwake() {
    if (!GameMaster::instance() && gameMaster) engine::Instantiate(*gameMaster);
    engine::PathTween::Set2DMode(true);
    if (engine::SceneManager::GetActiveScene().name() == "Main") Cover(std::vector<std::string>{kHomeBaseScreen});
    Vorlash::Utils::Links().toast = [](std::string_view text) { CommonTip::Show(text); };
}

void ModMenu::OnDestroy() {
    if (!Ins() || Ins() == this) Vorlash::Utils::Links().toast = nullptr;
    QuibUI::UIMod<ModMenu>::OnDestroy();
}

void ModMenu::Start() {
    if (engine::Text* label = versionLabel.get()) label->SetText(VersionText());
}

bool ModMenu::OpenDialog(std::string_view templatePath) {
    ModMenu* menu = Ins();
    if (!menu) {
        engine::Log::Warning("ui", "no screen module to open \"{}\"", templatePath);
        return false;
    }
    if (!engine::Resources::Exists<engine::Template>(templatePath)) {
        engine::Log::Warning("ui", "screen \"{}\" is not in the resources: nothing opened", templatePath);
        return false;
    }
    return menu->Overlay(std::vector<std::string>{std::string(templatePath)}) != nullptr;
}

std::string ModMenu::VersionText() const {
    GameClient::Client* client = GameClient::Client::Ins();
    std::string version = client && client->Config ? client->Config->Version : std::string();
    int32_t patch = GetUpdateService() ? GetUpdateService()->PatchVersionCode() : 0;
    return "ver:" + version + "." + std::to_string(patch);
}

void ModMenu::OnApplicationPause(bool paused) {
    if (!paused && passUpdateTime() != 0) CheckUpdateIfNeed();
}

void ModMenu::CheckUpdateIfNeed() {
    if (UI::TimeUtil::Timestamp() - passUpdateTime() <= kRecheckSeconds) return;
    if (!GetUpdateService()) {
        engine::Log::Warning("ui", "no update manager to check for updates");
        return;
    }
    auto data = std::make_shared<QuibPlugin::Data::Json::JObject>();
    data->Add("appId", std::string(GameClient::Defines::QUIB_GAME_CENTER_APPID));
    GameClient::Client* client = GameClient::Client::Ins();
    GameClient::NativeModule* native = client ? client->Native : nullptr;
    data->Add("pkgType", native ? native->GetPkgType() : std::string());
    data->Add("udid", native ? native->GetDeviceID() : std::string());
    GetUpdateService()->CheckUpdate(QuibPlugin::QuibGameCenter::CheckUpdateURL(), data, *this);
}

void ModMenu::RestartIfUpdate() {
    if (hasPatch != 2) return;
    if (GameClient::Client* client = GameClient::Client::Ins()) client->RestartGame();
    else engine::Log::Error("ui", "a patch is in place but there is no client to restart the game");
    hasPatch = 0;
}

void ModMenu::OnPassUpdate() {
    passUpdateTime() = UI::TimeUtil::Timestamp();
    if (hasPatch == 1) hasPatch = 2;
    RestartIfUpdate();
}

void ModMenu::OnFindMainUpdate(const std::string&) {
    if (GetUpdateService()) GetUpdateService()->GoToMainUpdate();
}

void ModMenu::OnFindPatchUpdate(const std::string& info, int64_t size) {
    engine::Log::Info("ui", "Find patch: {0}, {1}", info, size);
    hasPatch = 1;
    if (GetUpdateService()) GetUpdateService()->GotoPatchUpdate();
}

void ModMenu::OnPatchDownloadProgress(const std::string&, float, int, int) { engine::Log::Info("ui", "Updating..."); }
void ModMenu::OnPatchDownloadFail(const std::string&) {}
void ModMenu::OnPatchDownloadFinish() { engine::Log::Info("ui", "Update Finished"); }
void ModMenu::OnVerifyStart() {}
void ModMenu::OnVerifyFail() {}
void ModMenu::OnVerifySuccess() {}
void ModMenu::OnError(const std::string& error) { engine::Log::Error("ui", "热更新出错: {}", error); }

}  // namespace UI
