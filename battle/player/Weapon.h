#pragma once
// Weapon: the base of the fire patterns. A pattern is a component on a child object of a shooting
// plane, standing for one weapon level of one weapon type; the plane's WeaponController only refers
// to it. InitWeapon derives the damage and the time between volleys from the plane's table row;
// Shoot fires one volley of bullets taken from the scene's BulletPool (spawned at the pattern's
// world position plus an offset, rotated about z) and gives each the pattern's Power.
//
// Shoot runs from the controller's fire loop (a routine); it may be called from any callback. A
// missing pool or bullet template is logged once per pattern and the volley is skipped.
#include <cstdint>

#include "battle/player/WeaponType.h"
#include "engine/core/GameObject.h"
#include "foundation/core/TemplateInstantiator.h"
#include "data/tables/BasePlayerData.h"

namespace Game {

class BaseBullet;

class Weapon : public engine::MonoBehaviour {
public:
    // The bullet template that the pattern spawns (the laser pattern holds its beam instead).
    VelUtility::ObjectTemplate baseBullet;
    WeaponType weaponType = WeaponType::Line;
    int32_t Level = 1;
    float ShootInterval = 0;

    // Power = the row's damage; ShootInterval = shootrate x 0.98^(Level - 1) above level 1 (single
    // precision), then / 1.5 during speed x2.
    void InitWeapon(const GameClient::BasePlayerData& playerData, bool isSpeedX2);
    // Fires one volley.
    virtual void Shoot() = 0;
    virtual void StopShoot() {}

    int64_t power() const { return Power; }

    static float IntervalFor(float shootrate, int level, bool isSpeedX2);

protected:
    int64_t Power = 0;

    // One bullet from the pool at the pattern's world position + `offset`, rotated `zDegrees` about
    // z, with this pattern's Power; null (logged once) when there is no pool or template.
    BaseBullet* SpawnBullet(engine::Vector3 offset, float zDegrees);

private:
    bool reportedMissing_ = false;
};

}  // namespace Game
