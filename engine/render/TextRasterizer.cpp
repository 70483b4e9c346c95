/*
 * Turns marked-up UTF-8 text into RGBA textures in two passes that share one scratch Layout.
 * LayOut parses the text into styled runs, cuts them into tokens, wraps these into lines and
 * records positions; Rasterize then blends the glyphs of those lines into a pixel buffer and
 * uploads it. Measure and BestFitSize need just the first pass, while Render and RenderInto run
 * both, one after the other, because any later LayOut overwrites the scratch. Render also keeps
 * its images in a least-recently-used list with a hash index beside it, and Evict holds that list
 * to its limits.
 */
#include "engine/render/TextRasterizer.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

// Decodes one code point at `i` and advances past it; a bad byte reads as U+FFFD and advances by one.
uint32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    const auto c0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    uint32_t cp = 0;
    if (c0 < 0x80) {
        ++i;
        return c0;
    } else if ((c0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = c0 & 0x1Fu;
    } else if ((c0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = c0 & 0x0Fu;
    } else if ((c0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = c0 & 0x07u;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the string counts as one bad byte, so the bytes left over
    // are decoded again on their own.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E4 B8 AD goes 0x04, 0x138, 0x4E2D.
        cp = (cp << 6) | (c & 0x3Fu);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Ideographs, kana, hangul and full-width forms: a line may break between any two of them.
bool IsCjk(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Closing punctuation never starts a line; opening punctuation never ends one.
bool NoBreakBefore(uint32_t cp) {
    switch (cp) {
        case ',': case '.': case '!': case '?': case ';': case ':': case ')': case ']': case '}': case '%':
        case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1B: case 0xFF1A:
        case 0xFF09: case 0x300D: case 0x300F: case 0x300B: case 0x3009: case 0x3011: case 0x3015: case 0x201D:
        case 0x2019: case 0x2026: case 0x00B7: case 0x30FC:
            return true;
        default: return false;
    }
}

// Tested against the last code point of the preceding token, whereas NoBreakBefore is tested
// against the first one of the new token.
bool NoBreakAfter(uint32_t cp) {
    switch (cp) {
        case '(': case '[': case '{': case 0xFF08: case 0x300C: case 0x300E: case 0x300A: case 0x3008: case 0x3010:
        case 0x3014: case 0x201C: case 0x2018:
            return true;
        default: return false;
    }
}

// Neighbouring Word or Space characters join into one token; Cjk and Newline tokens hold a single
// character each.
enum class Kind { Word, Space, Cjk, Newline };

std::size_t Mix(std::size_t h, std::size_t v) { return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2)); }

// Covers every field of TextSettings, and settings that compare equal must hash equal, or
// FindCached would miss them. The font counts by its address, as it does in the comparison.
std::size_t HashSettings(const TextSettings& s) {
    std::hash<float> hf;
    std::size_t h = std::hash<int>{}(s.fontSize);
    h = Mix(h, hf(s.color.r));
    h = Mix(h, hf(s.color.g));
    h = Mix(h, hf(s.color.b));
    h = Mix(h, hf(s.color.a));
    h = Mix(h, hf(s.lineSpacing));
    // Three values per axis give each pair of alignments its own number from 0 to 8.
    h = Mix(h, static_cast<std::size_t>(s.alignH) * 3 + static_cast<std::size_t>(s.alignV));
    h = Mix(h, static_cast<std::size_t>(s.width));
    h = Mix(h, static_cast<std::size_t>(s.height));
    h = Mix(h, (s.richText ? 1u : 0u) | (s.truncate ? 2u : 0u));
    h = Mix(h, std::hash<const void*>{}(s.font.get()));
    return h;
}

// A size with room for a few more characters, in whole steps, within the device's limit.
int RoomToGrow(int v, int step) {
    // A quarter more, rounded up to the step: 100 with step 32 gives 156 / 32 * 32 = 128. The max
    // below keeps the result from falling under v when v is already beyond the device's limit.
    const int room = (v + v / 4 + step - 1) / step * step;
    return std::max(v, std::min(room, RenderDevice::MaxTextureSize));
}

// Mode is the numeric value of TextAlignH or TextAlignV, so both enums must keep the order start,
// middle, end.
float Align(float space, int mode) { return mode == 0 ? 0.0f : (mode == 1 ? space * 0.5f : space); }

}  // namespace

// Filled by LayOut and read by Rasterize. The vectors are cleared rather than freed, so their
// capacity serves the next text. Offsets are bytes into `plain`, and each range excludes its end.
struct TextRasterizer::Layout {
    struct Token {
        std::size_t begin, end;
        // Indexes both `runs` and `fonts`, which run parallel.
        int run;
        Kind kind;
        bool breakBefore;
        float width;
    };
    // A stretch of one line drawn in one go with one font and colour; x counts from the line's
    // left edge.
    struct Segment {
        std::size_t begin, end;
        int run;
        float x, width;
    };
    struct Line {
        // Both equal for a blank line, which still takes up height.
        int firstSegment, endSegment;
        float width, ascent, descent, skip, top;
    };

    std::string plain;
    std::vector<TextRun> runs;
    std::vector<Font*> fonts;
    // `split` receives the measured tokens and is then swapped with `tokens`.
    std::vector<Token> tokens, split;
    std::vector<Segment> segments;
    std::vector<Line> lines;
    std::vector<uint8_t> pixels;
    float width = 0, height = 0;
    // False when a font was unavailable; empty text leaves it true, with no lines.
    bool ok = false;
};

TextRasterizer::TextRasterizer(RenderDevice& device, std::string fontPath, int faceIndex, std::size_t maxEntries,
                               std::size_t maxBytes)
    : device_(device),
      fontPath_(std::move(fontPath)),
      faceIndex_(faceIndex),
      maxEntries_(std::max<std::size_t>(maxEntries, 1)),
      maxBytes_(maxBytes),
      layout_(std::make_unique<Layout>()) {}

// Defined here because unique_ptr needs the complete Layout type to destroy it.
TextRasterizer::~TextRasterizer() = default;

// Fonts stay owned by the maps, and the returned pointer is borrowed. The size is clamped first,
// so out-of-range sizes share the entry of the nearest valid one.
Font* TextRasterizer::GetFont(int size, int style, const FontAssetPtr& face) {
    size = std::clamp(size, 1, RichText::MaxSize);
    // The style takes the low two bits, so size 28 with style 1 gives 113 and no two pairs
    // collide.
    const int key = size * 4 + (style & 3);
    if (face) {
        auto fit = faceFonts_.find(face.get());
        if (fit == faceFonts_.end()) fit = faceFonts_.emplace(face.get(), FaceFonts{face, {}, false}).first;
        FaceFonts& ff = fit->second;
        if (!ff.failed) {
            auto it = ff.fonts.find(key);
            if (it == ff.fonts.end()) it = ff.fonts.emplace(key, Font::Open(face->file(), face->face(), size, style & 3)).first;
            if (it->second) return it->second.get();
            // One failed size marks the whole face: later calls go straight to the default font,
            // even for sizes that did open, and the error is logged once.
            ff.failed = true;
            Log::Error("text", "font \"{}\" cannot be opened: its texts use the default font", face->file());
        }
    }
    auto it = fonts_.find(key);
    // A null result is stored as well, so a default font that failed to open is not tried again
    // for that size and style.
    if (it == fonts_.end()) it = fonts_.emplace(key, Font::Open(fontPath_, faceIndex_, size, style & 3)).first;
    return it->second.get();
}

// Works in four steps: parse and open fonts, cut into tokens, measure and split overlong words,
// then break into lines and stack them. Leaves `ok` false if any run has no font.
void TextRasterizer::LayOut(std::string_view text, const TextSettings& settings) {
    Layout& L = *layout_;
    L.tokens.clear();
    L.segments.clear();
    L.lines.clear();
    L.fonts.clear();
    L.width = L.height = 0;
    L.ok = false;
    const int baseSize = std::clamp(settings.fontSize, 1, RichText::MaxSize);
    Font* baseFont = GetFont(baseSize, FontStyleNormal, settings.font);
    if (baseFont == nullptr) return;
    RichText::Parse(text, baseSize, settings.color, settings.richText, L.plain, L.runs);
    for (const TextRun& r : L.runs) {
        Font* f = GetFont(r.size, r.style, settings.font);
        if (f == nullptr) return;
        L.fonts.push_back(f);
    }
    // Set before the test for empty text, which is a valid layout of size zero.
    L.ok = true;
    if (L.plain.empty()) return;

    // Tokens: words, space runs, single CJK characters, newlines.
    uint32_t prevLast = 0;
    for (int r = 0; r < static_cast<int>(L.runs.size()); ++r) {
        const TextRun& run = L.runs[static_cast<std::size_t>(r)];
        std::size_t i = run.begin;
        while (i < run.end) {
            const std::size_t at = i;
            const uint32_t cp = DecodeUtf8(L.plain, i);
            // A carriage return yields no token, so CR LF counts as one newline. The gap it leaves
            // in the offsets also stops its neighbours from being merged into one token or
            // segment.
            if (cp == '\r') continue;
            const Kind kind = cp == '\n' ? Kind::Newline : (cp == ' ' || cp == '\t') ? Kind::Space : IsCjk(cp) ? Kind::Cjk : Kind::Word;
            if (!L.tokens.empty()) {
                Layout::Token& last = L.tokens.back();
                // A token never spans two runs, since each run has its own font and colour.
                if (last.run == r && last.end == at && last.kind == kind && (kind == Kind::Word || kind == Kind::Space)) {
                    last.end = i;
                    prevLast = cp;
                    continue;
                }
            }
            bool breakBefore = !L.tokens.empty() && kind != Kind::Space && kind != Kind::Newline;
            if (breakBefore) {
                const Kind pk = L.tokens.back().kind;
                // Two adjacent Word tokens come from a style change inside a word, which must not
                // become a place to wrap. A full-width comma stays with the ideograph before it in
                // the same way.
                if ((pk == Kind::Word && kind == Kind::Word) || NoBreakBefore(cp) || NoBreakAfter(prevLast)) breakBefore = false;
                // Comes last because a space or newline permits a break whatever punctuation
                // surrounds it.
                if (pk == Kind::Space || pk == Kind::Newline) breakBefore = true;
            }
            L.tokens.push_back({at, i, r, kind, breakBefore, 0.0f});
            prevLast = cp;
        }
    }
    // Zero means no wrapping.
    const float limit = static_cast<float>(std::max(settings.width, 0));
    L.split.clear();
    for (Layout::Token t : L.tokens) {
        if (t.kind == Kind::Newline) {
            L.split.push_back(t);
            continue;
        }
        Font* f = L.fonts[static_cast<std::size_t>(t.run)];
        t.width = static_cast<float>(f->MeasureWidth(std::string_view(L.plain).substr(t.begin, t.end - t.begin)));
        if (limit > 0.0f && t.kind == Kind::Word && t.width > limit) {
            // A word longer than the box breaks between its characters.
            std::size_t i = t.begin;
            bool first = true;
            while (i < t.end) {
                const std::size_t at = i;
                DecodeUtf8(L.plain, i);
                const float w = static_cast<float>(f->MeasureWidth(std::string_view(L.plain).substr(at, i - at)));
                // The first piece keeps the word's own break rule, so punctuation rules still hold
                // at its start; the others may all begin a line.
                L.split.push_back({at, i, t.run, Kind::Word, first ? t.breakBefore : true, w});
                first = false;
            }
            continue;
        }
        L.split.push_back(t);
    }
    L.tokens.swap(L.split);

    // Greedy line breaking at the last allowed break before the overflowing token.
    auto finishLine = [&](std::size_t from, std::size_t to) {
        while (to > from && L.tokens[to - 1].kind == Kind::Space) --to;  // trailing spaces take no room
        Layout::Line line{static_cast<int>(L.segments.size()), 0, 0, 0, 0, 0, 0};
        for (std::size_t k = from; k < to; ++k) {
            const Layout::Token& t = L.tokens[k];
            if (t.kind == Kind::Newline) continue;
            // The count test keeps a line from extending the previous line's segment. The pieces
            // of a split word touch in the same run, so without it a wrapped piece would be joined
            // to the line above.
            if (static_cast<int>(L.segments.size()) > line.firstSegment &&
                L.segments.back().run == t.run && L.segments.back().end == t.begin) {
                L.segments.back().end = t.end;
            } else {
                L.segments.push_back({t.begin, t.end, t.run, 0, 0});
            }
        }
        line.endSegment = static_cast<int>(L.segments.size());
        float x = 0;
        for (int s = line.firstSegment; s < line.endSegment; ++s) {
            Layout::Segment& seg = L.segments[static_cast<std::size_t>(s)];
            Font* f = L.fonts[static_cast<std::size_t>(seg.run)];
            seg.x = x;
            // Measured as a whole, as it will be drawn, instead of adding up the token widths.
            seg.width = static_cast<float>(f->MeasureWidth(std::string_view(L.plain).substr(seg.begin, seg.end - seg.begin)));
            x += seg.width;
            line.ascent = std::max(line.ascent, static_cast<float>(f->Ascent()));
            line.descent = std::max(line.descent, static_cast<float>(f->Descent()));
            line.skip = std::max(line.skip, static_cast<float>(f->LineSkip()));
        }
        // A blank line has no segment to take its height from, so it uses the base font.
        if (line.firstSegment == line.endSegment) {
            line.ascent = static_cast<float>(baseFont->Ascent());
            line.descent = static_cast<float>(baseFont->Descent());
            line.skip = static_cast<float>(baseFont->LineSkip());
        }
        line.width = x;
        L.lines.push_back(line);
    };
    std::size_t start = 0;
    // The latest token of the current line that may start a new one; equal to `start` while there
    // is none.
    std::size_t lastBreak = 0;
    float x = 0;
    std::size_t i = 0;
    while (i < L.tokens.size()) {
        const Layout::Token& t = L.tokens[i];
        if (t.kind == Kind::Newline) {
            finishLine(start, i);
            // The newline token itself belongs to no line. Text that ends in one gets a final
            // blank line from the call after the loop.
            start = lastBreak = ++i;
            x = 0;
            continue;
        }
        if (i > start && t.breakBefore) lastBreak = i;
        // Spaces never trigger a wrap and may hang over the edge, where finishLine trims them.
        // With no break available the token overflows instead. Three tokens of width 40 in a limit
        // of 100, the third a full-width comma: it reaches 120 and may not start a line, so the
        // second token moves down with it.
        if (limit > 0.0f && t.kind != Kind::Space && x + t.width > limit && lastBreak > start) {
            finishLine(start, lastBreak);
            // Goes back to the break and lays those tokens out again. As lastBreak is past
            // `start`, each wrap consumes at least one token and the loop ends.
            start = i = lastBreak;
            x = 0;
            continue;
        }
        x += t.width;
        ++i;
    }
    // Runs even without tokens, so there is at least one line and `back()` below is valid.
    finishLine(start, L.tokens.size());

    float y = 0;
    for (Layout::Line& line : L.lines) {
        line.top = y;
        y += line.skip * settings.lineSpacing;
        L.width = std::max(L.width, line.width);
    }
    const Layout::Line& last = L.lines.back();
    // The last line adds its glyph height, not its line distance. With skip 30, spacing 1.5,
    // ascent 22 and descent 6, two lines give 45 + 28 = 73.
    L.height = last.top + last.ascent + last.descent;
}

Vector2 TextRasterizer::Measure(std::string_view text, const TextSettings& settings) {
    LayOut(text, settings);
    return {layout_->width, layout_->height};
}

// Must directly follow LayOut with the same settings, because the text itself is taken from the
// scratch layout.
TextImage TextRasterizer::Rasterize(const TextSettings& settings, TexturePtr* reuse) {
    Layout& L = *layout_;
    TextImage image;
    image.contentSize = {L.width, L.height};
    if (!L.ok || L.lines.empty()) return image;
    std::size_t kept = L.lines.size();
    float height = L.height;
    if (settings.truncate && settings.height > 0) {
        kept = 0;
        height = 0;
        for (const Layout::Line& line : L.lines) {
            const float bottom = line.top + line.ascent + line.descent;
            // Lines are kept whole or dropped: in a box of height 60, a line ending at 28 stays
            // and one ending at 73 goes. If none fits, the image has no texture.
            if (bottom > static_cast<float>(settings.height)) break;
            ++kept;
            height = bottom;
        }
    }
    image.lineCount = static_cast<int>(kept);
    const int w = static_cast<int>(std::ceil(L.width));
    const int h = static_cast<int>(std::ceil(height));
    if (w <= 0 || h <= 0 || kept == 0) return image;

    int texW = w;
    int texH = h;
    bool update = false;
    if (reuse != nullptr) {
        const Texture* old = reuse->get();
        // Kept however much larger it is: a label that alternates a long and a short text must not
        // make a texture on every change.
        update = old != nullptr && reuse->use_count() == 1 && old->Device() == &device_ && old->Width() >= w &&
                 old->Height() >= h;
        texW = update ? old->Width() : RoomToGrow(w, 32);
        texH = update ? old->Height() : RoomToGrow(h, 16);
    }
    // Clears the full texture and not just the image's part, so nothing of an earlier, larger text
    // remains in a reused one.
    L.pixels.assign(static_cast<std::size_t>(texW) * static_cast<std::size_t>(texH) * 4, 0);
    const int alignH = static_cast<int>(settings.alignH);
    for (std::size_t li = 0; li < kept; ++li) {
        const Layout::Line& line = L.lines[li];
        // Aligns the line within the image; the rect at the end aligns the image within the box.
        // Centred, a line of 60 in an image of 120 in a box of 200 starts at 30 + 40 = 70.
        const float lineX = std::floor(Align(static_cast<float>(w) - line.width, alignH));
        for (int s = line.firstSegment; s < line.endSegment; ++s) {
            const Layout::Segment& seg = L.segments[static_cast<std::size_t>(s)];
            Font* f = L.fonts[static_cast<std::size_t>(seg.run)];
            SDL_Surface* glyphs = f->RenderWhite(std::string_view(L.plain).substr(seg.begin, seg.end - seg.begin));
            if (glyphs == nullptr) continue;
            if (SDL_LockSurface(glyphs) != 0) {
                Log::Error("text", "cannot read rendered text: {}", SDL_GetError());
                SDL_FreeSurface(glyphs);
                continue;
            }
            const Color c = L.runs[static_cast<std::size_t>(seg.run)].color;
            const int ox = static_cast<int>(lineX + seg.x);
            // Puts every font of the line on one baseline: with a line ascent of 30, a font whose
            // ascent is 20 starts 10 pixels lower.
            const int oy = static_cast<int>(std::lround(line.top + line.ascent)) - f->Ascent();
            for (int gy = 0; gy < glyphs->h; ++gy) {
                const int ty = oy + gy;
                // Glyphs may reach past the measured size; clipping to w and h keeps them inside
                // the buffer and inside the uvMax share.
                if (ty < 0 || ty >= h) continue;
                const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs->pixels) +
                                                                    static_cast<std::ptrdiff_t>(gy) * glyphs->pitch);
                for (int gx = 0; gx < glyphs->w; ++gx) {
                    const int tx = ox + gx;
                    const uint32_t coverage = row[gx] >> 24;  // ARGB8888
                    if (tx < 0 || tx >= w || coverage == 0) continue;
                    uint8_t* d = &L.pixels[(static_cast<std::size_t>(ty) * static_cast<std::size_t>(texW) + static_cast<std::size_t>(tx)) * 4];
                    // Straight-alpha "over": glyph boxes of neighbouring segments may overlap.
                    const float sa = static_cast<float>(coverage) / 255.0f * Mathf::Clamp01(c.a);
                    const float da = static_cast<float>(d[3]) / 255.0f;
                    const float oa = sa + da * (1.0f - sa);
                    // Both the glyph and the pixel below are fully transparent here, and the
                    // division by `oa` would be by zero.
                    if (oa <= 0.0f) continue;
                    const float src[3] = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b)};
                    for (int k = 0; k < 3; ++k) {
                        const float dc = static_cast<float>(d[k]) / 255.0f;
                        // Dividing by `oa` returns the colour to straight alpha: half over half
                        // gives 0.5 + 0.5 * 0.5 = 0.75. Adding 0.5 rounds to the nearest byte.
                        d[k] = static_cast<uint8_t>((src[k] * sa + dc * da * (1.0f - sa)) / oa * 255.0f + 0.5f);
                    }
                    d[3] = static_cast<uint8_t>(oa * 255.0f + 0.5f);
                }
            }
            SDL_UnlockSurface(glyphs);
            SDL_FreeSurface(glyphs);
        }
    }
    // If the update fails, a new texture of the old one's size takes its place.
    if (update && device_.UpdateTexture(**reuse, L.pixels.data())) {
        image.texture = *reuse;
        ++reused_;
    } else {
        image.texture = device_.CreateTexture(texW, texH, L.pixels.data());
        if (reuse != nullptr && image.texture) *reuse = image.texture;
    }
    // An image 100 wide in a texture 128 wide gives 0.78125.
    if (image.texture) image.uvMax = {static_cast<float>(w) / static_cast<float>(texW), static_cast<float>(h) / static_cast<float>(texH)};
    // Without a box the image is its own box, so there is no space to share out and the rect
    // starts at 0. An image wider than its box gets a negative offset when centred or
    // right-aligned.
    const float boxW = settings.width > 0 ? static_cast<float>(settings.width) : static_cast<float>(w);
    const float boxH = settings.height > 0 ? static_cast<float>(settings.height) : static_cast<float>(h);
    image.rect = {std::floor(Align(boxW - static_cast<float>(w), alignH)),
                  std::floor(Align(boxH - static_cast<float>(h), static_cast<int>(settings.alignV))), static_cast<float>(w),
                  static_cast<float>(h)};
    return image;
}

