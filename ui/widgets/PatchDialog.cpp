/*
 * Turns patch reports into texts and a fill bar. ShowFound starts a run at zero, ShowProgress
 * moves it forward and ShowFinished sets it to full. They share shown_, the largest share
 * displayed so far, which only ShowFound lowers.
 */
#include "ui/widgets/PatchDialog.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/LocalizedUtil.h"
#include "ui/framework/ModMenu.h"

namespace UI {

// File 2 of 3 at 0.4 gives (1 + 0.4) / 3, about 0.47. An empty set counts as complete, which also
// avoids dividing by zero.
float PatchDialog::Overall(float currentProgress, int currentPatch, int totalPatch) {
    if (totalPatch <= 0) return 1.0f;
    // NaN would pass through clamp unchanged, so a non-finite progress counts as 0.
    const float p = std::clamp(std::isfinite(currentProgress) ? currentProgress : 0.0f, 0.0f, 1.0f);
    const int done = std::clamp(currentPatch - 1, 0, totalPatch);
    return std::clamp((static_cast<float>(done) + p) / static_cast<float>(totalPatch), 0.0f, 1.0f);
}

void PatchDialog::ShowFound(const std::string& info, float size) {
    // ShowProgress never lowers the share, so a new run must be reset here.
    shown_ = 0;
    if (engine::Text* t = infoText.get())
        t->SetText(info.empty() ? LocalizedUtil::t(LString::Patch_Size, static_cast<int>(std::lround(size)))
                                : info + "\n" + LocalizedUtil::t(LString::Patch_Size, static_cast<int>(std::lround(size))));
    if (engine::Text* t = progressText.get()) t->SetText(LocalizedUtil::t(LString::Patch_Waiting));
    if (engine::Image* fill = progressFill.get()) fill->SetFillAmount(0);
}

void PatchDialog::ShowProgress(const std::string& patchName, float currentProgress, int currentPatch,
                               int totalPatch) {
    // Never backwards: a file's last report and the next file's first may arrive in one frame.
    shown_ = std::max(shown_, Overall(currentProgress, currentPatch, totalPatch));
    if (engine::Image* fill = progressFill.get()) fill->SetFillAmount(shown_);
    // The percentage is rounded down, so 0.999 reads 99% and 100% appears only once the share
    // reaches 1.
    if (engine::Text* t = progressText.get())
        t->SetText(std::to_string(currentPatch) + "/" + std::to_string(totalPatch) + "  " + patchName + "  " +
                   std::to_string(static_cast<int>(std::floor(shown_ * 100.0f))) + "%");
}

void PatchDialog::ShowFinished() {
    shown_ = 1;
    if (engine::Image* fill = progressFill.get()) fill->SetFillAmount(1);
    if (engine::Text* t = progressText.get()) t->SetText(LocalizedUtil::t(LString::Patch_Done));
}

// Back acts on the menu's top screen, so it is called only when this object is found in the last
// group of the top page; otherwise another screen would be closed. Without a menu, page or group
// the dialog is just hidden.
void PatchDialog::Close() {
    ModMenu* menu = ModMenu::Ins();
    QuibUI::UIPage* top = menu ? menu->TopPage() : nullptr;
    QuibUI::UIGroup* group = top ? top->LastGroup() : nullptr;
    if (group)
        for (const QuibUI::UIItem& item : group->Items())
            if (item.Instance.get() == gameObject()) {
                // Return at once: going back may change the item list being walked.
                menu->Back(true);
                return;
            }
    gameObject()->SetActive(false);
}

}  // namespace UI
