#pragma once
// ShapeBullet: an angled player bullet of the Shape patterns. It hits what touches it when the
// other collider's attached rigid body is tagged "Enemy" (no body, or another tag, is passed
// through). Owned by its GameObject; its motion comes from its template (a BulletMove component).
#include "battle/player/BaseBullet.h"

namespace Game {

class ShapeBullet : public BaseBullet {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override { HitAndReturn(other, true); }
};

}  // namespace Game
