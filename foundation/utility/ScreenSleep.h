#pragma once
// ScreenSleep: whether the device screen may dim and sleep while the game runs. The engine has no
// such setting, so it lives here, in the current world (a world service): the game sets it, and the
// app installs the applier that tells the platform (SDL_DisableScreenSaver on a desktop). Without an
// applier the value is only remembered. Main thread only.
#include <functional>

class ScreenSleep {
public:
    using Applier = std::function<void(bool neverSleep)>;

    static bool neverSleep();
    // Remembers the value and hands it to the applier (also when it did not change).
    static void SetNeverSleep(bool value);
    // Installs the platform side; it receives the current value at once. Null removes it.
    static void SetApplier(Applier applier);

private:
    static ScreenSleep& Current();
    bool neverSleep_ = false;
    Applier applier_;
};
