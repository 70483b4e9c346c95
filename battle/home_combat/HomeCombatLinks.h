#pragma once
// HomeCombatLinks: what the home screen's mini battle asks of home features that live elsewhere
// (the earnings rate, the home drop roll, the magnet, the HUD's coin counter and pot button). Each
// owner fills its entry when it starts and clears it when destroyed; an empty entry means the owner
// is absent: rate 1, no drop, no magnet. One per world (a world service); main
// thread only; an entry may be called from a contact or tween callback.
#include <functional>

namespace engine {
class Transform;
}

namespace Game {

class Enemy;

struct HomeCombatLinks {
    // EarningsController.SpeedRate: the coin multiplier of a home kill.
    std::function<float()> speedRate;
    // DropManager.JustDropInMain(enemy): the weapon-up roll at a home kill.
    std::function<void(Enemy&)> justDropInMain;
    // MagnetController.EnableManget / DisableManget.
    std::function<void()> enableMagnet;
    std::function<void()> disableMagnet;
    // Where the coins of a kill and of a wall hit fly (the HUD's coin counter and pot button, set by
    // the home screen controller); empty or null: no flight.
    std::function<engine::Transform*()> coinTarget;
    std::function<engine::Transform*()> savingPotTarget;
    // ParkingManager.NowHaveCombat: a plane stands on a combat place (set by the board); empty: no
    // board, so no enemies come.
    std::function<bool()> boardHasCombat;

    static HomeCombatLinks& Get();
    float SpeedRate() const { return speedRate ? speedRate() : 1.0f; }
    bool BoardHasCombat() const { return boardHasCombat && boardHasCombat(); }
};

}  // namespace Game
