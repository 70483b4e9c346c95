/*
 * Paints player avatars, rank badges and weapon medals on small canvases and packs them into three
 * atlases. Each picture is built back to front, since a later fill covers an earlier one, and the
 * ink outline comes last so that it runs round the whole silhouette. Ranks and medals turn their
 * number into a metal from one shared table and into a count of stars or chevrons. Write loops
 * over the numbers and pairs each canvas with its sprite name, which has to match the manifest's.
 */
#include "tools/artgen/IconArt.h"

#include <fmt/core.h>

#include <array>
#include <vector>

#include "tools/artgen/Manifest.h"
#include "tools/artgen/ResourceWriter.h"

namespace artgen {
namespace {

struct Metal {
    ColorF light, mid, dark;
};

// Bronze, silver, gold, crystal.
const std::array<Metal, 4> kMetals = {{
    {ColorF::Hex(0xF3B27A), ColorF::Hex(0xC27534), ColorF::Hex(0x6E3A14)},
    {ColorF::Hex(0xF4F7FA), ColorF::Hex(0xA9B6C4), ColorF::Hex(0x4E5B6B)},
    {ColorF::Hex(0xFFF1A8), ColorF::Hex(0xF2B807), ColorF::Hex(0x8A5A00)},
    {ColorF::Hex(0xD9F7FF), ColorF::Hex(0x8F7BFF), ColorF::Hex(0x3A2A8C)},
}};

Paint MetalPaint(const Metal& m, Vec2 a, Vec2 b) { return Paint::Linear(a, b, {{0, m.light}, {0.5f, m.mid}, {1, m.dark}}); }

// Stacks V marks downwards from `top`, 9 pixels apart; both strokes of a V form one shape, so
// their joint is painted once.
void Chevrons(Canvas& c, int count, ColorF color, float cx, float top) {
    for (int i = 0; i < count; ++i) {
        const float y = top + static_cast<float>(i) * 9.0f;
        Shape chev;
        chev.Add(Shape::Segment({cx - 16, y}, {cx, y + 8}, 6)).Add(Shape::Segment({cx, y + 8}, {cx + 16, y}, 6));
        c.Fill(chev, Paint::Solid(color));
    }
}

// Rank badge: a shield in the tier's metal; chevrons count the step, wings mark steps 6-10.
Canvas RankBadge(int tier, int step) {
    Canvas c(112, 112);
    // The tier runs from 1 to 4 and indexes the table unchecked.
    const Metal& m = kMetals[tier - 1];
    if (step > 5) {
        // Wings.
        for (float side : {-1.0f, 1.0f}) {
            // `side` flips both offset and tilt, so the wings mirror each other about x = 56;
            // lower feathers are shorter and sit closer in.
            Shape wing;
            for (int f = 0; f < 3; ++f) {
                const float y = 40.0f + f * 12.0f;
                wing.Add(Shape::Ellipse({56 + side * (40 - f * 3.0f), y}, 16 - f * 2.0f, 6, side * (0.35f + f * 0.15f)));
            }
            c.Fill(wing, MetalPaint(m, {56, 30}, {56, 80}));
        }
    }
    // Only the right half is listed, from top centre to bottom centre; MirrorX completes it about
    // x = 56.
    const Shape shield = Shape::Polygon(Shape::Smooth({{56, 10}, {82, 18}, {88, 22}, {86, 58}, {74, 84}, {56, 100}}, 5));
    const Shape full = Shape::MirrorX(shield.contours()[0], 56);
    c.Fill(full, MetalPaint(m, {30, 10}, {82, 100}));
    const Shape inner = Shape::MirrorX(Shape::Smooth({{56, 20}, {74, 26}, {78, 30}, {76, 58}, {66, 78}, {56, 89}}, 5), 56);
    c.Fill(inner, Paint::Linear({0, 20}, {0, 90}, m.dark.Lighter(0.15f), m.dark.Darker(0.3f)));
    // Steps 6-10 count again from one chevron. The stack grows upwards from a fixed lowest mark:
    // one chevron starts at 70 - 9 + 4 = 65, five start at 29 and end at 29 + 36 = 65.
    const int chevrons = step > 5 ? step - 5 : step;
    Chevrons(c, chevrons, m.light, 56, 70.0f - static_cast<float>(chevrons) * 9.0f + 4.0f);
    if (step > 5) c.Fill(Shape::Star({56, 14}, 11, 5, 5), Paint::Solid(m.light));
    c.Fill(Shape::Ellipse({44, 30}, 8, 4, -0.6f), Paint::Solid({1, 1, 1, 0.35f}));
    c.Outline(2.5f, ColorF::Hex(0x1E2433));
    return c;
}

// Plain rank 1..14: a round badge, metal by fours, stars counting inside the metal.
Canvas RankCircle(int rank) {
    Canvas c(96, 96);
    // Rank 14 gives 13 / 4 = 3, crystal, and 13 % 4 + 1 = 2 stars; rank 17 would index past the
    // table.
    const Metal& m = kMetals[static_cast<size_t>((rank - 1) / 4)];
    const int stars = (rank - 1) % 4 + 1;
    c.Fill(Shape::Star({48, 48}, 44, 38, 16), MetalPaint(m, {10, 10}, {86, 86}));
    c.Fill(Shape::Circle({48, 48}, 32), Paint::Radial({40, 38}, 40, m.dark.Lighter(0.2f), m.dark.Darker(0.3f)));
    const float spacing = 15.0f;
    for (int i = 0; i < stars; ++i) {
        // Centres the row on x = 48: three stars land at 33, 48 and 63.
        const float x = 48 + (static_cast<float>(i) - static_cast<float>(stars - 1) * 0.5f) * spacing;
        c.Fill(Shape::Star({x, 48}, 9, 4, 5), Paint::Solid(m.light));
    }
    c.Fill(Shape::Arc({48, 48}, 30, 26, -1.6f, -0.4f), Paint::Solid({1, 1, 1, 0.3f}));
    c.Outline(2.5f, ColorF::Hex(0x1E2433));
    return c;
}

// Medal for weapon level `level`: ribbon colour per level, metal by threes, 1-3 stars.
Canvas Medal(int level) {
    Canvas c(96, 112);
    // Levels 1-3 are bronze and 10-12 crystal; the cap keeps higher levels on crystal instead of
    // reading past the table.
    const Metal& m = kMetals[static_cast<size_t>(std::min(3, (level - 1) / 3))];
    const ColorF ribbon = ColorF::Hsv(0.61f * static_cast<float>(level), 0.65f, 0.9f);
    c.Fill(Shape::Polygon({{24, 4}, {44, 4}, {58, 54}, {38, 54}}), Paint::Linear({24, 0}, {58, 0}, ribbon.Lighter(0.2f), ribbon.Darker(0.2f)));
    c.Fill(Shape::Polygon({{52, 4}, {72, 4}, {58, 54}, {38, 54}}), Paint::Linear({52, 0}, {72, 0}, ribbon.Darker(0.1f), ribbon.Darker(0.4f)));
    c.Fill(Shape::Polygon({{30, 4}, {36, 4}, {48, 46}, {44, 46}}), Paint::Solid({1, 1, 1, 0.5f}));
    c.Fill(Shape::Circle({48, 72}, 34), MetalPaint(m, {18, 40}, {80, 106}));
    c.Fill(Shape::Circle({48, 72}, 25), Paint::Linear({0, 48}, {0, 98}, m.mid.Lighter(0.1f), m.dark.Lighter(0.1f)));
    const int stars = (level - 1) % 3 + 1;
    // More stars means smaller ones: three of radius 9 stand 17.1 pixels apart and reach at most
    // 26.1 from the centre, inside the 34-pixel disc.
    const float r = stars == 1 ? 16.0f : (stars == 2 ? 11.0f : 9.0f);
    for (int i = 0; i < stars; ++i) {
        const float x = 48 + (static_cast<float>(i) - static_cast<float>(stars - 1) * 0.5f) * (r * 1.9f);
        c.Fill(Shape::Star({x, 73}, r, r * 0.45f, 5), Paint::Solid(m.light));
    }
    c.Fill(Shape::Arc({48, 72}, 31, 27, -1.5f, -0.3f), Paint::Solid({1, 1, 1, 0.4f}));
    c.Outline(2.5f, ColorF::Hex(0x1E2433));
    return c;
}

// Player avatar `i`: a head and shoulders on a coloured disc; 0 is the grey default avatar.
Canvas Avatar(int i) {
    Canvas c(128, 128);
    // For avatars 1 to 7 the hue runs from 0.13 to 0.91, so it stays below a full turn and no disc
    // colour repeats.
    const ColorF disc = i == 0 ? ColorF::Hex(0x8A94A6) : ColorF::Hsv(0.13f * static_cast<float>(i), 0.55f, 0.85f);
    const std::array<ColorF, 3> skins = {ColorF::Hex(0xF6D2B4), ColorF::Hex(0xD9A27A), ColorF::Hex(0x9C6644)};
    const ColorF skin = i == 0 ? ColorF::Hex(0xE3E7EE) : skins[static_cast<size_t>(i % 3)];
    c.Fill(Shape::Circle({64, 64}, 60), Paint::Linear({0, 4}, {0, 124}, disc.Lighter(0.2f), disc.Darker(0.25f)));
    c.Fill(Shape::Ellipse({64, 118}, 40, 30), Paint::Solid(i == 0 ? ColorF::Hex(0xC4CAD4) : disc.Darker(0.45f)));
    c.Fill(Shape::Circle({64, 54}, 25), Paint::Linear({0, 29}, {0, 79}, skin.Lighter(0.1f), skin.Darker(0.1f)));
    // Drawn after the head so that it covers the crown; the default avatar goes without.
    if (i != 0)
        c.Fill(Shape::Ellipse({64, 36}, 26, 13), Paint::Solid(ColorF::Hsv(0.07f * static_cast<float>(i), 0.5f, 0.35f)));
    c.Outline(2.5f, ColorF::Hex(0x1E2433));
    return c;
}

}  // namespace

// Rank names are spelled out here and again in RankIconNames, so a change to either loop needs the
// same change there; medal names come from the shared MedalName.
void IconArt::Write(ResourceWriter& out) {
    std::vector<AtlasEntry> avatars;
    for (int i = 0; i < kAvatarCount; ++i) avatars.push_back({std::to_string(i), Avatar(i), {}});
    out.WriteAtlas("Avatars", avatars);
    std::vector<AtlasEntry> ranks;
    for (int r = 1; r <= 14; ++r) ranks.push_back({std::to_string(r), RankCircle(r), {}});
    for (int tier = 1; tier <= 4; ++tier)
        for (int step = 1; step <= 10; ++step) ranks.push_back({fmt::format("{}_{}", tier, step), RankBadge(tier, step), {}});
    out.WriteAtlas("Atlas/RankIcon", ranks);
    std::vector<AtlasEntry> medals;
    for (int l = 1; l <= kMedalCount; ++l) medals.push_back({MedalName(l), Medal(l), {}});
    out.WriteAtlas("Atlas/MedalIcon", medals);
}

}  // namespace artgen
