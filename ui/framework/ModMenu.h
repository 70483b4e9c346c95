#pragma once
// ModMenu: the game's one screen module, the UIMod<ModMenu> stack on the UI root of each scene; every
// screen is opened onto it (UIMod<ModMenu>::Ins()->Overlay / Cover) and closed from it (Back).
// When created it makes sure the start-up object exists (instantiating `gameMaster` when no start-up
// component is alive), switches path tweens to 2D and, in scene "Main", covers the stack with the
// home HUD "UI/MainBaseDialog". At start it shows the version on `versionLabel`. It is the listener of
// the update manager: it re-checks for updates on resume (once a check passed more than three hours
// ago), lets found patches download, and restarts the game once a patch is in place.
//
// While it lives it is the world's toast (Vorlash::Utils::Links().toast = CommonTip::Show), so the
// folders below the screens can show one.
//
// The update manager is reached through UpdateService: the run's UpdateManager unless another
// service was installed (tests). The first module of a run in scene "Main" starts the update check
// (the start-up check); after that only a resume more than three hours after a passed check does.
// A found patch opens the patch screen "UI/PatchDialog", which shows the download's progress until
// the restart; a failed download closes it with a toast. Owned by its scene's UI root; main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/ui/Text.h"
#include "foundation/json/JObject.h"
#include "foundation/update/UpdateManager.h"
#include "ui/framework/UIMod.h"

namespace UI {

class PatchDialog;

// What the module asks of the update manager.
class UpdateService {
public:
    virtual ~UpdateService() = default;
    // Starts a check; the manager reports to `listener` through its listener operations.
    virtual void CheckUpdate(const std::string& url, QuibPlugin::Data::Json::JObjectPtr data,
                             QuibPlugin::Update::IUpdateListener& listener) = 0;
    virtual void GoToMainUpdate() = 0;
    virtual void GotoPatchUpdate() = 0;
    virtual int32_t PatchVersionCode() const = 0;
};

class ModMenu : public QuibUI::UIMod<ModMenu>, public QuibPlugin::Update::IUpdateListener {
public:
    static constexpr int64_t kRecheckSeconds = 10800;
    static constexpr const char* kHomeBaseScreen = "UI/MainBaseDialog";
    static constexpr const char* kPatchScreen = "UI/PatchDialog";

    // When the last update check passed (Unix seconds; 0: none this run, i.e. this world).
    static int64_t& passUpdateTime();
    int32_t hasPatch = 0;
    engine::Ref<engine::Text> versionLabel;
    std::shared_ptr<engine::Template> gameMaster;
    // The frame whose Escape release a back button has answered (one Back per press).
    int64_t escapeFrame = -1;

    // The current world's update service: the installed one, else the run's update manager.
    static void SetUpdateService(std::shared_ptr<UpdateService> service);
    static UpdateService* GetUpdateService();

    // Opens the screen template `templatePath` as a dialog over the current page of the scene's
    // module: how a folder opens a screen that a folder above it owns. No module, or a template not in
    // the resources, is a warning (the button does nothing) and false.
    static bool OpenDialog(std::string_view templatePath);

    void CheckUpdateIfNeed();
    // The check itself, with the game's identity as custom data.
    void CheckUpdateNow();
    // The patch screen while it is open (null otherwise).
    PatchDialog* patchDialog() const;
    void RestartIfUpdate();
    // "ver:" + the client's version + "." + the patch version code.
    std::string VersionText() const;

    // ---- The update manager's listener operations ----
    void OnPassUpdate() override;
    void OnFindMainUpdate(const std::string& info) override;
    void OnFindPatchUpdate(const std::string& info, float size) override;
    void OnPatchDownloadProgress(const std::string& patchName, float currentProgress, int currentPatch,
                                 int totalPatch) override;
    void OnPatchDownloadFail(const std::string& error) override;
    void OnPatchDownloadFinish() override;
    void OnVerifyStart() override;
    void OnVerifyFail() override;
    void OnVerifySuccess() override;
    void OnError(const std::string& error) override;

protected:
    void OnAwake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    engine::Ref<PatchDialog> patchDialog_;
};

// A second module type; nothing opens screens on it.
class ModTip : public QuibUI::UIMod<ModTip> {};

}  // namespace UI
