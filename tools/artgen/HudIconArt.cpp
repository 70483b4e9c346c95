#include "tools/artgen/HudIconArt.h"

#include <array>
#include <cmath>

#include "tools/artgen/IconKit.h"
#include "tools/artgen/ResourceWriter.h"

namespace artgen {
namespace {

using namespace iconkit;

constexpr int kSize = HudIconArt::kIconSize;

const ColorF kWhite = ColorF::Hex(0xFFFFFF);
const ColorF kPaper = ColorF::Hex(0xF7F4EC);
const ColorF kSteel = ColorF::Hex(0x4A5568);
const ColorF kGreen = ColorF::Hex(0x3DBE4F);
const ColorF kGold = ColorF::Hex(0xF7B500);
const ColorF kRed = ColorF::Hex(0xE5484D);

// A shopping cart with two parcels in its basket.
Canvas Shop() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    // Parcels first: the basket covers their lower half.
    c.Fill(Box(f, -0.42f, 0.86f, 0.08f, 0.3f, 0.06f), Diagonal(f, -0.42f, 0.86f, 0.08f, 0.3f, ColorF::Hex(0x3D8BF2)));
    c.Fill(Box(f, -0.2f, 0.86f, -0.12f, 0.3f, 0.0f), Paint::Solid(ColorF::Hex(0xFFE08A)));
    c.Fill(Box(f, 0.12f, 0.7f, 0.66f, 0.3f, 0.06f), Diagonal(f, 0.12f, 0.7f, 0.66f, 0.3f, ColorF::Hex(0xF25C54)));
    c.Fill(Box(f, 0.35f, 0.7f, 0.43f, 0.3f, 0.0f), Paint::Solid(ColorF::Hex(0xFFE08A)));
    // Basket: a trapezoid, wide at the top.
    const std::pair<float, float> tl{-0.66f, 0.42f}, tr{0.94f, 0.42f}, br{0.76f, -0.32f}, bl{-0.47f, -0.32f};
    const Shape basket = f.Poly({tl, tr, br, bl});
    c.Fill(basket, Vertical(f, 0.42f, -0.32f, ColorF::Hex(0xE9EEF5), 0.3f, 0.2f));
    // Wire grid: three uprights and one rail.
    auto lerp = [](std::pair<float, float> a, std::pair<float, float> b, float t) {
        return std::pair<float, float>{a.first + (b.first - a.first) * t, a.second + (b.second - a.second) * t};
    };
    Shape grid;
    for (float t : {0.25f, 0.5f, 0.75f}) {
        const auto a = lerp(tl, tr, t), b = lerp(bl, br, t);
        grid.Add(f.Segment(a.first, a.second, b.first, b.second, 0.07f));
    }
    const auto m0 = lerp(tl, bl, 0.5f), m1 = lerp(tr, br, 0.5f);
    grid.Add(f.Segment(m0.first, m0.second, m1.first, m1.second, 0.07f));
    c.Fill(grid, Paint::Solid(ColorF::Hex(0x9AA7BA)));
    c.Fill(f.Poly({tl, tr, {0.91f, 0.32f}, {-0.63f, 0.32f}}), Paint::Solid(ColorF::Hex(0xFF9A2E)));
    // Frame: handle grip, the side down to the rail, the rail under the basket.
    const Shape frame = Polyline(f, {{-0.98f, 0.74f}, {-0.74f, 0.74f}, {-0.42f, -0.52f}, {0.74f, -0.52f}}, 0.12f);
    c.Fill(frame, Paint::Linear(f.P(0, 0.74f), f.P(0, -0.52f), kSteel.Lighter(0.3f), kSteel.Darker(0.2f)));
    c.Fill(f.Segment(-1.0f, 0.74f, -0.86f, 0.74f, 0.16f), Paint::Solid(kRed));
    // Wheels.
    for (float x : {-0.3f, 0.58f}) {
        c.Fill(f.Circle(x, -0.74f, 0.16f), Sphere(f, x, -0.74f, 0.16f, ColorF::Hex(0x2D3340)));
        c.Fill(f.Circle(x, -0.74f, 0.06f), Paint::Solid(ColorF::Hex(0xC9D1D9)));
    }
    Gloss(c, f, -0.1f, 0.22f, 0.4f, 0.07f, 0.5f);
    Finish(c);
    return c;
}

// A clipboard with a checklist: two rows ticked, the third waiting.
Canvas Tasks() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    c.Fill(Box(f, -0.74f, 0.84f, 0.74f, -0.98f, 0.12f), Diagonal(f, -0.74f, 0.84f, 0.74f, -0.98f, ColorF::Hex(0xB87333)));
    c.Fill(Box(f, -0.6f, 0.7f, 0.6f, -0.86f, 0.06f), Vertical(f, 0.7f, -0.86f, kPaper, 0.2f, 0.08f));
    // Clip.
    c.Fill(Box(f, -0.34f, 0.98f, 0.34f, 0.58f, 0.1f), Vertical(f, 0.98f, 0.58f, ColorF::Hex(0xB8C2CF), 0.4f, 0.3f));
    c.Fill(f.Circle(0, 0.84f, 0.07f), Paint::Solid(ColorF::Hex(0x5A6578)));
    const std::array<float, 3> rows = {0.3f, -0.1f, -0.5f};
    for (size_t i = 0; i < rows.size(); ++i) {
        const float y = rows[i];
        c.Fill(Box(f, -0.5f, y + 0.14f, -0.22f, y - 0.14f, 0.05f), Paint::Solid(ColorF::Hex(0xFFFFFF)));
        c.Stroke(Box(f, -0.5f, y + 0.14f, -0.22f, y - 0.14f, 0.05f), f.L(0.04f), Paint::Solid(ColorF::Hex(0x8A94A6)));
        c.Fill(f.Segment(-0.1f, y + 0.03f, 0.44f, y + 0.03f, 0.09f), Paint::Solid(ColorF::Hex(0x9AA5B8)));
        c.Fill(f.Segment(-0.1f, y - 0.1f, 0.22f, y - 0.1f, 0.06f), Paint::Solid(ColorF::Hex(0xC3CAD6)));
        if (i < 2) c.Fill(Tick(f, -0.33f, y + 0.02f, 0.36f, 0.11f), Paint::Solid(kGreen.Darker(0.1f)));
    }
    Gloss(c, f, -0.42f, 0.62f, 0.22f, 0.06f, 0.45f);
    Finish(c);
    return c;
}

