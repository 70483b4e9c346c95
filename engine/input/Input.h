#pragma once
// Static facade over the current InputState, read by game code during a frame. The frame loop (or a
// test) owns the state and installs it with SetCurrent; with none installed every query answers as
// if nothing were pressed. Main thread only.
#include "engine/input/InputState.h"

namespace engine {

class Input {
public:
    // `state` must outlive its installation; pass nullptr to uninstall.
    static void SetCurrent(InputState* state);
    static const InputState& Current();
    // The installed state itself, or null: for engine modules that answer the sources (the UI saying
    // whether it wants typed text).
    static InputState* Installed() { return current_; }

    static bool GetKey(KeyCode key) { return Current().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return Current().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return Current().GetKeyUp(key); }
    static bool GetMouseButton(int button) { return Current().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return Current().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return Current().GetMouseButtonUp(button); }
    static bool anyKey() { return Current().anyKey(); }
    static bool anyKeyDown() { return Current().anyKeyDown(); }
    // Design-resolution pixels, origin bottom-left, y up.
    static Vector2 mousePosition() { return Current().mousePosition(); }
    static Vector2 mouseScrollDelta() { return Current().mouseScrollDelta(); }
    static float GetAxis(std::string_view name) { return Current().GetAxis(name); }
    static int touchCount() { return Current().touchCount(); }
    static Touch GetTouch(int index) { return Current().GetTouch(index); }

private:
    static InputState* current_;
};

}  // namespace engine
