/*
 * Paints the scrolling battle maps, their round icons and two clouds from noise, simple shapes and
 * seeded random numbers. A map starts with an opaque ground that fills the canvas, and features
 * are layered over it. Its top and bottom edges must match: the noise repeats over the map height,
 * shapes that may cross the edge are drawn again one height above and below, and the rivers use
 * whole sine periods. The seeds are fixed, so a scene's layout depends on the order of its random
 * draws, and an added draw shifts every later one. WriteMap draws a map once and cuts the icon
 * from the same canvas.
 */
#include "tools/artgen/MapArt.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/artgen/Manifest.h"
#include "tools/artgen/Random.h"
#include "tools/artgen/ResourceWriter.h"

namespace artgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The map size as floats; kH is also the distance after which a map repeats.
constexpr float kH = static_cast<float>(MapArt::kHeight);
constexpr float kW = static_cast<float>(MapArt::kWidth);

// Hashes a lattice point to a value from 0 to 1, both included. The arithmetic is unsigned, so
// overflow and negative coordinates wrap in a defined way, and the same point and seed give the
// same value, which the tiling relies on.
float Lattice(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^ seed * 83492791u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

// Value noise that repeats every `periodY` lattice cells along y.
float Noise(float x, float y, int periodY, uint32_t seed) {
    // Floor, not a plain cast, keeps negative positions continuous: -0.5 belongs to cell -1 with
    // fraction 0.5.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    // Smoothstep weights flatten out at the cell borders, which hides the lattice lines that
    // linear weights would show.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    // `%` keeps the sign of its left side, so the period is added before the second modulo: with a
    // period of 12, -1 becomes 11 and 12 becomes 0.
    auto wy = [&](int v) { return ((v % periodY) + periodY) % periodY; };
    const float a = Lattice(x0, wy(y0), seed), b = Lattice(x0 + 1, wy(y0), seed);
    const float c = Lattice(x0, wy(y0 + 1), seed), d = Lattice(x0 + 1, wy(y0 + 1), seed);
    // Blends along x on the upper and the lower row, then between the two rows by sy.
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Three octaves, cell sizes that divide the height so the sum tiles too.
float Fbm(float x, float y, uint32_t seed) {
    // A height of 1020 holds 12, 30 and 68 of these cells. A size that left a remainder would be
    // rounded down in the period below, and the noise would no longer meet itself at the seam. The
    // amplitudes add up to 1, so the sum stays within 0 to 1.
    constexpr std::array<int, 3> cells = {85, 34, 15};
    constexpr std::array<float, 3> amps = {0.55f, 0.3f, 0.15f};
    float v = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const float cs = static_cast<float>(cells[i]);
        // A seed of its own gives each octave a different lattice, so their patterns do not line
        // up.
        v += amps[i] * Noise(x / cs, y / cs, MapArt::kHeight / cells[i], seed + static_cast<uint32_t>(i) * 101u);
    }
    return v;
}

// Must run first, as it overwrites every pixel. The stretch raises contrast: noise up to 0.25 is
// fully dark, 0.5 mixes in 45 % light, and from about 0.81 it is fully light.
void Ground(Canvas& c, ColorF dark, ColorF light, uint32_t seed) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float n = Fbm(static_cast<float>(x), static_cast<float>(y), seed);
            c.BlendPixel(x, y, dark.Mix(light, std::clamp((n - 0.25f) * 1.8f, 0.0f, 1.0f)), 1);
        }
}

// Draws the shape at its place and one height above and below, so features cross the seam.
void Wrapped(Canvas& c, const Shape& s, const Paint& p, float opacity = 1) {
    for (float dy : {-kH, 0.0f, kH}) {
        // Paints are positioned in absolute pixels: radial centres must move with the copy.
        c.Fill(s.Translated({0, dy}), p, opacity);
    }
}

