#pragma once
// PatchDialog: the patch screen ("UI/PatchDialog"), opened by the screen module when a patch set is
// found. It shows the patch notice and size, then the download's progress as the update manager
// reports it (the file being fetched, its position in the set, the whole set's share on the bar),
// then that the patch is in place until the game restarts. A failed download closes it.
// Owned by the screen stack; main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI {

class PatchDialog : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> infoText;      // the notice and size
    engine::Ref<engine::Text> progressText;  // "2/3  UI_!_AlphaBG  40%"
    engine::Ref<engine::Image> progressFill; // a filled image, the whole set's share

    void ShowFound(const std::string& info, float size);
    void ShowProgress(const std::string& patchName, float currentProgress, int currentPatch, int totalPatch);
    void ShowFinished();
    // Back off the stack when it is the top screen, else hidden.
    void Close();

    // The share of the whole set done when file `currentPatch` of `totalPatch` is at `currentProgress`.
    static float Overall(float currentProgress, int currentPatch, int totalPatch);
    float shown() const { return shown_; }

private:
    float shown_ = 0;
};

}  // namespace UI
