#pragma once
// IconKit: the small drawing vocabulary of flat UI icons (HUD buttons today; items, badges and
// dialog pictures later): a square canvas with a Frame, shaded fills lit from the upper left,
// open polylines, gloss spots and the finishing ink outline and soft shadow. Plain functions over a
// Canvas; no state.
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Frame.h"
#include "tools/artgen/Shape.h"

namespace artgen::iconkit {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline const ColorF kInk = ColorF::Hex(0x1E2433);

// A square icon canvas of `size` pixels and its frame: [-1, 1] covers the canvas less `margin`
// pixels each side (room for the outline and the shadow).
struct IconCanvas {
    Canvas canvas;
    Frame frame;

    explicit IconCanvas(int size, float margin = 8.0f)
        : canvas(size, size),
          frame(static_cast<float>(size) * 0.5f, static_cast<float>(size) * 0.5f,
                static_cast<float>(size) * 0.5f - margin) {}
};

// Top-to-bottom shading of a part spanning yTop..yBottom (frame units): light above, dark below.
inline Paint Vertical(const Frame& f, float yTop, float yBottom, ColorF c, float light = 0.35f, float dark = 0.25f) {
    return Paint::Linear(f.P(0, yTop), f.P(0, yBottom), c.Lighter(light), c.Darker(dark));
}

// Diagonal shading for round and boxy parts, lit from the upper left.
inline Paint Diagonal(const Frame& f, float x0, float y0, float x1, float y1, ColorF c) {
    return Paint::Linear(f.P(x0, y0), f.P(x1, y1), {{0, c.Lighter(0.4f)}, {0.45f, c}, {1, c.Darker(0.35f)}});
}

// Spherical shading of a disc: highlight off-centre towards the upper left.
inline Paint Sphere(const Frame& f, float x, float y, float r, ColorF c) {
    return Paint::Radial(f.P(x - r * 0.35f, y + r * 0.35f), f.L(r * 1.5f),
                         {{0, c.Lighter(0.45f)}, {0.5f, c}, {1, c.Darker(0.4f)}});
}

// An open polyline of round-capped segments `width` frame units wide, one shape (so a
// translucent stroke counts each pixel once).
inline Shape Polyline(const Frame& f, std::initializer_list<std::pair<float, float>> pts, float width) {
    Shape s;
    const std::pair<float, float>* prev = nullptr;
    for (const auto& p : pts) {
        if (prev) s.Add(f.Segment(prev->first, prev->second, p.first, p.second, width));
        prev = &p;
    }
    return s;
}

// A rounded rectangle in frame units: left, top, right, bottom (y up), corner radius.
inline Shape Box(const Frame& f, float x0, float y0, float x1, float y1, float radius) {
    const Vec2 a = f.P(x0, y0), b = f.P(x1, y1);
    return Shape::RoundedRect(a.x, a.y, b.x - a.x, b.y - a.y, f.L(radius));
}

// An arc band around (x, y) in frame units; angles in radians, 0 = up, clockwise.
inline Shape ArcBand(const Frame& f, float x, float y, float outer, float inner, float a0, float a1) {
    return Shape::Arc(f.P(x, y), f.L(outer), f.L(inner), a0, a1);
}

// The point at angle `a` (0 = up, clockwise) and radius `r` around (x, y), frame units.
inline std::pair<float, float> Polar(float x, float y, float r, float a) {
    return {x + std::sin(a) * r, y + std::cos(a) * r};
}

// A soft white gloss spot.
inline void Gloss(Canvas& c, const Frame& f, float x, float y, float rx, float ry, float alpha = 0.55f) {
    c.Fill(f.Ellipse(x, y, rx, ry), Paint::Radial(f.P(x, y), f.L(std::max(rx, ry)), ColorF{1, 1, 1, alpha}, ColorF{1, 1, 1, 0}));
}

// The check mark of a ticked box, centred on (x, y), `size` frame units across.
inline Shape Tick(const Frame& f, float x, float y, float size, float width) {
    const float s = size * 0.5f;
    return Polyline(f, {{x - s, y}, {x - s * 0.3f, y - s * 0.65f}, {x + s, y + s * 0.7f}}, width);
}

// The last steps of every icon: an ink outline round everything drawn, then a soft shadow below.
inline void Finish(Canvas& c, float outline = 3.0f, ColorF ink = kInk) {
    c.Outline(outline, ink);
    c.DropShadow(0, 3, 2.5f, ColorF{0.02f, 0.04f, 0.1f, 0.35f});
}

}  // namespace artgen::iconkit
