/*
 * Lights beams instead of spawning bullets: Shoot may be repeated to refresh their values, and
 * StopShoot puts them out. Either beam may be absent, and the extra one works without the main
 * one.
 */
#include "battle/player/FireSingleLaser.h"

#include "battle/player/Laser.h"
#include "engine/core/Log.h"

namespace Game {

void FireSingleLaser::Shoot() {
    Laser* l = beam.get();
    if (!l) {
        // Logged once, because Shoot comes round again each interval and would fill the log.
        if (!reportedNoBeam_) engine::Log::Error("weapon", "\"{}\": the laser pattern has no beam", name());
        reportedNoBeam_ = true;
    } else {
        l->gameObject()->SetActive(true);
        l->Power = Power;
        l->damageRate = ShootInterval;
    }
    if (Laser* extra = extraLaser.get()) {
        extra->Power = Power;
        extra->gameObject()->SetActive(true);
    }
}

void FireSingleLaser::StopShoot() {
    if (Laser* l = beam.get()) l->gameObject()->SetActive(false);
    if (Laser* extra = extraLaser.get()) extra->gameObject()->SetActive(false);
}

}  // namespace Game
