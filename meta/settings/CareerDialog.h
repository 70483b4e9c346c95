#pragma once
// CareerDialog: the career statistics "UI/CareerDialog": the highest unlocked plane and the coins
// earned in total (StatsInfo, which follows the coin balance while it is shown). Opened by Show over
// the dimmed backdrop; owned by the screen stack. Main thread only.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/client/ClientEvent.h"
#include "ui/framework/UIBehaviour.h"

namespace Meta {

// The statistics panel. It listens to the speed-x2 and coin events from its start to its end.
class StatsInfo : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> unlockedPlane;
    engine::Ref<engine::Text> levelTxt;
    engine::Ref<engine::Text> earningPerSecondTxt;
    engine::Ref<engine::Text> totalEarningTxt;

    void Start() override;
    void OnDestroy() override;
    void UpdateInfo();

private:
    void OnSpeedStart(const GameClient::ClientEvent&, GameClient::EventArgs) {}
    void OnSpeedStop(const GameClient::ClientEvent&, GameClient::EventArgs) {}
    void CoinChanged(const GameClient::ClientEvent&, GameClient::EventArgs);
    void ShowTotal();

    GameClient::EventListener speedStart_, speedStop_, coinChanged_;
    bool listening_ = false;
};

class CareerDialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/CareerDialog";

    engine::Ref<StatsInfo> statsInfo;

    static void Show();
    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnUIClose() override;
    void CloseClick();
};

}  // namespace Meta
