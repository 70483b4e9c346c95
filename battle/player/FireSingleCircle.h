#pragma once
// FireSingleCircle: the ring pattern. Every volley spawns `fireCount` bullets at the pattern's
// position, bullet i rotated `angles` x i + 30 degrees, with `angles` = 360 / `fireCount` worked out
// when the component is created (after its data is set). A component on a plane's weapon child
// object, owned by it.
#include "battle/player/Weapon.h"

namespace Game {

class FireSingleCircle : public Weapon {
public:
    int32_t fireCount = 36;
    float angles = 10;

    void Awake() override;
    void Shoot() override;
};

}  // namespace Game
