/*
 * Offers the magnet switch to the home board through two links set on waking and cleared on
 * destruction; on and off is simply the active state of the magnet object.
 */
#include "battle/drops/MagnetController.h"

#include "battle/home_combat/HomeCombatLinks.h"

namespace Game {

void MagnetController::OnAwake() {
    HomeCombatLinks& l = HomeCombatLinks::Get();
    // The links look the instance up at each call instead of capturing this, so they never hold a
    // dangling pointer.
    l.enableMagnet = [] {
        if (MagnetController* m = MagnetController::Ins()) m->EnableManget();
    };
    l.disableMagnet = [] {
        if (MagnetController* m = MagnetController::Ins()) m->DisableManget();
    };
}

void MagnetController::OnDestroy() {
    // A duplicate that goes away must not clear the links of the living instance.
    if (MagnetController::Ins() && MagnetController::Ins() != this) return;
    HomeCombatLinks& l = HomeCombatLinks::Get();
    l.enableMagnet = nullptr;
    l.disableMagnet = nullptr;
}

void MagnetController::EnableManget() {
    if (engine::GameObject* m = magnet.get()) m->SetActive(true);
}

void MagnetController::DisableManget() {
    if (engine::GameObject* m = magnet.get()) m->SetActive(false);
}

bool MagnetController::isOn() const {
    const engine::GameObject* m = magnet.get();
    return m && m->activeInHierarchy();
}

}  // namespace Game