// A prize wheel of eight coloured slices with a pointer on top.
Canvas Spin() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    const float cy = -0.08f;
    const std::array<uint32_t, 8> slices = {0xF25C54, 0xFFD34D, 0x3D8BF2, 0x4CC25A, 0x9B6BE0, 0xFF9A2E, 0x29C5E6, 0xFF6FB5};
    c.Fill(f.Circle(0, cy, 0.92f), Diagonal(f, -0.9f, 0.8f, 0.9f, -1.0f, kGold));
    for (size_t i = 0; i < slices.size(); ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / 8.0f - kPi / 8, a1 = a0 + 2 * kPi / 8;
        const ColorF col = ColorF::Hex(slices[i]);
        c.Fill(ArcBand(f, 0, cy, 0.76f, 0.0f, a0, a1),
               Paint::Radial(f.P(0, cy), f.L(0.76f), {{0, col.Lighter(0.35f)}, {0.7f, col}, {1, col.Darker(0.2f)}}));
    }
    // Spokes and rim lights at the slice borders.
    Shape spokes;
    for (int i = 0; i < 8; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 8.0f - kPi / 8;
        const auto p = Polar(0, cy, 0.76f, a);
        spokes.Add(f.Segment(0, cy, p.first, p.second, 0.035f));
    }
    c.Fill(spokes, Paint::Solid(ColorF::Hex(0xFFF1C2)));
    for (int i = 0; i < 8; ++i) {
        const auto p = Polar(0, cy, 0.84f, 2 * kPi * static_cast<float>(i) / 8.0f);
        c.Fill(f.Circle(p.first, p.second, 0.055f), Paint::Radial(f.P(p.first, p.second), f.L(0.06f), kWhite, ColorF::Hex(0xFFE9A0)));
    }
    c.Fill(f.Circle(0, cy, 0.17f), Sphere(f, 0, cy, 0.17f, kGold));
    c.Fill(f.Circle(0, cy, 0.06f), Paint::Solid(ColorF::Hex(0xFFF7D6)));
    // Pointer.
    const Shape pointer = f.Poly({{-0.17f, 1.0f}, {0.17f, 1.0f}, {0.17f, 0.9f}, {0, 0.62f}, {-0.17f, 0.9f}});
    c.Fill(pointer, Paint::Linear(f.P(-0.17f, 0), f.P(0.17f, 0), kRed.Lighter(0.3f), kRed.Darker(0.3f)));
    c.Stroke(pointer, f.L(0.035f), Paint::Solid(kInk));
    Gloss(c, f, -0.32f, 0.3f, 0.28f, 0.16f, 0.4f);
    Finish(c);
    return c;
}

