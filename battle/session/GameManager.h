#pragma once
// GameManager: the battle session's state that outlives the battle scene. Only the coin total lives
// here so far: every coin picked up in a battle adds to it, the lucky prize multiplies it, and the home
// screen's coin flight pays it into the balance and clears it. A level started from the level dialog
// before going home sets it to 0 first.
//
// Static, process-wide; main thread only.
#include "engine/core/Decimal.h"

namespace Game {

class GameManager {
public:
    // Coins won in the battles since the last pay-in at home; kept across scene loads.
    static inline engine::Decimal coinTotalGet;
};

}  // namespace Game
