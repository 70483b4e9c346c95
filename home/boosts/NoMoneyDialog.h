#pragma once
// NoMoneyDialog: offered when the player cannot afford the next plane once exploring is open: 300
// seconds' worth of offline income for a rewarded video (flown in from the world origin), or a
// shortcut into a battle. The video pays once per opening.
//
// Opened by Show (the backdrop "UI/AlphaBG" and "UI/NoMoneyDialog"), owned by the screen stack, pooled
// when closed. Main thread only.
#include "ui/framework/UIBehaviour.h"

class NoMoneyDialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/NoMoneyDialog";
    static constexpr int64_t kRewardSeconds = 300;

    static void Show();

    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnUIClose() override;
    void OnFreeGetClick();
    void GoClick();

private:
    void Reward();
    bool _open = false;
    bool _paid = false;
};