// A wall calendar: red header with binder rings, a grid of days ticked off and today's star.
Canvas Sign() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    const Shape page = Box(f, -0.86f, 0.72f, 0.86f, -0.92f, 0.14f);
    c.Fill(page, Vertical(f, 0.72f, -0.92f, kRed, 0.2f, 0.25f));
    const float headerBottom = f.P(0, 0.3f).y;
    c.Fill(page.ClippedY(headerBottom, static_cast<float>(kSize)), Vertical(f, 0.3f, -0.92f, kPaper, 0.2f, 0.1f));
    c.Fill(f.Segment(-0.86f, 0.3f, 0.86f, 0.3f, 0.04f), Paint::Solid(kRed.Darker(0.4f)));
    // Binder rings through the header.
    for (float x : {-0.42f, 0.42f}) {
        c.Fill(f.Circle(x, 0.5f, 0.08f), Paint::Solid(kRed.Darker(0.55f)));
        c.Fill(f.Segment(x, 0.5f, x, 0.92f, 0.12f), Paint::Linear(f.P(x - 0.06f, 0), f.P(x + 0.06f, 0), ColorF::Hex(0xE8EDF3), ColorF::Hex(0x7D889A)));
    }
    // Six days: four ticked, today's gift star, one to come.
    for (int i = 0; i < 6; ++i) {
        const float x = -0.52f + 0.52f * static_cast<float>(i % 3);
        const float y = -0.02f - 0.5f * static_cast<float>(i / 3);
        const ColorF cell = i == 4 ? ColorF::Hex(0xFFD34D) : ColorF::Hex(0xDCE3EE);
        c.Fill(Box(f, x - 0.2f, y + 0.19f, x + 0.2f, y - 0.19f, 0.06f), Paint::Solid(cell));
        if (i < 4) c.Fill(Tick(f, x, y, 0.3f, 0.1f), Paint::Solid(kGreen.Darker(0.1f)));
        if (i == 4) c.Fill(Shape::Star(f.P(x, y), f.L(0.17f), f.L(0.075f), 5), Paint::Solid(ColorF::Hex(0xE0541C)));
    }
    Gloss(c, f, -0.45f, 0.58f, 0.3f, 0.07f, 0.45f);
    Finish(c);
    return c;
}

// A steel gear with eight teeth.
Canvas Settings() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    constexpr int kTeeth = 8;
    const float outer = 0.95f, root = 0.7f;
    Contour gear;
    for (int i = 0; i < kTeeth; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kTeeth;
        const float step = 2 * kPi / kTeeth;
        // Root arc, flank, tip, flank: a tooth takes 45 % of its step at the tip.
        for (const auto& [da, r] : std::initializer_list<std::pair<float, float>>{
                 {-0.5f, root}, {-0.36f, root}, {-0.22f, outer}, {0.22f, outer}, {0.36f, root}}) {
            const auto p = Polar(0, 0, r, a + da * step);
            gear.push_back(f.P(p.first, p.second));
        }
    }
    Shape body(gear);
    body.AddHole(Shape::Circle(f.P(0, 0), f.L(0.28f)).contours()[0]);
    const ColorF metal = ColorF::Hex(0xB8C2CF);
    c.Fill(body, Diagonal(f, -0.8f, 0.8f, 0.8f, -0.8f, metal));
    c.Fill(Shape::Ring(f.P(0, 0), f.L(0.5f), f.L(0.28f)), Diagonal(f, 0.5f, -0.5f, -0.5f, 0.5f, metal.Darker(0.1f)));
    c.Stroke(Shape::Circle(f.P(0, 0), f.L(0.5f)), f.L(0.03f), Paint::Solid(metal.Darker(0.45f)));
    c.Stroke(Shape::Circle(f.P(0, 0), f.L(0.28f)), f.L(0.05f), Paint::Solid(metal.Darker(0.55f)));
    Gloss(c, f, -0.36f, 0.42f, 0.24f, 0.14f, 0.6f);
    Finish(c);
    return c;
}

