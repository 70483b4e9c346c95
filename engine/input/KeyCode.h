#pragma once
// Key codes that the game polls, with their names for scripts and logs. Printable and control keys
// carry their ASCII value, so a raw code such as 10 (line feed) names the same key as
// KeyCode::LineFeed; keys without an ASCII value start at 256. Mouse buttons and joystick buttons are
// keys too, so one table holds every pressable thing. Plain values; no state.
#include <cstdint>
#include <string_view>

namespace engine {

enum class KeyCode : std::uint16_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    LineFeed = 10,  // the SDL source reports keypad Enter as this key
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 256, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
    F1 = 270, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift = 290, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, Menu,
    Mouse0 = 320, Mouse1, Mouse2,
    JoystickButton0 = 330, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4,
    JoystickButton5, JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9,
    JoystickButton10, JoystickButton11, JoystickButton12, JoystickButton13, JoystickButton14,
    JoystickButton15, JoystickButton16, JoystickButton17, JoystickButton18, JoystickButton19,
};

// Size of a table indexed by key code.
inline constexpr int KeyCodeCount = 350;
inline constexpr int MouseButtonCount = 3;
inline constexpr int JoystickButtonCount = 20;

inline constexpr KeyCode MouseButtonKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}
inline constexpr KeyCode JoystickButtonKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + button);
}

// The enumerator's name ("UpArrow", "JoystickButton11"); empty for a code without a name.
std::string_view KeyCodeName(KeyCode key);
// Accepts an enumerator name (case-insensitive; "a" and "A" alike) or a decimal code below
// KeyCodeCount ("10"). False for anything else, leaving `out` untouched.
bool ParseKeyCode(std::string_view text, KeyCode& out);

}  // namespace engine
