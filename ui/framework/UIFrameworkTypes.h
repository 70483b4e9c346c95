#pragma once
// Registration of the screen framework's component types (the stack classes, ModMenu, ModTip,
// MenuBackBtn, UIItemPool, the toast and the busy indicator) under the class names templates and
// scenes use. Static registration would be dropped from the static library by the linker, so the
// app calls this once at start-up, after the engine's, the foundation's and the UI module's own
// registration; calling it again is harmless.
void RegisterUIFrameworkTypes();