// A piggy bank with a coin dropping into its slot.
Canvas Pot() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    const ColorF pink = ColorF::Hex(0xFF8FB1);
    // Far legs and ear first, in shade.
    c.Fill(Box(f, -0.34f, -0.4f, -0.14f, -0.86f, 0.07f), Paint::Solid(pink.Darker(0.3f)));
    c.Fill(Box(f, 0.4f, -0.4f, 0.6f, -0.86f, 0.07f), Paint::Solid(pink.Darker(0.3f)));
    // Curly tail.
    c.Fill(Polyline(f, {{-0.72f, 0.0f}, {-0.9f, 0.06f}, {-0.94f, 0.2f}, {-0.84f, 0.26f}, {-0.8f, 0.14f}}, 0.07f), Paint::Solid(pink.Darker(0.2f)));
    c.Fill(f.Ellipse(0, -0.12f, 0.8f, 0.6f), Paint::Radial(f.P(-0.25f, 0.15f), f.L(1.0f), {{0, pink.Lighter(0.45f)}, {0.55f, pink}, {1, pink.Darker(0.35f)}}));
    c.Fill(Box(f, -0.6f, -0.46f, -0.38f, -0.9f, 0.07f), Vertical(f, -0.46f, -0.9f, pink, 0.1f, 0.2f));
    c.Fill(Box(f, 0.18f, -0.46f, 0.4f, -0.9f, 0.07f), Vertical(f, -0.46f, -0.9f, pink, 0.1f, 0.2f));
    // Ear, snout, eye.
    c.Fill(f.Poly({{0.28f, 0.38f}, {0.44f, 0.74f}, {0.6f, 0.3f}}), Paint::Linear(f.P(0.3f, 0.7f), f.P(0.6f, 0.3f), pink.Lighter(0.2f), pink.Darker(0.3f)));
    c.Fill(f.Ellipse(0.8f, -0.16f, 0.17f, 0.22f), Paint::Radial(f.P(0.76f, -0.1f), f.L(0.25f), pink.Lighter(0.2f), pink.Darker(0.25f)));
    c.Fill(f.Ellipse(0.76f, -0.1f, 0.035f, 0.06f).Add(f.Ellipse(0.86f, -0.22f, 0.035f, 0.06f)), Paint::Solid(pink.Darker(0.6f)));
    c.Fill(f.Circle(0.48f, 0.12f, 0.07f), Paint::Solid(kInk));
    c.Fill(f.Circle(0.46f, 0.15f, 0.025f), Paint::Solid(kWhite));
    // Slot and coin.
    c.Fill(Box(f, -0.26f, 0.44f, 0.14f, 0.34f, 0.05f), Paint::Solid(pink.Darker(0.65f)));
    c.Fill(f.Circle(-0.06f, 0.7f, 0.24f), Sphere(f, -0.06f, 0.7f, 0.24f, kGold));
    c.Fill(f.Circle(-0.06f, 0.7f, 0.16f), Paint::Solid(kGold.Darker(0.12f)));
    c.Fill(Shape::Star(f.P(-0.06f, 0.7f), f.L(0.11f), f.L(0.05f), 5), Paint::Solid(kGold.Lighter(0.5f)));
    Gloss(c, f, -0.3f, 0.14f, 0.3f, 0.14f, 0.55f);
    Finish(c);
    return c;
}