// The counterpart of Wrapped for radial paints, which builds the paint anew around each copy. A
// circle of radius 16 centred at y = 10 loses 6 rows above the top edge; the copy one height lower
// supplies them at the bottom.
void WrappedRadial(Canvas& c, Vec2 centre, float r, std::vector<GradientStop> stops, float opacity = 1) {
    for (float dy : {-kH, 0.0f, kH}) {
        const Vec2 cc{centre.x, centre.y + dy};
        c.Fill(Shape::Circle(cc, r), Paint::Radial(cc, r, stops), opacity);
    }
}

// A blob: union of circles around a centre.
Shape Blob(Random& rng, Vec2 centre, float size) {
    // A circle's centre lies up to 0.6 and its radius is up to 0.6 of `size`, so a blob reaches at
    // most 1.2 times `size` from its centre.
    Shape s;
    const int n = rng.Int(5, 8);
    for (int i = 0; i < n; ++i) {
        const float a = rng.Range(0, 2 * kPi), d = rng.Range(0, size * 0.6f);
        s.Add(Shape::Circle({centre.x + std::cos(a) * d, centre.y + std::sin(a) * d}, size * rng.Range(0.35f, 0.6f)));
    }
    return s;
}

// The centre line of a river at height y. Both sines make whole turns over kH, so x is the same at
// the top and bottom edge. River and the tree test in Fields share this formula and must be given
// the same arguments.
float RiverX(float centreX, float amplitude, float phase, float y) {
    return centreX + amplitude * std::sin(2 * kPi * y / kH + phase) + amplitude * 0.3f * std::sin(4 * kPi * y / kH);
}

// A river winding down the map, one full sine period per tile so it joins itself.
Shape River(float centreX, float amplitude, float width, float phase) {
    // Walks down the left bank and back up the right one, so that the points form a single closed
    // loop. `width` is the distance from centre to bank, and it swells and narrows by a fifth,
    // three whole times per map.
    Contour left, right;
    for (int i = 0; i <= 96; ++i) {
        // The strip runs 20 pixels past both edges, so the copies made by Wrapped overlap there.
        // Opaque paint hides this; translucent paint would show a darker band at the seam.
        const float y = -20.0f + (kH + 40.0f) * static_cast<float>(i) / 96.0f;
        const float x = RiverX(centreX, amplitude, phase, y);
        const float w = width * (1.0f + 0.2f * std::sin(6 * kPi * y / kH));
        left.push_back({x - w, y});
        right.push_back({x + w, y});
    }
    Contour poly = left;
    for (auto it = right.rbegin(); it != right.rend(); ++it) poly.push_back(*it);
    return Shape(std::move(poly));
}

void Sea(Canvas& c) {
    Ground(c, ColorF::Hex(0x1F6FA8), ColorF::Hex(0x3FA7D6), 11);
    Random rng(1);
    for (int i = 0; i < 4; ++i) {
        const Vec2 p{rng.Range(60, kW - 60), rng.Range(0, kH)};
        const Shape island = Blob(rng, p, rng.Range(40, 70));
        Wrapped(c, island, Paint::Solid(ColorF::Hex(0x7FD3E8)), 0.6f);  // shallows
        Shape beach;
        // Pulls each outline point towards the island's centre p: one 50 pixels away moves to 39
        // for the beach and to 30 for the grass below, leaving the outer rings visible.
        for (const Contour& k : island.contours()) {
            Contour small;
            for (const Vec2& v : k) small.push_back({p.x + (v.x - p.x) * 0.78f, p.y + (v.y - p.y) * 0.78f});
            beach.Add(small);
        }
        Wrapped(c, beach, Paint::Solid(ColorF::Hex(0xF2DFA0)));
        Shape green;
        for (const Contour& k : island.contours()) {
            Contour small;
            for (const Vec2& v : k) small.push_back({p.x + (v.x - p.x) * 0.6f, p.y + (v.y - p.y) * 0.6f});
            green.Add(small);
        }
        Wrapped(c, green, Paint::Solid(ColorF::Hex(0x4FAE5A)));
    }
    for (int i = 0; i < 90; ++i) {
        const Vec2 p{rng.Range(0, kW), rng.Range(0, kH)};
        const float len = rng.Range(8, 22);
        Wrapped(c, Shape::Segment(p, {p.x + len, p.y}, 3), Paint::Solid({1, 1, 1, 0.35f}));
    }
}

