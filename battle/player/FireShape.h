#pragma once
// FireShape: the fanned patterns. Every volley spawns `fireLine` bullets, bullet i at the pattern's
// position + `bulletpos[i]` rotated `bulletZRotate[i]` degrees about z; they fly straight from
// there. The five classes below fix the values when built. Components on a plane's weapon child
// objects, owned by them.
#include <vector>

#include "battle/player/Weapon.h"
#include "engine/math/Math.h"

namespace Game {

class FireShape : public Weapon {
public:
    int32_t fireLine = 1;
    std::vector<float> bulletZRotate;
    std::vector<engine::Vector3> bulletpos;

    void Shoot() override;

protected:
    FireShape(int32_t count, std::vector<float> rotations, std::vector<engine::Vector3> offsets)
        : fireLine(count), bulletZRotate(std::move(rotations)), bulletpos(std::move(offsets)) {}
};

class FireSingleShape : public FireShape {
public:
    FireSingleShape() : FireShape(1, {0}, {{0, 0, 0}}) {}
};
class FireTwoShape : public FireShape {
public:
    FireTwoShape() : FireShape(2, {2.5f, -2.5f}, {{-0.216f, 0.4f, 0}, {0.216f, 0.4f, 0}}) {}
};
class FireThreeShape : public FireShape {
public:
    FireThreeShape() : FireShape(3, {5, 0, -5}, {{-0.216f, 0.4f, 0}, {0, 0.4f, 0}, {0.216f, 0.4f, 0}}) {}
};
class FireFourShape : public FireShape {
public:
    FireFourShape()
        : FireShape(4, {7.5f, 2.5f, -2.5f, -7.5f},
                    {{-0.51f, 0.05f, 0}, {-0.216f, 0.4f, 0}, {0.216f, 0.4f, 0}, {0.51f, 0.05f, 0}}) {}
};
class FireFiveShape : public FireShape {
public:
    FireFiveShape()
        : FireShape(5, {10, 5, 0, -5, -10},
                    {{-0.51f, 0.05f, 0}, {-0.216f, 0.4f, 0}, {0, 0.4f, 0}, {0.216f, 0.4f, 0}, {0.51f, 0.05f, 0}}) {}
};

}  // namespace Game