// A speedometer with the needle in the red, and a fast-forward chevron below the hub.
// The speedometer; the dial alone (no needle) backs the speed-x2 dialog's own needle.
Canvas SpeedDial(bool needle) {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    c.Fill(f.Circle(0, 0, 0.96f), Diagonal(f, -0.9f, 0.9f, 0.9f, -0.9f, ColorF::Hex(0xC9D1D9)));
    c.Fill(f.Circle(0, 0, 0.82f), Paint::Radial(f.P(-0.2f, 0.3f), f.L(1.0f), ColorF::Hex(0x34466B), ColorF::Hex(0x141C2E)));
    // Green, yellow and red zones round the top.
    const float start = -2.2f, end = 2.2f;
    const std::array<std::pair<float, uint32_t>, 3> zones = {{{-0.6f, 0x4CC25A}, {0.7f, 0xFFD34D}, {end, 0xF25C54}}};
    float a = start;
    for (const auto& [until, colour] : zones) {
        c.Fill(ArcBand(f, 0, 0, 0.74f, 0.58f, a, until), Paint::Solid(ColorF::Hex(colour)));
        a = until;
    }
    Shape ticks;
    for (int i = 0; i <= 8; ++i) {
        const float t = start + (end - start) * static_cast<float>(i) / 8.0f;
        const auto p0 = Polar(0, 0, 0.54f, t), p1 = Polar(0, 0, 0.44f, t);
        ticks.Add(f.Segment(p0.first, p0.second, p1.first, p1.second, 0.05f));
    }
    c.Fill(ticks, Paint::Solid(ColorF::Hex(0xE8EDF3)));
    // Fast-forward chevrons in the open bottom of the dial.
    for (float x : {-0.2f, 0.08f})
        c.Fill(f.Poly({{x - 0.1f, -0.36f}, {x + 0.14f, -0.52f}, {x - 0.1f, -0.68f}}), Paint::Solid(ColorF::Hex(0x7FF0FF)));
    if (needle) {
        // Needle towards the red.
        const float na = 1.35f;
        const auto tip = Polar(0, 0, 0.7f, na), l = Polar(0, 0, 0.08f, na - kPi / 2), r = Polar(0, 0, 0.08f, na + kPi / 2);
        c.Fill(f.Poly({tip, r, l}), Paint::Solid(ColorF::Hex(0xFF4A3D)));
        c.Fill(f.Circle(0, 0, 0.13f), Sphere(f, 0, 0, 0.13f, ColorF::Hex(0xC9D1D9)));
    }
    Gloss(c, f, -0.3f, 0.5f, 0.34f, 0.14f, 0.35f);
    Finish(c);
    return c;
}

Canvas Speed() { return SpeedDial(true); }
Canvas Dial() { return SpeedDial(false); }

// A speech bubble with a question mark.
Canvas Help() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    Shape bubble = f.Ellipse(0.04f, 0.1f, 0.9f, 0.8f);
    bubble.Add(f.Poly({{-0.56f, -0.4f}, {-0.78f, -0.98f}, {-0.08f, -0.58f}}));
    c.Fill(bubble, Paint::Radial(f.P(-0.3f, 0.4f), f.L(1.3f), kWhite, ColorF::Hex(0xC9D6EA)));
    const ColorF mark = ColorF::Hex(0x2F6FD0);
    // The hook: an arc from the left over the top to the lower right, then the stem, then the dot.
    const float hx = 0.04f, hy = 0.34f, hr = 0.28f, w = 0.17f;
    Shape q = ArcBand(f, hx, hy, hr + w * 0.5f, hr - w * 0.5f, -1.45f, 2.35f);
    const auto end = Polar(hx, hy, hr, 2.35f);
    q.Add(Polyline(f, {end, {hx, 0.0f}, {hx, -0.16f}}, w));
    q.Add(f.Circle(hx + std::sin(-1.45f) * hr, hy + std::cos(-1.45f) * hr, w * 0.5f));  // round end of the hook
    q.Add(f.Circle(hx, -0.44f, 0.12f));
    c.Fill(q, Paint::Linear(f.P(0, 0.7f), f.P(0, -0.56f), mark.Lighter(0.2f), mark.Darker(0.25f)));
    Gloss(c, f, -0.4f, 0.5f, 0.3f, 0.16f, 0.7f);
    Finish(c);
    return c;
}

