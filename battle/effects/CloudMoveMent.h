#pragma once
// CloudMoveMent: a cloud layer of the battle scene. While the battle is in state Wait (before the
// first touch) it scrolls like BGMoveMent with its own speed and period; in every other state it
// slides down by speed × frame time. Once it is at y = -100 or below it deactivates its parent.
// Owned by its object.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Game {

class CloudMoveMent : public engine::MonoBehaviour {
public:
    static constexpr float kEndY = -100;

    float speed = 10;
    float tileSizeZ = 7.77f;
    engine::Vector3 startPos;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Game
