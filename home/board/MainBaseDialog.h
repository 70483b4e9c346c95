#pragma once
// MainBaseDialog: the home HUD's screen, the page the screen module covers the stack with when the
// home scene starts; its template holds the HUD and the home screen controller. It keeps no state of
// its own and does nothing when shown. Owned by its screen instance.
#include "ui/framework/UIBehaviour.h"

class MainBaseDialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/MainBaseDialog";

    // Covers the current page with the HUD (nothing is destroyed, no arguments).
    static void Show();
    void OnUIShow(const QuibUI::ShowArgs& args) override;
};