// Four feature tiles: the folded-away buttons.
Canvas More() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    const std::array<uint32_t, 4> tiles = {0xFF9A2E, 0x4CC25A, 0x3D8BF2, 0xFF6FB5};
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -0.46f : 0.46f, y = i < 2 ? 0.46f : -0.46f;
        const ColorF col = ColorF::Hex(tiles[static_cast<size_t>(i)]);
        c.Fill(Box(f, x - 0.38f, y + 0.38f, x + 0.38f, y - 0.38f, 0.12f), Diagonal(f, x - 0.38f, y + 0.38f, x + 0.38f, y - 0.38f, col));
        Gloss(c, f, x - 0.1f, y + 0.18f, 0.2f, 0.08f, 0.55f);
    }
    Finish(c);
    return c;
}

// Two gold chevrons closing in on a star: planes joining into a better one by themselves.
Canvas AutoMerge() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    c.Fill(f.Circle(0, 0, 0.96f), Diagonal(f, -0.9f, 0.9f, 0.9f, -0.9f, ColorF::Hex(0x8FE3A0)));
    c.Fill(f.Circle(0, 0, 0.82f), Paint::Radial(f.P(-0.2f, 0.3f), f.L(1.0f), ColorF::Hex(0x2E8B57), ColorF::Hex(0x145233)));
    for (float side : {-1.0f, 1.0f}) {
        const float x = 0.62f * side, tip = 0.3f * side;
        c.Fill(f.Poly({{x, 0.34f}, {tip, 0.0f}, {x, -0.34f}, {x + 0.16f * side, -0.34f}, {tip + 0.2f * side, 0.0f},
                       {x + 0.16f * side, 0.34f}}),
               Paint::Solid(kGold));
    }
    c.Fill(Shape::Star(f.P(0, 0), f.L(0.26f), f.L(0.11f), 5), Paint::Solid(kWhite));
    c.Fill(f.Circle(0, -0.6f, 0.1f), Paint::Solid(ColorF::Hex(0x7FF0FF)));
    Gloss(c, f, -0.3f, 0.5f, 0.34f, 0.14f, 0.35f);
    Finish(c);
    return c;
}

// A film screen with a play triangle: watch a video.
Canvas Video() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    c.Fill(Box(f, -0.9f, 0.7f, 0.9f, -0.7f, 0.18f), Vertical(f, 0.7f, -0.7f, ColorF::Hex(0xF25C54), 0.3f, 0.2f));
    c.Fill(Box(f, -0.72f, 0.54f, 0.72f, -0.54f, 0.1f), Paint::Solid(ColorF::Hex(0x2A1420)));
    c.Fill(f.Poly({{-0.22f, 0.36f}, {0.38f, 0.0f}, {-0.22f, -0.36f}}), Paint::Solid(kWhite));
    Gloss(c, f, -0.3f, 0.46f, 0.4f, 0.1f, 0.4f);
    Finish(c);
    return c;
}

// A crescent moon over a stack of coins: coins earned while away.
Canvas Offline() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    const ColorF night = ColorF::Hex(0x1E2A4D);
    c.Fill(f.Circle(0, 0, 0.96f), Paint::Solid(ColorF::Hex(0x6F7FB8)));
    c.Fill(f.Circle(0, 0, 0.84f), Paint::Solid(night));
    c.Fill(f.Circle(-0.2f, 0.24f, 0.48f), Paint::Solid(ColorF::Hex(0xFFE08A)));
    c.Fill(f.Circle(0.02f, 0.38f, 0.42f), Paint::Solid(night));
    for (int i = 0; i < 3; ++i) {
        const float y = -0.68f + 0.2f * static_cast<float>(i);
        c.Fill(f.Ellipse(0.24f, y, 0.44f, 0.15f), Paint::Solid(kGold.Darker(0.2f)));
        c.Fill(f.Ellipse(0.24f, y + 0.05f, 0.44f, 0.13f), Paint::Solid(kGold));
    }
    c.Fill(Shape::Star(f.P(0.4f, 0.5f), f.L(0.14f), f.L(0.06f), 4), Paint::Solid(kWhite));
    Finish(c);
    return c;
}

