#pragma once
// PlayHelpDialog: the level dialog's play hint "UI/PlayHelpDialog" (no backdrop): a pulsing finger on
// the level dialog's play button and a blocker whose window is that button, so only it answers.
// IsShow() is true while the hint is open (held by the world, cleared when it closes or goes). The
// level dialog opens it for a player who has neither played a battle from it nor finished the older
// combat help; the play button then sets the record's PlayHelp and closes it. Owned by the screen
// stack; main thread only.
#include "engine/ui/RectTransform.h"
#include "ui/widgets/HelpOverlay.h"
#include "ui/widgets/RaycastHole.h"

class PlayHelpDialog : public HelpOverlay<PlayHelpDialog> {
public:
    static constexpr const char* kTemplate = "UI/PlayHelpDialog";
    // The level dialog's play button, under the dialog.
    static constexpr const char* kPlayButton = "Bottom/Play";

    engine::Ref<RaycastHole> blocker;

    void OnUIShow(const QuibUI::ShowArgs& args) override;
};
