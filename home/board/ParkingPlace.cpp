/*
 * Finds what a place holds by searching its children on each call, so no content pointer is kept
 * that could go stale. Weapon orders go down to the driver through ActionWeapon and StopShoot. The
 * speed boost comes the other way and reaches whichever plane is a child at that moment.
 */
#include "home/board/ParkingPlace.h"

#include "battle/player/WeaponController.h"
#include "engine/core/Transform.h"
#include "home/board/AirPlane.h"
#include "home/board/IPlaceWeapon.h"
#include "data/tables/BasePlayerData.h"
#include "data/record/GameData.h"

void ParkingPlace::Awake() { _sprite = GetComponent<engine::SpriteRenderer>(); }

engine::GameObject* ParkingPlace::FirstTagged(const char* tag) const {
    for (engine::Transform* child : transform()->children()) {
        engine::GameObject* go = child->gameObject();
        // A destroyed child can still be in the list, so it is skipped; otherwise a place just
        // cleared would count as taken.
        if (go->IsAlive() && go->CompareTag(tag)) return go;
    }
    return nullptr;
}

AirPlane* ParkingPlace::GetPlane() const {
    engine::GameObject* go = FirstTagged(kPlaneTag);
    return go ? go->GetComponent<AirPlane>() : nullptr;
}

engine::GameObject* ParkingPlace::GetBox() const { return FirstTagged(kBoxTag); }

// Goes by tags alone: a child tagged "Plane" without an AirPlane makes GetPlane return null, yet
// the place still counts as taken.
bool ParkingPlace::IsEmpty() const { return !FirstTagged(kPlaneTag) && !FirstTagged(kBoxTag); }

void ParkingPlace::ChangeShow(bool show) {
    if (!Combat) return;
    engine::SpriteRenderer* sprite = _sprite.get();
    if (!sprite) return;
    GameData* data = GameData::Ins();
    // Without a player record the pad counts as hidden, so only `show` draws it.
    const bool hideTarmac = data ? data->HideTarmac : true;
    sprite->SetEnabled(show || !hideTarmac);
}

IPlaceWeapon* ParkingPlace::weapon() const { return dynamic_cast<IPlaceWeapon*>(weaponController.get()); }

int ParkingPlace::ActionWeapon(const GameClient::BasePlayerData& playerData, int weaponLevel, bool run) {
    if (auto* wc = dynamic_cast<Game::WeaponController*>(weaponController.get()))
        return wc->InitWeapon(playerData, weaponLevel, run);
    IPlaceWeapon* w = weapon();
    if (!w) return playerData.Weaponlevel;
    return w->InitWeapon(playerData, weaponLevel, run);
}

void ParkingPlace::StopShoot() {
    if (auto* wc = dynamic_cast<Game::WeaponController*>(weaponController.get())) {
        wc->StopShoot();
        return;
    }
    if (IPlaceWeapon* w = weapon()) w->StopShoot();
}

void ParkingPlace::WeaponSpeedStart() {
    if (AirPlane* plane = GetPlane()) plane->SpeedStart();
}

void ParkingPlace::WeaponSpeedStop() {
    if (AirPlane* plane = GetPlane()) plane->SpeedStop();
}