// A steel bin with its lid lifted and a gold coin going in: a plane dropped here is sold.
Canvas Bin() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    const ColorF steel = ColorF::Hex(0xB8C2CF);
    // The body: narrower at the foot, three ribs.
    const Shape body = f.Poly({{-0.62f, 0.3f}, {0.62f, 0.3f}, {0.48f, -0.96f}, {-0.48f, -0.96f}});
    c.Fill(body, Paint::Linear(f.P(-0.62f, 0), f.P(0.62f, 0), steel.Lighter(0.3f), steel.Darker(0.35f)));
    Shape ribs;
    for (float x : {-0.28f, 0.0f, 0.28f}) ribs.Add(f.Segment(x, 0.16f, x * 0.82f, -0.82f, 0.08f));
    c.Fill(ribs, Paint::Solid(kSteel.Lighter(0.15f)));
    // The lid, tipped up on the right, with its handle.
    const Shape lid = f.Poly({{-0.74f, 0.36f}, {0.66f, 0.62f}, {0.7f, 0.46f}, {-0.72f, 0.2f}});
    c.Fill(lid, Paint::Linear(f.P(0, 0.62f), f.P(0, 0.2f), steel.Lighter(0.4f), steel.Darker(0.2f)));
    c.Fill(f.Segment(-0.12f, 0.5f, 0.18f, 0.56f, 0.12f), Paint::Solid(kSteel));
    // The coin dropping in over the raised side.
    c.Fill(f.Circle(0.5f, 0.8f, 0.26f), Sphere(f, 0.5f, 0.8f, 0.26f, kGold));
    c.Fill(Shape::Star(f.P(0.5f, 0.8f), f.L(0.14f), f.L(0.06f), 5), Paint::Solid(ColorF::Hex(0xFFF1C2)));
    Gloss(c, f, -0.3f, -0.1f, 0.12f, 0.36f, 0.35f);
    Finish(c);
    return c;
}

// Two crossed swords over a red shield: into battle.
Canvas Battle() {
    IconCanvas ic(kSize);
    Canvas& c = ic.canvas;
    const Frame& f = ic.frame;
    const Shape shield = f.Poly({{-0.56f, 0.66f}, {0.56f, 0.66f}, {0.5f, -0.2f}, {0, -0.78f}, {-0.5f, -0.2f}});
    c.Fill(shield, Vertical(f, 0.66f, -0.78f, kRed, 0.3f, 0.3f));
    c.Stroke(shield, f.L(0.06f), Paint::Solid(kGold));
    for (float side : {-1.0f, 1.0f}) {
        // Blade from the lower corner up across the shield, guard and grip at the foot.
        const float x0 = -0.62f * side, x1 = 0.72f * side;
        c.Fill(f.Poly({{x0 + 0.08f * side, -0.52f}, {x1, 0.86f}, {x1 - 0.2f * side, 0.88f}, {x0 - 0.06f * side, -0.4f}}),
               Paint::Linear(f.P(x0, 0), f.P(x1, 0), ColorF::Hex(0xF2F5F9), ColorF::Hex(0x9AA7BA)));
        c.Fill(f.Segment(x0 - 0.2f * side, -0.3f, x0 + 0.2f * side, -0.62f, 0.12f), Paint::Solid(kGold));
        c.Fill(f.Segment(x0 - 0.04f * side, -0.6f, x0 - 0.2f * side, -0.82f, 0.12f), Paint::Solid(ColorF::Hex(0x7A4A24)));
        c.Fill(f.Circle(x0 - 0.24f * side, -0.88f, 0.09f), Paint::Solid(kGold));
    }
    Gloss(c, f, -0.2f, 0.42f, 0.26f, 0.1f, 0.4f);
    Finish(c);
    return c;
}

struct IconRow {
    const char* name;
    Canvas (*draw)();
};

// Every HUD icon. A new icon: its drawing function and a row here (the manifest and the checker
// pick it up from this table).
constexpr std::array<IconRow, 15> kIcons = {{
    {"Shop", Shop},
    {"Tasks", Tasks},
    {"Spin", Spin},
    {"Sign", Sign},
    {"Settings", Settings},
    {"Pot", Pot},
    {"Speed", Speed},
    {"Help", Help},
    {"More", More},
    {"AutoMerge", AutoMerge},
    {"Video", Video},
    {"Offline", Offline},
    {"Dial", Dial},
    {"Bin", Bin},
    {"Battle", Battle},
}};

