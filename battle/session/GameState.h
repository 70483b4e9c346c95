#pragma once
// GameState: the battle state held by the battle session (GameManager::gameState). Read by the
// player's plane, the pause mask, the buffs, the enemies, the wave spawner and the background movers.
#include <cstdint>

namespace Game {

enum class GameState : int32_t {
    Wait = 0,        // level set up, waiting for the first touch
    Fly = 1,         // the plane's fly-in
    Play = 2,
    Pause = 3,       // never entered
    PrepareWin = 4,  // the boss is destroyed
    Over = 5,
};

}  // namespace Game