void Fields(Canvas& c) {
    Ground(c, ColorF::Hex(0x4E9A3A), ColorF::Hex(0x86C34F), 23);
    Random rng(2);
    const std::array<ColorF, 4> crops = {ColorF::Hex(0xC9D96B), ColorF::Hex(0x6FB548), ColorF::Hex(0xE3C567), ColorF::Hex(0x9CCB5B)};
    for (int i = 0; i < 22; ++i) {
        const float w = rng.Range(80, 160), h = rng.Range(60, 130);
        // With a width of at least 80, at least 60 pixels of a field stay on the canvas at either
        // side; only the vertical direction wraps.
        const Vec2 p{rng.Range(-20, kW - 60), rng.Range(0, kH)};
        Wrapped(c, Shape::RoundedRect(p.x, p.y, w, h, 10), Paint::Solid(crops[static_cast<size_t>(rng.Int(0, 3))]), 0.85f);
    }
    const Shape river = River(kW * 0.5f, 150, 26, 0.4f);
    // The bank is a wider river with the same centre, amplitude and phase, painted first so that
    // it shows as an even border along the water.
    Wrapped(c, River(kW * 0.5f, 150, 34, 0.4f), Paint::Solid(ColorF::Hex(0xD8C68A)));
    Wrapped(c, river, Paint::Solid(ColorF::Hex(0x3F8FD0)));
    for (int i = 0; i < 60; ++i) {
        const Vec2 p{rng.Range(0, kW), rng.Range(0, kH)};
        const float r = rng.Range(9, 16);
        // The bank is at most 34 x 1.2 = 40.8 pixels from the centre line, so 34 + 8 clears it
        // horizontally: a tree of radius 10 needs 52. Rejected trees are not replaced, so fewer
        // than 60 may appear.
        if (std::abs(p.x - RiverX(kW * 0.5f, 150, 0.4f, p.y)) < 34 + r + 8) continue;  // no trees in the water
        WrappedRadial(c, p, r, {{0, ColorF::Hex(0x5DBB4A)}, {1, ColorF::Hex(0x24602A)}});
    }
}

void Desert(Canvas& c) {
    Ground(c, ColorF::Hex(0xD9A55B), ColorF::Hex(0xF2D08A), 37);
    Random rng(3);
    for (int i = 0; i < 40; ++i) {
        const Vec2 p{rng.Range(0, kW), rng.Range(0, kH)};
        const float r = rng.Range(40, 90);
        // The arcs are translucent, so crossing dunes darken each other.
        for (float dy : {-kH, 0.0f, kH})
            c.Fill(Shape::Arc({p.x, p.y + dy}, r, r - 5, -1.2f, 1.2f), Paint::Solid(ColorF::Hex(0xB8823E)), 0.45f);
    }
    const Shape canyon = River(kW * 0.3f, 90, 18, 2.0f);
    Wrapped(c, River(kW * 0.3f, 90, 28, 2.0f), Paint::Solid(ColorF::Hex(0xA8672E)));
    Wrapped(c, canyon, Paint::Solid(ColorF::Hex(0x7A4520)));
    for (int i = 0; i < 25; ++i) {
        const Vec2 p{rng.Range(0, kW), rng.Range(0, kH)};
        WrappedRadial(c, p, rng.Range(8, 18), {{0, ColorF::Hex(0xA08060)}, {1, ColorF::Hex(0x6A4E36)}});
    }
}

