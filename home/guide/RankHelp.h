#pragma once
// RankHelp: the rank hint "UI/RankHelp" (no backdrop of the stack's own): a pulsing finger at the
// HUD's rank bar and its text; a tap or the back key closes it. IsShow() is true while it is open.
// Nothing in the game opens it. Owned by the screen stack; main thread only.
#include "ui/widgets/HelpOverlay.h"

class RankHelp : public HelpOverlay<RankHelp> {
public:
    static constexpr const char* kTemplate = "UI/RankHelp";
};
