#pragma once
// CloudMove: a cloud drifting left at each fixed physics step; once at x = -_width or less it jumps
// to x = 2 × _width (y and z kept). Owned by its object.
#include "engine/core/Component.h"

namespace Game {

class CloudMove : public engine::MonoBehaviour {
public:
    float speed = 1;
    float _width = 7.38f;

protected:
    void FixedUpdate() override;
};

}  // namespace Game
