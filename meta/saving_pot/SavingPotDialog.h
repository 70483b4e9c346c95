#pragma once
// SavingPotDialog: the saving-pot dialog "UI/SavingPotDialog" (over the backdrop). It shows the pot's
// amount and fill, refreshed every second while open, and empties the pot: for 15 diamonds, for a
// video (doubled), or, from rank 2 with a full pot, for a video that doubles it and lowers the rank
// by one. A take-out flies 15 (30 when doubled) coins from the dialog to the coin counter while the
// dialog shrinks away and closes; the last coin to arrive pays the pot in (SavingPot::TakeOut).
//
// One take-out per opening: once one has started (or a video is awaited) the buttons and the back
// key do nothing more, so nothing is charged twice during the shrink. The flight belongs to the
// coins, not to the dialog, so it ends after the dialog is gone. Owned by the screen stack; main
// thread only.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBehaviour.h"

namespace Meta {

class SavingPotDialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/SavingPotDialog";
    static constexpr const char* kCoinTemplate = "CoinPrefab";
    static constexpr int RubyCost = 15;
    static constexpr float kShrink = 0.5f;
    static constexpr float kCoinFlight = 1.0f;

    engine::Ref<engine::Text> nowAmount;
    engine::Ref<engine::Text> costAmount;
    engine::Ref<engine::Image> progressImg;
    engine::Ref<engine::GameObject> double2Btn;

    static void Show();

    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnUIClose() override;
    void SetUI();
    void TakeOutByRuby();
    void TakeOutByAd();
    void TakeOutAndDemotion();
    // The close button and the back key: nothing while a take-out runs.
    void CloseClick();
    // The coin flight and the shrink; the pot pays in when the last coin arrives.
    void TakeOut(bool isDouble);

    bool busy() const { return _busy; }

private:
    void ByVideo(bool demote);
    engine::Routine Refresh();
    bool _busy = false;
    bool _open = false;
};

}  // namespace Meta
