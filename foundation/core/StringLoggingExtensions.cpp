/*
 * Wraps a message in rich-text tags and inserts it as given, so the result of one call can be
 * passed to another to nest tags. The enum overload of Colored looks its value up in Name and
 * hands over to the string overload.
 */
#include "foundation/core/StringLoggingExtensions.h"

#include <array>

#include <fmt/format.h>

namespace {
// Indexed by the numeric value of LogColors, so both lists must keep the same order: grey is 8 and
// kNames[8] is "grey".
constexpr std::array<std::string_view, 21> kNames = {
    "aqua", "black", "blue",   "brown",  "cyan",   "darkblue", "fuchsia", "green", "grey",  "lightblue", "lime",
    "magenta", "maroon", "navy", "olive", "purple", "red", "silver", "teal", "white", "yellow"};
}

std::string_view StringLoggingExtensions::Name(LogColors c) {
    // A negative value turns into a huge size_t, so the one upper-bound test rejects both ends.
    auto i = static_cast<size_t>(static_cast<int>(c));
    return i < kNames.size() ? kNames[i] : std::string_view();
}

std::string StringLoggingExtensions::Sized(std::string_view message, int size) {
    return fmt::format("<size={}>{}</size>", size, message);
}

std::string StringLoggingExtensions::Colored(std::string_view message, std::string_view colorCode) {
    return fmt::format("<color={}>{}</color>", colorCode, message);
}

std::string StringLoggingExtensions::Colored(std::string_view message, LogColors logColor) {
    std::string_view name = Name(logColor);
    if (name.empty()) return Colored(message, fmt::format("{}", static_cast<int>(logColor)));
    return Colored(message, name);
}

std::string StringLoggingExtensions::Italics(std::string_view message) { return fmt::format("<i>{}</i>", message); }
std::string StringLoggingExtensions::Bold(std::string_view message) { return fmt::format("<b>{}</b>", message); }