void Snow(Canvas& c) {
    Ground(c, ColorF::Hex(0xCFE3F2), ColorF::Hex(0xFAFDFF), 41);
    Random rng(4);
    for (int i = 0; i < 3; ++i) {
        const Vec2 p{rng.Range(80, kW - 80), rng.Range(0, kH)};
        Wrapped(c, Blob(rng, p, rng.Range(50, 80)), Paint::Solid(ColorF::Hex(0x8CC8EC)), 0.9f);
    }
    for (int i = 0; i < 30; ++i) {
        const Vec2 p{rng.Range(0, kW), rng.Range(0, kH)};
        // Each crack is a chain of four strokes, every one starting where the last ended. y always
        // grows, by 32 to 88 pixels in total, and Wrapped carries a crack that leaves the bottom
        // over to the top.
        Vec2 q = p;
        for (int k = 0; k < 4; ++k) {
            const Vec2 n{q.x + rng.Range(-20, 20), q.y + rng.Range(8, 22)};
            Wrapped(c, Shape::Segment(q, n, 2), Paint::Solid(ColorF::Hex(0x9CB8D0)), 0.7f);
            q = n;
        }
    }
    for (int i = 0; i < 70; ++i) {
        const Vec2 p{rng.Range(0, kW), rng.Range(0, kH)};
        const float s = rng.Range(8, 14);
        // The shadow, the same star shifted by (3, 4), goes down before its tree.
        Wrapped(c, Shape::Star(p, s, s * 0.45f, 3).Translated({3, 4}), Paint::Solid({0.2f, 0.3f, 0.4f, 0.2f}));
        Wrapped(c, Shape::Star(p, s, s * 0.45f, 3), Paint::Solid(ColorF::Hex(0x2F6B4F)));
    }
}

void Lava(Canvas& c) {
    Ground(c, ColorF::Hex(0x2A2224), ColorF::Hex(0x4A3A36), 53);
    Random rng(5);
    // The same course twice: a wide red flow, then a narrower bright core on top.
    Wrapped(c, River(kW * 0.65f, 120, 30, 1.0f), Paint::Solid(ColorF::Hex(0xC8381A)));
    Wrapped(c, River(kW * 0.65f, 120, 16, 1.0f), Paint::Solid(ColorF::Hex(0xFFB13B)));
    for (int i = 0; i < 12; ++i) {
        const Vec2 p{rng.Range(40, kW - 40), rng.Range(0, kH)};
        const float r = rng.Range(22, 45);
        // The last stop is the ground's dark colour at zero alpha, so a crater fades out without a
        // hard rim.
        WrappedRadial(c, p, r, {{0, ColorF::Hex(0xFF8A2A)}, {0.45f, ColorF::Hex(0x8A2A14)}, {0.75f, ColorF::Hex(0x3A2C2A)}, {1, ColorF::Hex(0x2A2224).WithAlpha(0)}});
    }
    for (int i = 0; i < 40; ++i) {
        const Vec2 p{rng.Range(0, kW), rng.Range(0, kH)};
        WrappedRadial(c, p, rng.Range(6, 14), {{0, ColorF::Hex(0x5A4A46)}, {1, ColorF::Hex(0x1E1818)}});
    }
}

