#pragma once
// FireSingleLaser: the beam pattern. Shoot switches its beam (a Laser on a child object) on and
// gives it the pattern's Power and, as its damageRate, the pattern's ShootInterval; an extra beam,
// when present, gets the Power and is switched on (its damageRate stays as its data sets it). The
// fire loop calls Shoot once per interval, so the beam stays on and its values are refreshed.
// StopShoot switches both off. A component on a plane's weapon child object, owned by it.
#include "battle/player/Weapon.h"
#include "engine/core/Object.h"

namespace Game {

class Laser;

class FireSingleLaser : public Weapon {
public:
    engine::Ref<Laser> beam;
    engine::Ref<Laser> extraLaser;

    void Shoot() override;
    void StopShoot() override;

private:
    bool reportedNoBeam_ = false;
};

}  // namespace Game
