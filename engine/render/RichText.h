#pragma once
// RichText: the markup subset of labels: <size=N>..</size>, <color=#RRGGBB[AA]>..</color> (also a few
// colour names), <b>..</b> and <i>..</i>, nested. Parsing strips the tags and yields style runs over the
// remaining text. A tag that is malformed, unknown or closes something not open stays as literal text.
// Pure; used by TextRasterizer.
#include "engine/math/Math.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    std::size_t begin = 0;  // byte range in the stripped text
    std::size_t end = 0;
    int size = 0;
    Color color;
    int style = 0;  // FontStyle bits
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    static constexpr int MaxSize = 512;
    static constexpr int MaxDepth = 32;

    // Fills `plain` (tags removed when `rich`) and `runs` (adjacent equal styles merged, no empty runs).
    static void Parse(std::string_view text, int baseSize, Color baseColor, bool rich, std::string& plain,
                      std::vector<TextRun>& runs);
    // "#RRGGBB", "#RRGGBBAA" or one of the common web names (red, green, blue, white, black, yellow,
    // grey, orange, cyan, magenta, lime, navy, ...), optionally in double quotes.
    static bool ParseColor(std::string_view text, Color& out);
};

}  // namespace engine