std::string IconPath(const std::string& name) { return "Sprites/UI/Icon/" + name; }

// A nearly white disc with a darker lip and gloss, for tinting: the image's colour makes the
// button's colour (the blue circle button would turn every tint muddy).
Canvas RoundButton() {
    Canvas c(128, 128);
    c.Fill(Shape::Circle({64, 68}, 58), Paint::Solid(ColorF{0.62f, 0.62f, 0.64f, 1}));
    c.Fill(Shape::Circle({64, 63}, 58), Paint::Radial({52, 44}, 78, {{0, ColorF{1, 1, 1, 1}}, {0.6f, ColorF{0.93f, 0.93f, 0.94f, 1}}, {1, ColorF{0.8f, 0.8f, 0.83f, 1}}}));
    c.Fill(Shape::Ring({64, 63}, 58, 52), Paint::Solid(ColorF{1, 1, 1, 0.35f}));
    c.Fill(Shape::Ellipse({64, 34}, 36, 17), Paint::Linear({0, 17}, {0, 51}, ColorF{1, 1, 1, 0.55f}, ColorF{1, 1, 1, 0.0f}));
    c.Outline(3, kInk);
    return c;
}

// The red point of a button with something to collect.
Canvas RedPoint() {
    Canvas c(48, 48);
    const ColorF red = ColorF::Hex(0xF23A3A);
    c.Fill(Shape::Circle({24, 24}, 20), Paint::Solid(kWhite));
    c.Fill(Shape::Circle({24, 24}, 16), Paint::Radial({19, 18}, 20, red.Lighter(0.35f), red.Darker(0.2f)));
    c.Fill(Shape::Ellipse({21, 16}, 7, 4), Paint::Solid(ColorF{1, 1, 1, 0.6f}));
    c.Outline(2, ColorF::Hex(0x5C1010));
    return c;
}

// The chevron over the pack button while its column is out: pressing folds it up.
Canvas FoldArrow() {
    Canvas c(64, 48);
    Shape chevron;
    chevron.Add(Shape::Segment({12, 34}, {32, 14}, 11)).Add(Shape::Segment({32, 14}, {52, 34}, 11));
    c.Fill(chevron, Paint::Linear({0, 8}, {0, 40}, kWhite, ColorF::Hex(0xFFE08A)));
    c.Outline(2.5f, kInk);
    c.DropShadow(0, 2, 1.5f, ColorF{0.02f, 0.04f, 0.1f, 0.35f});
    return c;
}

// The plate under a button's label: a dark translucent pill, 9-sliced (border 17).
Canvas LabelPlate(SpriteMeta& meta) {
    Canvas c(72, 40);
    c.Fill(Shape::RoundedRect(2, 2, 68, 36, 17), Paint::Linear({0, 2}, {0, 38}, ColorF{0.1f, 0.16f, 0.32f, 0.82f}, ColorF{0.03f, 0.06f, 0.16f, 0.82f}));
    c.Stroke(Shape::RoundedRect(3, 3, 66, 34, 16), 1.5f, Paint::Solid(ColorF{1, 1, 1, 0.22f}));
    meta.border = {18, 18, 18, 18};
    return c;
}

}  // namespace

std::vector<std::string> HudIconArt::SpritePaths() {
    std::vector<std::string> paths = {"Sprites/UI/RoundButton", "Sprites/UI/RedPoint", "Sprites/UI/LabelPlate",
                                      "Sprites/UI/FoldArrow"};
    for (const IconRow& row : kIcons) paths.push_back(IconPath(row.name));
    return paths;
}

void HudIconArt::Write(ResourceWriter& out) {
    out.WriteSprite("Sprites/UI/RoundButton", RoundButton());
    out.WriteSprite("Sprites/UI/RedPoint", RedPoint());
    SpriteMeta plate;
    out.WriteSprite("Sprites/UI/LabelPlate", LabelPlate(plate), plate);
    out.WriteSprite("Sprites/UI/FoldArrow", FoldArrow());
    for (const IconRow& row : kIcons) out.WriteSprite(IconPath(row.name), row.draw());
}

}  // namespace artgen
