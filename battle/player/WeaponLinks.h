#pragma once
// WeaponLinks: what the weapons and player bullets ask of systems that live elsewhere in the game
// (the speed-x2 boost of the home screen, the battle and home enemy spawners, the boss spawner).
// One per world (a world service), so a test or a new run starts empty. Those systems install their
// answer when they wake and reset it when they are destroyed; an empty answer means "no speed x2"
// and "no target". The functions must not keep raw pointers to objects: capture Refs.
// Main thread only; the answers may be read from any callback.
#include <functional>

namespace Game {

class BaseEnemy;

class WeaponLinks {
public:
    // The current world's links.
    static WeaponLinks& Current();

    // Speed x2 running (SpeedX2Controller.IsSpeedX2); read by combat-place controllers on creation.
    std::function<bool()> isSpeedX2;
    // Set while the home screen's enemy spawner exists: a random home enemy, or null.
    std::function<BaseEnemy*()> homeRandomEnemy;
    // The battle's boss while the boss spawner holds one, else null.
    std::function<BaseEnemy*()> boss;
    // A random enemy on the battle board, or null (none, or the chosen one stands too low).
    std::function<BaseEnemy*()> battleRandomEnemy;

    bool IsSpeedX2() const { return isSpeedX2 && isSpeedX2(); }
};

}  // namespace Game
