#pragma once
// KestoAdDialog: the screen "UI/KestoAdDialog" of one ad of the publisher's ad feed: its picture, the
// QR code of its address, a marker for an app to install or a page to view, and a button that claims
// the ad's reward once. The back button stays hidden for the first kBackDelay seconds (real time).
// A click on the picture opens the ad's address in the desktop's browser (web addresses only).
// Closing it asks the feed for the next ad. Owned by the screen stack. Main thread only.
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIBehaviour.h"

namespace GameClient {
class KestoAdInfo;
}

namespace UI {

class KestoAdDialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* ITEM_NAME = "UI/KestoAdDialog";
    static constexpr const char* kBackdrop = "UI/AlphaBGBlock";
    static constexpr double kBackDelay = 3.0;
    using RewardCallback = std::function<void(bool)>;

    engine::Ref<engine::Image> img;
    engine::Ref<engine::Image> QRCode;
    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<engine::GameObject> goInstall;
    engine::Ref<engine::GameObject> goView;

    // Opens the dialog for the ads module's current ad; nothing without one.
    static bool Show(RewardCallback onReward);
    void OnUIShowArgs(RewardCallback onReward);
    void GetReward();
    void OnCloseClick();
    void OpenAdClick();
    void OnUIClose() override;

    const std::shared_ptr<GameClient::KestoAdInfo>& Info() const { return info; }

private:
    engine::Routine ShowBackBtn();
    void ShowPictures();

    std::shared_ptr<GameClient::KestoAdInfo> info;
    RewardCallback onReward;
};

}  // namespace UI
