#pragma once
// Screen: the static facade for the output size, read from the current world's RenderSystem. Sizes
// are design pixels of the render device (the whole output on a desktop); without a device, the
// RenderSystem's headless size (the default below unless set). Main thread only.
#include "engine/math/Math.h"

namespace engine {

// The screen assumed until the app says otherwise (a headless size, a window's design frame, a
// canvas's reference): a portrait phone's. The game sets its own design size at start-up.
inline constexpr int kDefaultScreenWidth = 1080;
inline constexpr int kDefaultScreenHeight = 1920;

class Screen {
public:
    static int width();
    static int height();
    // The area not covered by notches or rounded corners, in screen pixels (origin bottom-left):
    // the whole screen on a desktop unless a test or the app sets one.
    static Rect safeArea();
    // Whether the screen is kept from dimming and sleeping (the desktop's screen saver held off).
    static bool neverSleep();
    static void SetNeverSleep(bool value);
};

}  // namespace engine