// The hash just narrows the search; text and settings are compared in full, so a collision cannot
// return another text's image.
bool TextRasterizer::FindCached(std::string_view text, const TextSettings& settings, TextImage& out) {
    const std::size_t hash = Mix(std::hash<std::string_view>{}(text), HashSettings(settings));
    auto [first, last] = index_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        Entry& e = *it->second;
        if (e.text == text && e.settings == settings) {
            // Splicing moves the node without invalidating iterators, so the one stored in
            // `index_` remains good.
            lru_.splice(lru_.begin(), lru_, it->second);
            ++hits_;
            out = e.image;
            return true;
        }
    }
    return false;
}

TextImage TextRasterizer::Render(std::string_view text, const TextSettings& settings) {
    TextImage image;
    if (FindCached(text, settings, image)) return image;
    LayOut(text, settings);
    image = Rasterize(settings, nullptr);
    ++rasterized_;
    const std::size_t bytes =
        image.texture ? static_cast<std::size_t>(image.texture->Width()) * static_cast<std::size_t>(image.texture->Height()) * 4 : 0;
    // Must be computed exactly as in FindCached, or the entry would never be found again.
    const std::size_t hash = Mix(std::hash<std::string_view>{}(text), HashSettings(settings));
    // Images without a texture are cached too, at zero bytes, so empty text is not laid out on
    // every call.
    lru_.push_front(Entry{hash, std::string(text), settings, image, bytes});
    index_.emplace(hash, lru_.begin());
    cacheBytes_ += bytes;
    Evict();
    return image;
}

