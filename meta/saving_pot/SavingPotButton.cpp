/*
 * Mirrors the saving pot on the home HUD and opens the pot's dialog after a filling. The pot's
 * changed event leads to SetAmount, which redraws the text and starts or stops the glow; its
 * filled event leads to OnFilled, which starts a polling routine. That routine reads the
 * DialogIsShow flag that SavingPotDialog sets, so it gives up once the dialog is already open.
 */
#include "meta/saving_pot/SavingPotButton.h"

#include "data/economy/Utils.h"
#include "data/record/GameData.h"
#include "data/saving_pot/SavingPot.h"
#include "home/board/HomeController.h"
#include "meta/saving_pot/SavingPotDialog.h"

namespace Meta {

void SavingPotButton::Start() {
    if (SavingPot* pot = SavingPot::Ins()) {
        _changedId = pot->changed.Subscribe([this] { SetAmount(); });
        _filledId = pot->filled.Subscribe([this] { OnFilled(); });
    }
    SetAmount();
}

void SavingPotButton::OnDestroy() {
    // Both handlers capture a bare this, so they have to leave the pot before the button is gone.
    if (SavingPot* pot = SavingPot::Ins()) {
        pot->changed.Unsubscribe(_changedId);
        pot->filled.Unsubscribe(_filledId);
    }
}

void SavingPotButton::SetAmount() {
    SavingPot* pot = SavingPot::Ins();
    if (engine::Text* t = amountText.get())
        Vorlash::Utils::FormatCoin(t, engine::Decimal(pot ? pot->NowAmount : 0), 2);
    const bool full = pot && pot->NowAmount > 0 && pot->IsFull();
    engine::GameObject* glow = btnEffect.get();
    if (!glow) return;
    glow->SetActive(full);
    // SetAmount runs on each change of the pot, so a pulse that is already running is left alone.
    if (full && !_glow.IsActive()) {
        // A pulse killed midway leaves the scale somewhere between 1 and 1.2, so the next one
        // starts from 1 again.
        glow->transform()->SetLocalScale({1, 1, 1});
        _glow = engine::Tween::Scale(glow->transform(), 1.2f, 0.6f)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetEase(engine::Ease::InOutSine)
                    .SetLink(glow);
    } else if (!full && _glow.IsActive()) {
        _glow.Kill();
    }
}

void SavingPotButton::OnFilled() {
    if (_waiting) return;
    _waiting = true;
    StartCoroutine(OpenWhenFree());
}

engine::Routine SavingPotButton::OpenWhenFree() {
    while (true) {
        SavingPot* pot = SavingPot::Ins();
        GameData* data = GameData::Ins();
        if (!pot || pot->DialogIsShow || (data && data->AlreadyShowSavingDialog)) break;
        if (HomeController::ScreenIsFree()) {
            // Set before the dialog opens, so a later filling that finds the flag still set ends
            // at the test above.
            if (data) data->AlreadyShowSavingDialog = true;
            SavingPotDialog::Show();
            break;
        }
        co_await engine::WaitForSeconds(1.0f);
    }
    // Reached by each way out of the loop; until then OnFilled ignores further fillings.
    _waiting = false;
}

}  // namespace Meta
