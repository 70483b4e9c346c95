#pragma once
// ParkingPlace: one place of the home board: ten parking places made from "UI/Place" and five combat
// places standing in the scene, which carry a weapon driver so that a plane there shoots. A place
// holds at most one content object as a child: a plane (tagged "Plane", with an AirPlane) or a gift
// box (tagged "Box"); inactive children count, destroyed ones vanish at once.
//
// Owned by its object, under the ParkingManager's object. Main thread only; any operation may be
// called from a tween, timer or pointer callback.
#include "battle/player/CombatPlaceLink.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace GameClient {
class BasePlayerData;
}
class AirPlane;
class IPlaceWeapon;

class ParkingPlace : public engine::MonoBehaviour, public Game::CombatPlaceLink {
public:
    static constexpr const char* kPlaneTag = "Plane";
    static constexpr const char* kBoxTag = "Box";

    // The weapon driver of a combat place: its Game::WeaponController (on a child, isMain on), or any
    // other component implementing IPlaceWeapon; none on parking places.
    engine::Ref<engine::MonoBehaviour> weaponController;
    bool Combat = false;
    int Id = 0;

    AirPlane* GetPlane() const;
    engine::GameObject* GetBox() const;
    bool IsEmpty() const;
    // Combat places only: the pad is drawn when `show`, otherwise exactly when HideTarmac is off.
    void ChangeShow(bool show);
    // The weapon level in effect: `playerData.Weaponlevel` without a driver, else the driver's answer.
    int ActionWeapon(const GameClient::BasePlayerData& playerData, int weaponLevel, bool run);
    void StopShoot();

    // The speed-x2 boost passed on by the weapon controller to the plane held here.
    void WeaponSpeedStart() override;
    void WeaponSpeedStop() override;

    engine::SpriteRenderer* pad() const { return _sprite.get(); }
    IPlaceWeapon* weapon() const;

    void Awake() override;

private:
    engine::GameObject* FirstTagged(const char* tag) const;
    engine::Ref<engine::SpriteRenderer> _sprite;
};
