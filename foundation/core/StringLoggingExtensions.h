#pragma once
// StringLoggingExtensions: rich-text decorations for log lines (size, colour, italics, bold), and
// the LogColors names. Stateless.
#include <string>
#include <string_view>

enum class LogColors {
    aqua = 0, black = 1, blue = 2, brown = 3, cyan = 4, darkblue = 5, fuchsia = 6, green = 7, grey = 8,
    lightblue = 9, lime = 10, magenta = 11, maroon = 12, navy = 13, olive = 14, purple = 15, red = 16,
    silver = 17, teal = 18, white = 19, yellow = 20,
};

class StringLoggingExtensions {
public:
    // "<size={size}>{message}</size>"
    static std::string Sized(std::string_view message, int size);
    // "<color={colorCode}>{message}</color>"
    static std::string Colored(std::string_view message, std::string_view colorCode);
    // The same with the LogColors name (a value outside the enumeration prints as its number).
    static std::string Colored(std::string_view message, LogColors logColor);
    static std::string Italics(std::string_view message);  // "<i>{message}</i>"
    static std::string Bold(std::string_view message);     // "<b>{message}</b>"

    // "aqua" .. "yellow"; empty for a value outside the enumeration.
    static std::string_view Name(LogColors c);
};
