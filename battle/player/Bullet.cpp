/*
 * Slides a bullet sideways to a target x in timed steps and passes its trigger contacts to the
 * base class.
 */
#include "battle/player/Bullet.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Game {

void Bullet::MoveBullet(float targetPosX) {
    targetPosX_ = targetPosX;
    slide_.Start(kSlideStep);
}

void Bullet::Update() {
    if (!slide_.Due()) return;
    engine::Vector3 p = transform()->localPosition();
    // Each step covers only a fraction of the gap, so a tolerance ends the slide.
    if (std::fabs(p.x - targetPosX_) <= kSlideDone) {
        slide_.Stop();
        return;
    }
    transform()->SetLocalPosition({engine::Mathf::Lerp(p.x, targetPosX_, kSlideFraction), p.y, 0});
}

void Bullet::OnTriggerEnter2D(engine::Collider2D* other) { HitAndReturn(other, false); }

}  // namespace Game