TextImage TextRasterizer::RenderInto(std::string_view text, const TextSettings& settings, TexturePtr& target) {
    LayOut(text, settings);
    ++rasterized_;
    return Rasterize(settings, &target);
}

// Drops entries from the least recently used end. The newest one always stays, even when it
// exceeds the byte limit by itself.
void TextRasterizer::Evict() {
    while (lru_.size() > 1 && (lru_.size() > maxEntries_ || cacheBytes_ > maxBytes_)) {
        auto victim = std::prev(lru_.end());
        auto [first, last] = index_.equal_range(victim->hash);
        for (auto it = first; it != last; ++it) {
            // Several entries can share a hash, so the index entry is found by its iterator, and
            // it goes before the list node it points to.
            if (it->second == victim) {
                index_.erase(it);
                break;
            }
        }
        cacheBytes_ -= victim->bytes;
        lru_.erase(victim);
    }
}

void TextRasterizer::ClearCache() {
    // The cache is emptied before any event is raised, so a listener that draws at once gets a
    // fresh image. Opened fonts stay open.
    index_.clear();
    lru_.clear();
    cacheBytes_ = 0;
    // A snapshot: a listener may draw again and open more faces.
    std::vector<FontAssetPtr> faces;
    for (auto& [ptr, ff] : faceFonts_) faces.push_back(ff.face);
    if (!fonts_.empty()) fontRebuilt_.Emit(nullptr);
    for (const FontAssetPtr& f : faces) fontRebuilt_.Emit(f.get());
}

// Binary search, which relies on a larger size never fitting once a smaller one has failed. From
// 10 to 40 it tries 25; if that fits, 33; if that does not, 29. Each try overwrites the scratch
// layout.
int TextRasterizer::BestFitSize(std::string_view text, const TextSettings& settings, int minSize, int maxSize) {
    minSize = std::clamp(minSize, 1, RichText::MaxSize);
    // Raised to at least minSize, so the range holds one size or more.
    maxSize = std::clamp(maxSize, minSize, RichText::MaxSize);
    TextSettings s = settings;
    auto fits = [&](int size) {
        s.fontSize = size;
        const Vector2 m = Measure(text, s);
        // A width or height of zero leaves that direction unchecked.
        return (settings.width <= 0 || m.x <= static_cast<float>(settings.width)) &&
               (settings.height <= 0 || m.y <= static_cast<float>(settings.height));
    };
    int best = minSize;
    int lo = minSize;
    int hi = maxSize;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

}  // namespace engine
