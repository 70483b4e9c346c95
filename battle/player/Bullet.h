#pragma once
// Bullet: a straight player bullet that may slide sideways into a lane (MoveBullet). It hits what
// touches it when the other collider's own object is tagged "Enemy". Owned by its GameObject; its
// forward motion comes from its template (a BulletMove component).
#include "battle/player/BaseBullet.h"
#include "engine/core/Routine.h"

namespace Game {

class Bullet : public BaseBullet {
public:
    // Every 0.02 s of game time the local x moves 15 % of the way to `targetPosX` (z set to 0) until
    // it is within 0.01. A second call replaces a running slide.
    void MoveBullet(float targetPosX);

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnDisable() override;

    static constexpr double kSlideStep = 0.02;
    static constexpr float kSlideFraction = 0.15f;
    static constexpr float kSlideDone = 0.01f;

private:
    engine::Routine Slide(float targetPosX);
    engine::RoutineHandle slide_;
};

}  // namespace Game
