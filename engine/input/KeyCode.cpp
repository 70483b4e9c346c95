/*
 * Translates between key codes and names through one table indexed by code. The table is built on
 * first use from the fixed list and the numbered runs, and is only read afterwards. KeyCodeName
 * indexes it directly, while ParseKeyCode searches it in code order. Codes in the gaps between
 * keys keep an empty name.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <charconv>
#include <string>

namespace engine {
namespace {

struct NamedKey {
    std::string_view name;
    KeyCode key;
};

constexpr NamedKey kFixedNames[] = {
    {"None", KeyCode::None},           {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},             {"LineFeed", KeyCode::LineFeed},
    {"Return", KeyCode::Return},       {"Pause", KeyCode::Pause},
    {"Escape", KeyCode::Escape},       {"Space", KeyCode::Space},
    {"Delete", KeyCode::Delete},       {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow}, {"RightArrow", KeyCode::RightArrow},
    {"LeftArrow", KeyCode::LeftArrow}, {"Insert", KeyCode::Insert},
    {"Home", KeyCode::Home},           {"End", KeyCode::End},
    {"PageUp", KeyCode::PageUp},       {"PageDown", KeyCode::PageDown},
    {"LeftShift", KeyCode::LeftShift}, {"RightShift", KeyCode::RightShift},
    {"LeftControl", KeyCode::LeftControl}, {"RightControl", KeyCode::RightControl},
    {"LeftAlt", KeyCode::LeftAlt},     {"RightAlt", KeyCode::RightAlt},
    {"Menu", KeyCode::Menu},
};

// Names of the numbered runs (letters, digits, F keys, mouse and joystick buttons) are built once.
struct NameTable {
    std::array<std::string, KeyCodeCount> names;

    NameTable() {
        for (const NamedKey& k : kFixedNames) names[static_cast<int>(k.key)] = std::string(k.name);
        // The runs rely on consecutive enumerators: i = 2 gives code 97 + 2 = 99 and the name "C".
        for (int i = 0; i < 26; ++i) names[static_cast<int>(KeyCode::A) + i] = std::string(1, char('A' + i));
        for (int i = 0; i < 10; ++i) names[static_cast<int>(KeyCode::Alpha0) + i] = "Alpha" + std::to_string(i);
        // Function keys count from 1, so i = 11 gives code 281 and the name "F12".
        for (int i = 0; i < 12; ++i) names[static_cast<int>(KeyCode::F1) + i] = "F" + std::to_string(i + 1);
        for (int i = 0; i < MouseButtonCount; ++i)
            names[static_cast<int>(KeyCode::Mouse0) + i] = "Mouse" + std::to_string(i);
        for (int i = 0; i < JoystickButtonCount; ++i)
            names[static_cast<int>(KeyCode::JoystickButton0) + i] = "JoystickButton" + std::to_string(i);
    }
};

const NameTable& Names() {
    static const NameTable table;
    return table;
}

// Folds ASCII letters only, so the result does not depend on the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    int i = static_cast<int>(key);
    if (i < 0 || i >= KeyCodeCount) return {};
    // The view points into the static table, so it stays valid after the call returns.
    return Names().names[i];
}

bool ParseKeyCode(std::string_view text, KeyCode& out) {
    if (text.empty()) return false;
    // No name starts with a digit, so a leading digit means a decimal code: "10" is LineFeed, and
    // the digit key 1 has to be written "Alpha1" or "49".
    if (text[0] >= '0' && text[0] <= '9') {
        int code = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
        // The end check refuses "10x" and the bound refuses "350". A code in range is accepted
        // even when it has no name.
        if (ec != std::errc() || end != text.data() + text.size() || code >= KeyCodeCount) return false;
        out = static_cast<KeyCode>(code);
        return true;
    }
    const NameTable& table = Names();
    for (int i = 0; i < KeyCodeCount; ++i) {
        if (!table.names[i].empty() && EqualsIgnoreCase(table.names[i], text)) {
            out = static_cast<KeyCode>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine
