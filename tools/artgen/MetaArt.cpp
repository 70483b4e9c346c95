/*
 * Paints the icons and plates of the meta-game dialogs in code and hands them to a ResourceWriter.
 * Most pictures are argument-free functions listed in one table; they paint back to front in frame
 * units, with y up and the art kept within about -1 to 1, and end with an ink outline or Finish.
 * Plates and switches work in raw pixels with y down. SpritePaths and Write walk the same table
 * and then name the remaining sprites by hand, so the two have to be changed together.
 */
#include "tools/artgen/MetaArt.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "tools/artgen/IconKit.h"
#include "tools/artgen/ResourceWriter.h"

namespace artgen {
namespace {

using namespace iconkit;

constexpr int kSize = 128;
const ColorF kWhite = ColorF::Hex(0xFFFFFF);
const ColorF kGreen = ColorF::Hex(0x3DBE4F);
const ColorF kGold = ColorF::Hex(0xF7B500);
const ColorF kRed = ColorF::Hex(0xE5484D);
const ColorF kBlue = ColorF::Hex(0x3D8BF2);
const ColorF kCyan = ColorF::Hex(0x29C5E6);

// Layers a shaded ball, a darker disc at 0.72 r that leaves a rim, and a star. Shape::Star takes
// pixels, hence f.P and f.L, while f.Circle takes frame units. Finishing is left to the caller, so
// a coin can be part of a larger icon.
void CoinAt(Canvas& c, const Frame& f, float x, float y, float r) {
    c.Fill(f.Circle(x, y, r), Sphere(f, x, y, r, kGold));
    c.Fill(f.Circle(x, y, r * 0.72f), Paint::Solid(kGold.Darker(0.12f)));
    c.Fill(Shape::Star(f.P(x, y), f.L(r * 0.5f), f.L(r * 0.22f), 5), Paint::Solid(ColorF::Hex(0xFFF3B0)));
}

// Builds a cut stone with its flat top at y + 0.85 r, its widest line at y + 0.35 r and its tip at
// y - r. With y = -0.05 and r = 0.6 it spans 0.46 down to -0.65, so (x, y) is not quite its
// middle.
void GemAt(Canvas& c, const Frame& f, float x, float y, float r, ColorF col) {
    const Shape gem = f.Poly({{x - r, y + r * 0.35f}, {x - r * 0.55f, y + r * 0.85f}, {x + r * 0.55f, y + r * 0.85f},
                              {x + r, y + r * 0.35f}, {x, y - r}});
    c.Fill(gem, Diagonal(f, x - r, y + r, x + r, y - r, col));
    c.Fill(f.Poly({{x - r, y + r * 0.35f}, {x + r, y + r * 0.35f}, {x, y - r}}), Paint::Solid(col.Darker(0.15f)), 0.6f);
    c.Fill(f.Poly({{x - r * 0.55f, y + r * 0.85f}, {x - r * 0.1f, y + r * 0.35f}, {x - r, y + r * 0.35f}}),
           Paint::Solid(kWhite), 0.45f);
    // The edge width does not scale with r, so small and large stones in one pack share the same
    // line. It comes last so that the facets do not cover its inner half.
    c.Stroke(gem, f.L(0.03f), Paint::Solid(col.Darker(0.45f)));
}

// An up arrow: shaft and head, in frame units around (x, y).
Shape Arrow(const Frame& f, float x, float y, float h, float w) {
    // h is half the total height and w half the head's width; the shaft is 0.84 w wide. BuffOnline
    // passes y = 0.25 and h = 0.65, so its arrow runs from -0.4 to 0.9, the same two ends it gives
    // to its gradient.
    return f.Poly({{x, y + h}, {x + w, y + h * 0.1f}, {x + w * 0.42f, y + h * 0.1f}, {x + w * 0.42f, y - h},
                   {x - w * 0.42f, y - h}, {x - w * 0.42f, y + h * 0.1f}, {x - w, y + h * 0.1f}});
}

// A red disc with a white cross.
Canvas Close() {
    IconCanvas ic(96, 6);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    c.Fill(f.Circle(0, 0, 0.95f), Sphere(f, 0, 0, 0.95f, kRed));
    Shape cross;
    cross.Add(f.Segment(-0.42f, 0.42f, 0.42f, -0.42f, 0.22f)).Add(f.Segment(-0.42f, -0.42f, 0.42f, 0.42f, 0.22f));
    c.Fill(cross, Paint::Solid(kWhite));
    Gloss(c, f, -0.3f, 0.45f, 0.32f, 0.14f, 0.45f);
    Finish(c, 2.5f);
    return c;
}

// A white up arrow with a light rim, tinted by the buff's level.
Canvas LevelArrow() {
    IconCanvas ic(64, 5);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    // The fill stays between white and a light grey, so a multiplying tint keeps its hue; a
    // saturated colour here would shift it.
    c.Fill(Arrow(f, 0, 0, 0.95f, 0.8f), Paint::Linear(f.P(0, 0.95f), f.P(0, -0.95f), kWhite, ColorF{0.82f, 0.82f, 0.86f, 1}));
    c.Outline(2.5f, ColorF{0.1f, 0.1f, 0.14f, 0.9f});
    return c;
}

Canvas Lock() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    c.Fill(ArcBand(f, 0, 0.2f, 0.55f, 0.36f, -kPi / 2, kPi / 2), Paint::Solid(ColorF::Hex(0xB8C2CF)));
    // The legs are centred at 0.455, halfway between the arc's radii 0.36 and 0.55, and 0.19 wide,
    // their difference, so they join the arc without a step. Their lower ends at -0.1 disappear
    // under the body, painted next.
    c.Fill(f.Segment(-0.455f, 0.2f, -0.455f, -0.1f, 0.19f), Paint::Solid(ColorF::Hex(0xB8C2CF)));
    c.Fill(f.Segment(0.455f, 0.2f, 0.455f, -0.1f, 0.19f), Paint::Solid(ColorF::Hex(0xB8C2CF)));
    c.Fill(Box(f, -0.75f, 0.1f, 0.75f, -0.95f, 0.14f), Diagonal(f, -0.75f, 0.1f, 0.75f, -0.95f, kGold));
    c.Fill(f.Circle(0, -0.35f, 0.14f), Paint::Solid(ColorF::Hex(0x4A3000)));
    c.Fill(f.Segment(0, -0.4f, 0, -0.7f, 0.12f), Paint::Solid(ColorF::Hex(0x4A3000)));
    Finish(c);
    return c;
}

Canvas Owned() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    c.Fill(f.Circle(0, 0, 0.92f), Sphere(f, 0, 0, 0.92f, kGreen));
    c.Fill(Tick(f, 0.02f, 0.02f, 1.0f, 0.22f), Paint::Solid(kWhite));
    Gloss(c, f, -0.3f, 0.45f, 0.3f, 0.13f, 0.4f);
    Finish(c);
    return c;
}

// Online earnings: a coin with a green arrow rising beside it.
Canvas BuffOnline() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    CoinAt(c, f, -0.22f, -0.2f, 0.66f);
    c.Fill(Arrow(f, 0.55f, 0.25f, 0.65f, 0.42f), Vertical(f, 0.9f, -0.4f, kGreen));
    Finish(c);
    return c;
}

// Offline earnings: a moon with a coin resting against it.
Canvas BuffOffline() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    const Shape moon = f.Circle(-0.1f, 0.15f, 0.78f);
    c.Fill(moon, Paint::Radial(f.P(-0.3f, 0.4f), f.L(1.0f), ColorF::Hex(0xFFF6C8), ColorF::Hex(0xE8C860)));
    // The crescent: the moon less a disc, drawn as the sky-coloured bite.
    c.Fill(f.Circle(0.34f, 0.44f, 0.6f), Paint::Solid(ColorF::Hex(0x2B3F7A)));
    // The three stars lie inside the dark disc (centre 0.34, 0.44, radius 0.6); the farthest, at
    // (0.8, 0.35), is about 0.47 from its centre. Outside it a white star would lose its dark
    // ground.
    for (auto [x, y] : std::array<std::pair<float, float>, 3>{{{0.55f, 0.8f}, {0.8f, 0.35f}, {0.2f, 0.75f}}})
        c.Fill(Shape::Star(f.P(x, y), f.L(0.1f), f.L(0.04f), 4), Paint::Solid(kWhite));
    CoinAt(c, f, 0.4f, -0.5f, 0.42f);
    Finish(c);
    return c;
}

// A price tag with a percent sign, coloured by what it discounts.
void Tag(Canvas& c, const Frame& f, ColorF col) {
    // The outline is mirrored about the line x = y, on which the hole and the percent slash also
    // lie. There is no Finish here: the callers first add a coin or gem over the lower left end,
    // then finish the whole picture once.
    const Shape tag = f.Poly({{-0.2f, 0.95f}, {0.95f, 0.95f}, {0.95f, -0.2f}, {0.2f, -0.95f}, {-0.95f, 0.2f}});
    c.Fill(tag, Diagonal(f, -0.95f, 0.95f, 0.95f, -0.95f, col));
    c.Fill(f.Circle(0.55f, 0.55f, 0.12f), Paint::Solid(kWhite));
    Shape pct;
    pct.Add(f.Segment(-0.35f, -0.35f, 0.2f, 0.2f, 0.09f));
    pct.Add(Shape::Ring(f.P(-0.3f, 0.12f), f.L(0.13f), f.L(0.06f)));
    pct.Add(Shape::Ring(f.P(0.13f, -0.3f), f.L(0.13f), f.L(0.06f)));
    c.Fill(pct, Paint::Solid(kWhite));
}

Canvas BuffCoin() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    Tag(c, f, ColorF::Hex(0xF28C28));
    CoinAt(c, f, -0.5f, -0.5f, 0.42f);
    Finish(c);
    return c;
}

Canvas BuffDiamond() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    Tag(c, f, ColorF::Hex(0x9B6BE0));
    GemAt(c, f, -0.5f, -0.45f, 0.45f, kCyan);
    Finish(c);
    return c;
}

// A film screen with a play triangle: "watch a video".
Canvas Video() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    c.Fill(Box(f, -0.95f, 0.7f, 0.95f, -0.7f, 0.22f), Diagonal(f, -0.95f, 0.7f, 0.95f, -0.7f, kBlue));
    // The triangle runs from -0.3 to 0.48 so that its centroid, at x = -0.04, falls near the
    // middle; centring its bounding box would make it look shifted to the left.
    c.Fill(f.Poly({{-0.3f, 0.42f}, {0.48f, 0.0f}, {-0.3f, -0.42f}}), Paint::Solid(kWhite));
    Gloss(c, f, -0.45f, 0.45f, 0.35f, 0.1f, 0.4f);
    Finish(c);
    return c;
}

// A diamond pack: `count` stones heaped on a small velvet cushion.
Canvas Pack(int count) {
    IconCanvas ic(160, 8);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    c.Fill(f.Ellipse(0, -0.72f, 0.95f, 0.24f), Paint::Radial(f.P(-0.2f, -0.6f), f.L(1.0f), ColorF::Hex(0xC2185B), ColorF::Hex(0x6A0D33)));
    struct Stone { float x, y, r; };
    // Row count - 1 holds the stones for that count, so count has to be 1 to 6, and a larger
    // kPackCount needs another row here. Short rows are padded with zero stones, which the loop
    // does not reach because it stops at count. Lower stones come first, since later ones are
    // painted over them.
    static const std::array<std::array<Stone, 6>, 6> layouts = {{
        {{{0, -0.05f, 0.6f}}},
        {{{-0.32f, -0.2f, 0.48f}, {0.34f, -0.1f, 0.5f}}},
        {{{-0.45f, -0.3f, 0.42f}, {0.45f, -0.3f, 0.42f}, {0, 0.15f, 0.48f}}},
        {{{-0.5f, -0.35f, 0.38f}, {0.5f, -0.35f, 0.38f}, {-0.22f, 0.2f, 0.4f}, {0.26f, 0.22f, 0.42f}}},
        {{{-0.6f, -0.38f, 0.34f}, {0, -0.4f, 0.36f}, {0.6f, -0.38f, 0.34f}, {-0.3f, 0.12f, 0.38f}, {0.32f, 0.14f, 0.38f}}},
        {{{-0.6f, -0.4f, 0.33f}, {0, -0.42f, 0.34f}, {0.6f, -0.4f, 0.33f}, {-0.3f, 0.08f, 0.36f}, {0.32f, 0.1f, 0.36f}, {0, 0.55f, 0.4f}}},
    }};
    const std::array<ColorF, 3> tints = {kCyan, ColorF::Hex(0x5AB8FF), ColorF::Hex(0x7FE0F5)};
    for (int i = 0; i < count; ++i) {
        const Stone& s = layouts[static_cast<size_t>(count - 1)][static_cast<size_t>(i)];
        GemAt(c, f, s.x, s.y, s.r, tints[static_cast<size_t>(i) % tints.size()]);
    }
    if (count >= 4)
        for (auto [x, y] : std::array<std::pair<float, float>, 2>{{{-0.8f, 0.6f}, {0.78f, 0.45f}}})
            c.Fill(Shape::Star(f.P(x, y), f.L(0.16f), f.L(0.05f), 4), Paint::Solid(ColorF::Hex(0xFFF7D6)));
    Finish(c);
    return c;
}

// The lucky wheel: six sectors, sector i centred counter-clockwise 30 + 60 i degrees from the top
// (so turning the wheel clockwise by that angle brings it under the pointer), a gold rim with lights.
Canvas Wheel() {
    const int n = MetaArt::kWheelSize;
    IconCanvas ic(n, 10);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    const std::array<uint32_t, 6> colors = {0xF25C54, 0xFFB02E, 0x3D8BF2, 0x4CC25A, 0x9B6BE0, 0x29C5E6};
    c.Fill(f.Circle(0, 0, 1.0f), Diagonal(f, -1, 1, 1, -1, kGold));
    // This dark disc stays visible as a thin ring between the sectors, which end at 0.86, and the
    // gold rim, which starts at 0.9.
    c.Fill(f.Circle(0, 0, 0.9f), Paint::Solid(ColorF::Hex(0x7A4A00)));
    for (int i = 0; i < 6; ++i) {
        // Polar angles run clockwise: counter-clockwise centre 30 + 60 i is clockwise -(30 + 60 i).
        const float centre = -(30.0f + 60.0f * static_cast<float>(i)) * kPi / 180.0f;
        // Sector 0 is centred at -30 degrees and spans -60 to 0, just left of the top; sector 5
        // spans -360 to -300, which closes the circle on the top's right side.
        const float a0 = centre - kPi / 6, a1 = centre + kPi / 6;
        const ColorF col = ColorF::Hex(colors[static_cast<size_t>(i)]);
        c.Fill(ArcBand(f, 0, 0, 0.86f, 0.0f, a0, a1),
               Paint::Radial(f.P(0, 0), f.L(0.86f), {{0, col.Lighter(0.45f)}, {0.65f, col}, {1, col.Darker(0.2f)}}));
    }
    Shape spokes;
    // Multiples of 60 degrees are the sector boundaries, so the spokes cover the seams between
    // neighbouring sectors.
    for (int i = 0; i < 6; ++i) {
        const auto p = Polar(0, 0, 0.86f, static_cast<float>(i) * kPi / 3);
        spokes.Add(f.Segment(0, 0, p.first, p.second, 0.025f));
    }
    c.Fill(spokes, Paint::Solid(ColorF::Hex(0xFFF1C2)));
    for (int i = 0; i < 18; ++i) {
        const auto p = Polar(0, 0, 0.945f, static_cast<float>(i) * kPi / 9);
        c.Fill(f.Circle(p.first, p.second, 0.03f), Paint::Radial(f.P(p.first, p.second), f.L(0.035f), kWhite, ColorF::Hex(0xFFE9A0)));
    }
    c.Fill(f.Circle(0, 0, 0.16f), Sphere(f, 0, 0, 0.16f, kGold));
    c.Outline(4, kInk);
    return c;
}

// The pointer over the wheel's top, pointing down.
Canvas Pointer() {
    IconCanvas ic(128, 8);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    const Shape pointer = f.Poly({{-0.55f, 0.9f}, {0.55f, 0.9f}, {0.55f, 0.55f}, {0, -0.95f}, {-0.55f, 0.55f}});
    c.Fill(pointer, Paint::Linear(f.P(-0.55f, 0), f.P(0.55f, 0), kRed.Lighter(0.35f), kRed.Darker(0.3f)));
    c.Fill(f.Circle(0, 0.55f, 0.18f), Sphere(f, 0, 0.55f, 0.18f, kGold));
    Finish(c);
    return c;
}

// Tab plates: bright for the chosen tab, slate for the others; 9-sliced.
Canvas TabPlate(ColorF base, SpriteMeta& meta) {
    Canvas c(120, 72);
    c.Fill(Shape::RoundedRect(3, 3, 114, 66, 20), Paint::Linear({0, 3}, {0, 69}, base.Lighter(0.25f), base.Darker(0.15f)));
    c.Fill(Shape::RoundedRect(12, 8, 96, 18, 9), Paint::Solid(ColorF{1, 1, 1, 0.25f}));
    c.Outline(2.5f, kInk);
    // The border has to contain what must not stretch: the corners end at 3 + 20 = 23 pixels, and
    // the gloss ends 8 + 18 = 26 pixels from the top. That leaves a middle of 68 by 20; a larger
    // radius or gloss needs a larger border.
    meta.border = {26, 26, 26, 26};
    return c;
}

// A list card: a light plate with a soft rim; 9-sliced.
Canvas Card(SpriteMeta& meta) {
    Canvas c(96, 96);
    c.Fill(Shape::RoundedRect(3, 3, 90, 90, 18), Paint::Solid(ColorF::Hex(0x9FB4D8)));
    c.Fill(Shape::RoundedRect(7, 7, 82, 82, 15), Paint::Linear({0, 7}, {0, 89}, ColorF::Hex(0xF4F7FC), ColorF::Hex(0xDCE5F3)));
    c.Outline(2, kInk);
    meta.border = {24, 24, 24, 24};
    return c;
}

// The career statistics: a gold cup on a plinth with a star.
Canvas Career() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    c.Fill(Box(f, -0.5f, -0.62f, 0.5f, -0.95f, 0.08f), Diagonal(f, -0.5f, -0.62f, 0.5f, -0.95f, ColorF::Hex(0x7A4A2A)));
    c.Fill(f.Segment(0, -0.2f, 0, -0.62f, 0.18f), Paint::Solid(kGold.Darker(0.2f)));
    // The handles are whole rings painted before the cup, which then hides their inner parts;
    // painted after it, they would cross the cup's face.
    c.Fill(Shape::Ring(f.P(-0.62f, 0.45f), f.L(0.3f), f.L(0.18f)), Paint::Solid(kGold.Darker(0.1f)));
    c.Fill(Shape::Ring(f.P(0.62f, 0.45f), f.L(0.3f), f.L(0.18f)), Paint::Solid(kGold.Darker(0.1f)));
    const Shape cup = f.Poly({{-0.66f, 0.9f}, {0.66f, 0.9f}, {0.5f, 0.2f}, {0.18f, -0.2f}, {-0.18f, -0.2f}, {-0.5f, 0.2f}});
    c.Fill(cup, Diagonal(f, -0.66f, 0.9f, 0.66f, -0.2f, kGold));
    c.Fill(Shape::Star(f.P(0, 0.42f), f.L(0.26f), f.L(0.11f), 5), Paint::Solid(ColorF::Hex(0xFFF3B0)));
    Gloss(c, f, -0.3f, 0.65f, 0.14f, 0.1f, 0.55f);
    Finish(c);
    return c;
}

