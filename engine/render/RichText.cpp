/*
 * Turns text with size, color, b and i tags into plain text plus runs that give the size, color
 * and style of each stretch of it. The parser scans once from left to right, holding the current
 * state and a fixed-depth stack of the states to return to. A tag that is malformed, unknown or
 * out of order stays in the output as ordinary text, so parsing has no failure result. Runs are
 * contiguous, hold byte offsets into the plain text and are never empty.
 */
#include "engine/render/RichText.h"

#include "engine/render/Font.h"

#include <array>
#include <charconv>
#include <cstring>

namespace engine {
namespace {

struct NamedColor {
    const char* name;
    uint32_t rgb;
};

constexpr std::array<NamedColor, 23> Names{{
    {"aqua", 0x00ffff},   {"black", 0x000000},    {"blue", 0x0000ff},   {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},  {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xffa500}, {"purple", 0x800080},   {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},   {"white", 0xffffff},    {"yellow", 0xffff00},
}};

enum class Tag { Size, Color, Bold, Italic };

// Serves both as the current state and as a stack entry; in an entry, tag is the tag that was
// opened, while the other members are the values from before it.
struct State {
    Tag tag;
    int size;
    Color color;
    int style;
};

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote character from counting as both the opening and the
    // closing quote.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

bool RichText::ParseColor(std::string_view text, Color& out) {
    text = Unquote(text);
    if (!text.empty() && text.front() == '#') {
        // Only # with six or eight digits passes, and the longer form still leaves a terminating
        // zero in the ten-byte buffer.
        if (text.size() != 7 && text.size() != 9) return false;
        char buf[10] = {};
        std::memcpy(buf, text.data(), text.size());
        return Color::TryParseHtml(buf, out);
    }
    for (const NamedColor& n : Names) {
        if (text == n.name) {
            // Each cast keeps the low byte after the shift, so orange, 0xffa500, becomes 255, 165,
            // 0. Names match exactly, in lower case.
            out = Color::FromBytes(static_cast<uint8_t>(n.rgb >> 16), static_cast<uint8_t>(n.rgb >> 8),
                                   static_cast<uint8_t>(n.rgb));
            return true;
        }
    }
    return false;
}

void RichText::Parse(std::string_view text, int baseSize, Color baseColor, bool rich, std::string& plain,
                     std::vector<TextRun>& runs) {
    plain.clear();
    runs.clear();
    std::array<State, MaxDepth> stack{};
    int depth = 0;
    State cur{Tag::Size, baseSize, baseColor, 0};

    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        const std::size_t at = plain.size();
        plain.append(piece);
        if (!runs.empty()) {
            TextRun& last = runs.back();
            // Text that continues with an unchanged look extends the last run, so "a<b></b>c"
            // gives one run from 0 to 2.
            if (last.end == at && last.size == cur.size && last.color == cur.color && last.style == cur.style) {
                last.end = plain.size();
                return;
            }
        }
        runs.push_back({at, plain.size(), cur.size, cur.color, cur.style});
    };

    // Applies the tag `body` (between '<' and '>'); false leaves it as text.
    auto apply = [&](std::string_view body) -> bool {
        const bool closing = !body.empty() && body.front() == '/';
        if (closing) {
            body.remove_prefix(1);
            Tag t;
            if (body == "size") t = Tag::Size;
            else if (body == "color") t = Tag::Color;
            else if (body == "b") t = Tag::Bold;
            else if (body == "i") t = Tag::Italic;
            else return false;
            // Only the innermost open tag can be closed: in "<b><i>x</b>" the closing tag stays as
            // text and the italic remains open.
            if (depth == 0 || stack[static_cast<std::size_t>(depth - 1)].tag != t) return false;
            --depth;
            const State& saved = stack[static_cast<std::size_t>(depth)];
            cur = {cur.tag, saved.size, saved.color, saved.style};
            return true;
        }
        if (depth == MaxDepth) return false;
        State next = cur;
        if (body == "b") {
            next.tag = Tag::Bold;
            next.style |= FontStyleBold;
        } else if (body == "i") {
            next.tag = Tag::Italic;
            next.style |= FontStyleItalic;
        } else if (body.starts_with("size=")) {
            std::string_view v = Unquote(body.substr(5));
            int n = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // The whole value must be a number from 1 to MaxSize; "12px" is refused because
            // parsing stops before the end.
            if (ec != std::errc() || end != v.data() + v.size() || n <= 0 || n > MaxSize) return false;
            next.tag = Tag::Size;
            next.size = n;
        } else if (body.starts_with("color=")) {
            // A refused color may touch only next, a local copy, so the current state is
            // unaffected.
            if (!ParseColor(body.substr(6), next.color)) return false;
            next.tag = Tag::Color;
        } else {
            return false;
        }
        // The stack keeps the state to return to, tagged with what opened the new one.
        stack[static_cast<std::size_t>(depth++)] = {next.tag, cur.size, cur.color, cur.style};
        cur = next;
        return true;
    };

    if (!rich) {
        append(text);
        return;
    }
    std::size_t i = 0;
    std::size_t literalStart = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        // Without another '>' no later tag can be complete, so the rest is appended as text after
        // the loop.
        if (close == std::string_view::npos) break;
        const std::string_view body = text.substr(i + 1, close - i - 1);
        // A '<' inside the candidate means this one was literal; retry from the inner one.
        if (body.find('<') != std::string_view::npos) {
            // In "a<b<i>x" the first '<' is skipped, then "<i>" is applied, and "a<b" is kept as
            // text before it.
            ++i;
            continue;
        }
        const std::string_view before = text.substr(literalStart, i - literalStart);
        const State was = cur;
        if (apply(body)) {
            const State now = cur;
            // The tag has already changed cur, but the text before it belongs to the old state,
            // which is put back just for that append. "a<b>c</b>" thus gives a plain run 0 to 1
            // and a bold run 1 to 2.
            cur = was;
            append(before);
            cur = now;
            i = close + 1;
            literalStart = i;
        } else {
            // Leaving literalStart alone keeps the refused tag inside the pending text.
            ++i;
        }
    }
    // Adds what follows the last applied tag; tags still open simply last to the end.
    append(text.substr(literalStart));
}

}  // namespace engine