void City(Canvas& c) {
    Ground(c, ColorF::Hex(0x4A525C), ColorF::Hex(0x5E6772), 67);
    Random rng(6);
    // Blocks on a grid that divides the height: 6 rows of 170 px, 4 columns.
    constexpr float blockH = kH / 6.0f, blockW = kW / 4.0f, road = 22;
    const std::array<ColorF, 5> roofs = {ColorF::Hex(0x8A96A8), ColorF::Hex(0xB0785A), ColorF::Hex(0x6E8FB0),
                                         ColorF::Hex(0xA8A89A), ColorF::Hex(0x7A9A7A)};
    // Nothing here needs Wrapped, because every block keeps half a road, 11 pixels, free on each
    // side. The halves at the top and bottom edge join into one full road when the map repeats.
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 4; ++col) {
            const float x0 = static_cast<float>(col) * blockW + road * 0.5f, y0 = static_cast<float>(row) * blockH + road * 0.5f;
            const float w = blockW - road, h = blockH - road;
            c.Fill(Shape::RoundedRect(x0, y0, w, h, 6), Paint::Solid(ColorF::Hex(0x8E9A88)));
            const int n = rng.Int(2, 4);
            for (int k = 0; k < n; ++k) {
                // Sizes are capped at half the block's width and 0.45 of its height, so the
                // position ranges below stay valid. A shadow can pass the block's edge by at most
                // 4 pixels, which still falls on the road.
                const float bw = rng.Range(w * 0.3f, w * 0.5f), bh = rng.Range(h * 0.25f, h * 0.45f);
                const float bx = x0 + rng.Range(4, w - bw - 4), by = y0 + rng.Range(4, h - bh - 4);
                c.Fill(Shape::RoundedRect(bx + 6, by + 8, bw, bh, 3), Paint::Solid({0, 0, 0, 0.3f}));
                const ColorF roof = roofs[static_cast<size_t>(rng.Int(0, 4))];
                c.Fill(Shape::RoundedRect(bx, by, bw, bh, 3), Paint::Linear({bx, by}, {bx + bw, by + bh}, roof.Lighter(0.2f), roof.Darker(0.15f)));
            }
        }
    }
    // Lane marks on the roads.
    for (int col = 0; col <= 4; ++col)
        for (int k = 0; k < 30; ++k) {
            // Thirty dashes fill the height exactly, so their rhythm carries on over the seam.
            // Columns 0 and 4 lie on the canvas edges and show only half their width.
            const float x = static_cast<float>(col) * blockW, y = static_cast<float>(k) * kH / 30.0f;
            c.Fill(Shape::Segment({x, y + 4}, {x, y + 18}, 3), Paint::Solid({1, 1, 0.8f, 0.7f}));
        }
}

void Space(Canvas& c) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float n = Fbm(static_cast<float>(x), static_cast<float>(y), 79);
            // A different seed and a sideways shift make the blue clouds independent of the purple
            // ones, while the vertical period stays intact. Blue is capped at 0.7, so it never
            // fully hides the colour beneath.
            const float m = Fbm(static_cast<float>(x) + 300, static_cast<float>(y), 83);
            ColorF col = ColorF::Hex(0x0B1030).Mix(ColorF::Hex(0x4A1F6A), std::clamp((n - 0.45f) * 2.5f, 0.0f, 1.0f));
            col = col.Mix(ColorF::Hex(0x1F5F8A), std::clamp((m - 0.55f) * 2.0f, 0.0f, 0.7f));
            c.BlendPixel(x, y, col, 1);
        }
    Random rng(7);
    for (int i = 0; i < 220; ++i) {
        const Vec2 p{rng.Range(0, kW), rng.Range(0, kH)};
        const float r = rng.Range(0.8f, 2.2f);
        Wrapped(c, Shape::Circle(p, r), Paint::Solid({1, 1, 1, rng.Range(0.5f, 1.0f)}));
    }
    const Vec2 planet{kW * 0.72f, kH * 0.3f};
    WrappedRadial(c, planet, 95, {{0, ColorF::Hex(0x7AA8FF).WithAlpha(0.35f)}, {1, ColorF::Hex(0x7AA8FF).WithAlpha(0)}});
    // Copied by hand because the highlight sits 25 pixels up and left of the centre, whereas
    // WrappedRadial centres its paint on the circle.
    for (float dy : {-kH, 0.0f, kH}) {
        const Vec2 p{planet.x, planet.y + dy};
        c.Fill(Shape::Circle(p, 70), Paint::Radial({p.x - 25, p.y - 25}, 110, ColorF::Hex(0xE0A070), ColorF::Hex(0x3A2040)));
        c.Fill(Shape::Ring(p, 110, 100), Paint::Solid(ColorF::Hex(0xF0D0A0).WithAlpha(0.5f)));
    }
}