// A settings switch: a green track with the knob at the right when on, a grey one with the knob at
// the left when off; a tick or a cross on the track's free side.
Canvas Switch(bool on) {
    Canvas c(200, 96);
    const ColorF track = on ? kGreen : ColorF::Hex(0x8A94A6);
    // The radius 42 is half the track's height of 84, which makes both ends half circles.
    c.Fill(Shape::RoundedRect(4, 6, 192, 84, 42), Paint::Linear({0, 6}, {0, 90}, track.Darker(0.25f), track.Lighter(0.15f)));
    // The knob centres 46 and 154 are the centres of the round ends (4 + 42 and 196 - 42), so a
    // knob of radius 36 keeps an even 6 pixel gap there. The two mark positions mirror each other
    // about x = 100.
    const float knob = on ? 154 : 46, mark = on ? 58 : 142;
    if (on) {
        c.Fill(Shape::Segment({mark - 22, 48}, {mark - 6, 64}, 12), Paint::Solid(kWhite));
        c.Fill(Shape::Segment({mark - 6, 64}, {mark + 22, 32}, 12), Paint::Solid(kWhite));
    } else {
        c.Fill(Shape::Segment({mark - 18, 30}, {mark + 18, 66}, 11), Paint::Solid(ColorF{1, 1, 1, 0.85f}));
        c.Fill(Shape::Segment({mark - 18, 66}, {mark + 18, 30}, 11), Paint::Solid(ColorF{1, 1, 1, 0.85f}));
    }
    c.Fill(Shape::Circle({knob, 48}, 36), Paint::Radial({knob - 10, 36}, 44, kWhite, ColorF::Hex(0xD5DBE6)));
    c.Outline(2.5f, kInk);
    return c;
}

// Pairs a resource path with its painter. Only functions without arguments fit, which is why the
// packs, plates and switches are handled outside the table.
struct Row {
    const char* path;
    Canvas (*draw)();
};

// Keep the size in step with the rows: a row too many does not compile, while a size too large
// leaves zero-filled rows whose null draw pointer Write would call.
constexpr std::array<Row, 12> kRows = {{
    {"Sprites/UI/Meta/Close", Close},
    {"Sprites/UI/Meta/LevelArrow", LevelArrow},
    {"Sprites/UI/Meta/Lock", Lock},
    {"Sprites/UI/Meta/Owned", Owned},
    {"Sprites/UI/Meta/BuffOnline", BuffOnline},
    {"Sprites/UI/Meta/BuffOffline", BuffOffline},
    {"Sprites/UI/Meta/BuffCoin", BuffCoin},
    {"Sprites/UI/Meta/BuffDiamond", BuffDiamond},
    {"Sprites/UI/Meta/Video", Video},
    {"Sprites/UI/Meta/Wheel", Wheel},
    {"Sprites/UI/Meta/WheelPointer", Pointer},
    {"Sprites/UI/Meta/Career", Career},
}};

std::string PackPath(int i) { return fmt::format("IAPImage/Diamond{}", i); }

}  // namespace

// Returns the names in the order Write emits them, without drawing anything: 12 table rows, six
// packs numbered from 1, and five more, 23 in all.
std::vector<std::string> MetaArt::SpritePaths() {
    std::vector<std::string> paths;
    for (const Row& r : kRows) paths.push_back(r.path);
    for (int i = 1; i <= kPackCount; ++i) paths.push_back(PackPath(i));
    paths.push_back("Sprites/UI/Meta/TabOn");
    paths.push_back("Sprites/UI/Meta/TabOff");
    paths.push_back("Sprites/UI/Meta/Card");
    paths.push_back("Sprites/UI/Meta/SwitchOn");
    paths.push_back("Sprites/UI/Meta/SwitchOff");
    return paths;
}

// Draws and writes one picture after another. TabPlate and Card store their slice border in the
// SpriteMeta they are given; each plate has its own variable, so no border carries over to another
// sprite.
void MetaArt::Write(ResourceWriter& out) {
    for (const Row& r : kRows) out.WriteSprite(r.path, r.draw());
    for (int i = 1; i <= kPackCount; ++i) out.WriteSprite(PackPath(i), Pack(i));
    SpriteMeta on, off, card;
    out.WriteSprite("Sprites/UI/Meta/TabOn", TabPlate(ColorF::Hex(0xFFB02E), on), on);
    out.WriteSprite("Sprites/UI/Meta/TabOff", TabPlate(ColorF::Hex(0x5A6B8C), off), off);
    out.WriteSprite("Sprites/UI/Meta/Card", Card(card), card);
    out.WriteSprite("Sprites/UI/Meta/SwitchOn", Switch(true));
    out.WriteSprite("Sprites/UI/Meta/SwitchOff", Switch(false));
}

}  // namespace artgen
