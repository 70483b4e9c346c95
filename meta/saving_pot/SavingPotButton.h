#pragma once
// SavingPotButton: the pot button of the home HUD: the pot's amount (coin text with two decimals),
// the glow shown while the pot is full, and the automatic opening of the pot dialog once a pay-in
// has filled the pot: as soon as no plane is held and no dialog is open over the home screen
// (tested every second of game time), once per filling. One waiting routine at most, so a dialog
// closed by the player is not reopened by a second one. Lives on the HUD; follows SavingPot's
// events while both live. Main thread only.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Meta {

class SavingPotButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> btnEffect;
    engine::Ref<engine::Text> amountText;

    void SetAmount();
    bool waiting() const { return _waiting; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnFilled();
    engine::Routine OpenWhenFree();
    engine::Event<>::Id _changedId = 0;
    engine::Event<>::Id _filledId = 0;
    bool _waiting = false;
    engine::Tween _glow;
};

}  // namespace Meta
