#pragma once
// Screen: the static facade for the output size, read from the current world's RenderSystem. Sizes
// are design pixels of the render device (the whole output on a desktop); without a device, the
// RenderSystem's headless size (1080 x 1920 unless set). Main thread only.
#include "engine/math/Math.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    // The area not covered by notches or rounded corners, in screen pixels (origin bottom-left):
    // the whole screen on a desktop unless a test or the app sets one.
    static Rect safeArea();
};

}  // namespace engine
