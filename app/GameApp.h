#pragma once
// The game's run loop: builds the world and its modules from the options, loads the start scene,
// runs frames until the player quits (or the frame/second budget ends), then closes as a player
// closing the game would: pause and quit hooks run, the preference store is saved.
#include "app/AppOptions.h"

namespace app {

// Returns the process exit code.
int RunGame(const AppOptions& options);

}  // namespace app
