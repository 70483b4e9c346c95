#pragma once
// BGMoveMent: one endlessly scrolling background strip. Its position is its start position moved
// down by (game time since start × speed) modulo tileSizeZ, so the strip slides down and jumps back
// every tileSizeZ units; the strip's content repeats with that period, which hides the jump. A speed
// change moves it at once to where the new speed puts it at the current time. It stops where it is
// while a battle session is in state Over. Owned by its object.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Game {

class BGMoveMent : public engine::MonoBehaviour {
public:
    float speed = 3;        // units per second
    float tileSizeZ = 10.2f;  // scroll period in units
    engine::Vector3 startPos;

    // The downward offset at game time `time`.
    float OffsetAt(double time) const;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Game
