#pragma once
// Bullet: a straight player bullet that may slide sideways into a lane (MoveBullet). It hits what
// touches it when the other collider's own object is tagged "Enemy". Owned by its GameObject; its
// forward motion comes from its template (a BulletMove component). The slide steps with the
// routines' wait rule (GameTimeSteps) and ends when the bullet is despawned.
#include "battle/player/BaseBullet.h"
#include "battle/player/GameTimeSteps.h"

namespace Game {

class Bullet : public BaseBullet {
public:
    // Every 0.02 s of game time the local x moves 15 % of the way to `targetPosX` (z set to 0) until
    // it is within 0.01. A second call replaces a running slide.
    void MoveBullet(float targetPosX);

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void Update() override;
    void OnDisable() override { slide_.Stop(); }
    bool sliding() const { return slide_.running(); }

    static constexpr double kSlideStep = 0.02;
    static constexpr float kSlideFraction = 0.15f;
    static constexpr float kSlideDone = 0.01f;

private:
    GameTimeSteps slide_;
    float targetPosX_ = 0;
};

}  // namespace Game
