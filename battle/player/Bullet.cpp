#include "battle/player/Bullet.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Game {

void Bullet::MoveBullet(float targetPosX) {
    if (slide_.running()) StopCoroutine(slide_);
    slide_ = StartCoroutine(Slide(targetPosX));
}

engine::Routine Bullet::Slide(float targetPosX) {
    for (;;) {
        co_await engine::WaitForSeconds(kSlideStep);
        engine::Vector3 p = transform()->localPosition();
        if (std::fabs(p.x - targetPosX) <= kSlideDone) co_return;
        transform()->SetLocalPosition({engine::Mathf::Lerp(p.x, targetPosX, kSlideFraction), p.y, 0});
    }
}

void Bullet::OnTriggerEnter2D(engine::Collider2D* other) { HitAndReturn(other, false); }

void Bullet::OnDisable() { slide_ = {}; }

}  // namespace Game
