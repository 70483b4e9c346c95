#pragma once
// FireTrace: the homing patterns. Every volley spawns `fireLine` bullets at the pattern's position,
// bullet i rotated `bulletZRotate[i]` degrees about z, and starts each one homing
// (TraceBullet::StartTracePlane). The five classes below fix the values when built. Components on
// a plane's weapon child objects, owned by them.
#include <vector>

#include "battle/player/Weapon.h"

namespace Game {

class FireTrace : public Weapon {
public:
    int32_t fireLine = 1;
    std::vector<float> bulletZRotate;

    void Shoot() override;

protected:
    FireTrace(int32_t count, std::vector<float> rotations) : fireLine(count), bulletZRotate(std::move(rotations)) {}
};

class FireSingleTrace : public FireTrace {
public:
    FireSingleTrace() : FireTrace(1, {0}) {}
};
class FireTwoTrace : public FireTrace {
public:
    FireTwoTrace() : FireTrace(2, {-25, 25}) {}
};
class FireThreeTrace : public FireTrace {
public:
    FireThreeTrace() : FireTrace(3, {-50, 0, 50}) {}
};
class FireFourTrace : public FireTrace {
public:
    FireFourTrace() : FireTrace(4, {-75, -25, 25, 75}) {}
};
class FireFiveTrace : public FireTrace {
public:
    FireFiveTrace() : FireTrace(5, {-90, -50, 0, 50, 90}) {}
};

}  // namespace Game
