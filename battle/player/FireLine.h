#pragma once
// FireLine: the straight patterns. Every volley spawns `fireLine` bullets at the pattern's position,
// unrotated; with lanes (`bulletXPos`, one per bullet) each bullet then slides to its lane, spawned
// x + offset (Bullet::MoveBullet). The five classes below fix the count and the lanes when built.
// Components on a plane's weapon child objects, owned by them.
#include <vector>

#include "battle/player/Weapon.h"

namespace Game {

class FireLine : public Weapon {
public:
    int32_t fireLine = 1;
    std::vector<float> bulletXPos;  // empty: no slide

    void Shoot() override;

protected:
    FireLine(int32_t count, std::vector<float> lanes) : fireLine(count), bulletXPos(std::move(lanes)) {}
};

class FireSingleLine : public FireLine {
public:
    FireSingleLine() : FireLine(1, {}) {}
};
class FireTwoLine : public FireLine {
public:
    FireTwoLine() : FireLine(2, {-0.4f, 0.4f}) {}
};
class FireThreeLine : public FireLine {
public:
    FireThreeLine() : FireLine(3, {-0.9f, 0.0f, 0.9f}) {}
};
class FireFourLine : public FireLine {
public:
    FireFourLine() : FireLine(4, {-0.75f, -0.25f, 0.25f, 0.75f}) {}
};
class FireFiveLine : public FireLine {
public:
    FireFiveLine() : FireLine(5, {-0.9f, -0.45f, 0.0f, 0.45f, 0.9f}) {}
};

}  // namespace Game
