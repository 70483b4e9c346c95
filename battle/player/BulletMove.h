#pragma once
// BulletMove: the forward motion of a straight or angled bullet template: every frame it translates
// its object by `speed` x the frame's game time along the object's own axes, so a bullet spawned
// rotated flies along its rotated up axis. Owned by its GameObject; no state besides the speed.
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace Game {

class BulletMove : public engine::MonoBehaviour {
public:
    engine::Vector3 speed{0, 10, 0};

    void Update() override;
};

}  // namespace Game
