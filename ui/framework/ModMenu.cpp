/*
 * Runs the screen module's start-up and its update flow. Start or a later resume leads to
 * CheckUpdateNow, which hands the request to the update service, and the service answers through
 * the listener methods. hasPatch links those answers: 0 is no patch, 1 is a patch found, 2 is a
 * patch in place, and only 2 restarts the game. The service, the time of the last passed check and
 * the start-up flag belong to the world, whereas hasPatch and the patch screen reference belong to
 * this module.
 */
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
#include "foundation/localization/LString.h"
#include "foundation/localization/LocalizedUtil.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/PatchDialog.h"

namespace UI {

namespace {
// The update side of the screen module, kept for the run (the world) across scene loads.
struct UpdateState {
    // Null until a service is installed or GetUpdateService first needs one.
    std::shared_ptr<UpdateService> service;
    int64_t passUpdateTime = 0;
    bool startCheckDone = false;
};
UpdateState& Updates() { return engine::World::Current()->Service<UpdateState>(); }

// The run's update manager behind the module's service interface.
class ManagerUpdates : public UpdateService {
public:
    void CheckUpdate(const std::string& url, QuibPlugin::Data::Json::JObjectPtr data,
                     QuibPlugin::Update::IUpdateListener& listener) override {
        QuibPlugin::Update::UpdateManager::Ins()->CheckUpdate(url, std::move(data), &listener);
    }
    void GoToMainUpdate() override { QuibPlugin::Update::UpdateManager::Ins()->GoToMainUpdate(); }
    void GotoPatchUpdate() override { QuibPlugin::Update::UpdateManager::Ins()->GotoPatchUpdate(); }
    int32_t PatchVersionCode() const override {
        QuibPlugin::Update::UpdateManager* m = QuibPlugin::Update::UpdateManager::Existing();
        // -1 stands for no manager yet, so a client version of 1.2 would be shown as "ver:1.2.-1".
        return m ? m->PatchVersionCode() : -1;
    }
};
}  // namespace

int64_t& ModMenu::passUpdateTime() { return Updates().passUpdateTime; }
// Passing null drops the installed service, and the next GetUpdateService creates the
// manager-backed one.
void ModMenu::SetUpdateService(std::shared_ptr<UpdateService> service) { Updates().service = std::move(service); }
// The state keeps ownership. Fetch the pointer for each use, since SetUpdateService can replace
// the service behind it.
UpdateService* ModMenu::GetUpdateService() {
    UpdateState& u = Updates();
    if (!u.service) u.service = std::make_shared<ManagerUpdates>();
    return u.service.get();
}

void ModMenu::OnAwake() {
    if (!GameMaster::instance() && gameMaster) engine::Instantiate(*gameMaster);
    engine::PathTween::Set2DMode(true);
    if (engine::SceneManager::GetActiveScene().name() == "Main") Cover(std::vector<std::string>{kHomeBaseScreen});
    Vorlash::Utils::Links().toast = [](std::string_view text) { CommonTip::Show(text); };
}

void ModMenu::OnDestroy() {
    // A newer module may already be current and have set its own toast, so the link is cleared
    // only when no other module has taken over. The test reads Ins() before the base class tears
    // down.
    if (!Ins() || Ins() == this) Vorlash::Utils::Links().toast = nullptr;
    QuibUI::UIMod<ModMenu>::OnDestroy();
}

void ModMenu::Start() {
    if (engine::Text* label = versionLabel.get()) label->SetText(VersionText());
    // The start-up check: once a run, from the home scene (a restart after a patch is the same run).
    UpdateState& u = Updates();
    if (!u.startCheckDone && engine::SceneManager::GetActiveScene().name() == "Main") {
        // Set before the check, so the start-up check counts as done even when CheckUpdateNow
        // returns early for lack of an address.
        u.startCheckDone = true;
        CheckUpdateNow();
    }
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
    int32_t patch = GetUpdateService()->PatchVersionCode();
    return "ver:" + version + "." + std::to_string(patch);
}

void ModMenu::OnApplicationPause(bool paused) {
    // Zero means no check has passed yet. Without this test the elapsed time would be counted from
    // 0 and would exceed the limit on every resume.
    if (!paused && passUpdateTime() != 0) CheckUpdateIfNeed();
}

void ModMenu::CheckUpdateIfNeed() {
    // The limit itself still counts as recent: after a pass at 1000, a resume at 11800 (10800
    // seconds later) does nothing and one at 11801 checks again.
    if (UI::TimeUtil::Timestamp() - passUpdateTime() <= kRecheckSeconds) return;
    CheckUpdateNow();
}

void ModMenu::CheckUpdateNow() {
    if (QuibPlugin::QuibGameCenter::BASE_URL.empty()) {
        engine::Log::Info("ui", "no game-centre address is set: no update check");
        return;
    }
    auto data = std::make_shared<QuibPlugin::Data::Json::JObject>();
    data->Add("appId", std::string(GameClient::Defines::QUIB_GAME_CENTER_APPID));
    GameClient::Client* client = GameClient::Client::Ins();
    GameClient::NativeModule* native = client ? client->Native : nullptr;
    // Without a client or native module the keys are still sent, with empty strings as values.
    data->Add("pkgType", native ? native->GetPkgType() : std::string());
    data->Add("udid", native ? native->GetDeviceID() : std::string());
    GetUpdateService()->CheckUpdate(QuibPlugin::QuibGameCenter::CheckUpdateURL(), data, *this);
}

void ModMenu::RestartIfUpdate() {
    if (hasPatch != 2) return;
    if (GameClient::Client* client = GameClient::Client::Ins()) client->RestartGame();
    else engine::Log::Error("ui", "a patch is in place but there is no client to restart the game");
    // Cleared whether or not a client was there, so one patch leads to at most one restart
    // request.
    hasPatch = 0;
}

void ModMenu::OnPassUpdate() {
    passUpdateTime() = UI::TimeUtil::Timestamp();
    // A pass that follows a found patch means the patch is in place: 1 becomes 2, and
    // RestartIfUpdate acts on it and resets it to 0. With no patch found the value stays 0 and
    // only the time is recorded.
    if (hasPatch == 1) hasPatch = 2;
    RestartIfUpdate();
}

void ModMenu::OnFindMainUpdate(const std::string&) { GetUpdateService()->GoToMainUpdate(); }

PatchDialog* ModMenu::patchDialog() const { return patchDialog_.get(); }

void ModMenu::OnFindPatchUpdate(const std::string& info, float size) {
    engine::Log::Info("ui", "Find patch: {0}, {1}", info, size);
    hasPatch = 1;
    // A patch screen that is still open is reused, so a second find does not stack another. If the
    // template is missing, the download goes ahead without a screen.
    if (!patchDialog_.get() && engine::Resources::Exists<engine::Template>(kPatchScreen)) {
        QuibUI::UIGroupPtr group = Overlay(std::vector<std::string>{kPatchScreen});
        if (group)
            for (const QuibUI::UIItem& item : group->Items())
                if (engine::GameObject* go = item.Instance.get())
                    if (PatchDialog* d = go->GetComponent<PatchDialog>()) patchDialog_ = d;
    }
    if (PatchDialog* d = patchDialog_.get()) d->ShowFound(info, size);
    GetUpdateService()->GotoPatchUpdate();
}

void ModMenu::OnPatchDownloadProgress(const std::string& patchName, float currentProgress, int currentPatch,
                                      int totalPatch) {
    engine::Log::Debug("ui", "Updating...");
    if (PatchDialog* d = patchDialog_.get()) d->ShowProgress(patchName, currentProgress, currentPatch, totalPatch);
}

void ModMenu::OnPatchDownloadFail(const std::string& error) {
    engine::Log::Warning("ui", "patch download failed: {}", error);
    // Back to 0, so that a later passed check is not taken for this patch being in place.
    hasPatch = 0;
    if (PatchDialog* d = patchDialog_.get()) {
        // Forgotten before Close, so patchDialog() already reads null while the screen closes.
        patchDialog_ = nullptr;
        d->Close();
    }
    CommonTip::Show(LocalizedUtil::t(LString::Patch_Failed));
}

void ModMenu::OnPatchDownloadFinish() {
    engine::Log::Info("ui", "Update Finished");
    // Only the screen changes here; hasPatch stays 1 and the restart waits for OnPassUpdate.
    if (PatchDialog* d = patchDialog_.get()) d->ShowFinished();
}

void ModMenu::OnVerifyStart() {}
void ModMenu::OnVerifyFail() {}
void ModMenu::OnVerifySuccess() {}
// A failed check is the network's or the service's state, not a fault of the game: a warning.
void ModMenu::OnError(const std::string& error) { engine::Log::Warning("ui", "热更新出错: {}", error); }

}  // namespace UI