Canvas Icon(const Canvas& map) {
    Canvas c(128, 128);
    // The middle of the map, shrunk into a disc.
    const float scale = 2.5f;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - 64, dy = static_cast<float>(y) + 0.5f - 64;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Coverage is full up to 54 pixels from the centre, half at 54.5 and zero from 55,
            // which smooths the disc's edge; the ring painted later covers that edge.
            const float cov = std::clamp(55.0f - d, 0.0f, 1.0f);
            if (cov <= 0) continue;
            // Takes one map pixel per icon pixel, without averaging: 10 pixels right of the icon's
            // centre reads 25 pixels right of the map's. The clamp keeps the lookup inside the
            // map.
            const int sx = std::clamp(static_cast<int>(kW * 0.5f + dx * scale), 0, MapArt::kWidth - 1);
            const int sy = std::clamp(static_cast<int>(kH * 0.5f + dy * scale), 0, MapArt::kHeight - 1);
            const float* p = map.Pixel(sx, sy);
            c.BlendPixel(x, y, {p[0], p[1], p[2], 1}, cov);
        }
    c.Fill(Shape::Ring({64, 64}, 62, 54), Paint::Linear({0, 2}, {0, 126}, ColorF::Hex(0xFFF1A8), ColorF::Hex(0xC98A10)));
    c.Fill(Shape::Arc({64, 64}, 52, 44, -1.4f, -0.2f), Paint::Solid({1, 1, 1, 0.35f}));
    c.Outline(2.5f, ColorF::Hex(0x1E2433));
    return c;
}

Canvas Cloud(uint64_t seed, int w, int h) {
    Canvas c(w, h);
    Random rng(seed);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Shape puffs;
    for (int i = 0; i < 7; ++i) {
        // Spreads seven puffs from 0.2 to 0.8 of the width, the outer ones scaled to 0.75 of the
        // middle one's factor.
        const float t = static_cast<float>(i) / 6.0f;
        const float r = fh * rng.Range(0.22f, 0.34f) * (1.0f - 0.5f * std::abs(t - 0.5f));
        puffs.Add(Shape::Circle({fw * (0.2f + 0.6f * t), fh * 0.55f + rng.Range(-0.1f, 0.05f) * fh}, r));
    }
    // A flat base ties the puffs together. Everything is one shape filled once, so the translucent
    // white does not build up where puffs overlap.
    puffs.Add(Shape::RoundedRect(fw * 0.15f, fh * 0.5f, fw * 0.7f, fh * 0.3f, fh * 0.15f));
    c.Fill(puffs, Paint::Linear({0, fh * 0.2f}, {0, fh * 0.85f}, ColorF{1, 1, 1, 0.95f}, ColorF::Hex(0xD8E4F0, 0.9f)));
    return c;
}

}  // namespace

// Index 6 and any value without a case get the space map, so a new map needs its own case as well
// as a higher kMapCount.
Canvas MapArt::Draw(int index) {
    Canvas c(kWidth, kHeight);
    switch (index) {
        case 0: Sea(c); break;
        case 1: Fields(c); break;
        case 2: Desert(c); break;
        case 3: Snow(c); break;
        case 4: Lava(c); break;
        case 5: City(c); break;
        default: Space(c); break;
    }
    return c;
}

// Only the full map gets the explicit scale of 100 pixels per unit; the icon is written without a
// meta of its own.
void MapArt::WriteMap(ResourceWriter& out, int index) {
    SpriteMeta meta;
    meta.pixelsPerUnit = 100;
    const Canvas map = Draw(index);
    out.WriteSprite(fmt::format("Map/{}", index), map, meta);
    out.WriteSprite(fmt::format("MapIcon/{}", index), Icon(map));
}

void MapArt::WriteClouds(ResourceWriter& out) {
    out.WriteSprite("Sprites/Cloud", Cloud(11, 256, 128));
    out.WriteSprite("Sprites/Cloud2", Cloud(12, 200, 110));
}

}  // namespace artgen
