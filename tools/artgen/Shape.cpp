/*
 * Turns circles, stars, strokes, arcs and curves into plain polygons, and mirrors, moves or clips
 * them. Contours and hole flags sit in two vectors matched by index, so they must grow together.
 * Builders pass their points through Add, which drops a contour of fewer than three points, so too
 * few points give an empty shape. Transforms return a new Shape and leave the source as it was.
 */
#include "tools/artgen/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Enough segments that the chord error stays below a tenth of a pixel.
int SegmentsFor(float radius) {
    const float r = std::max(radius, 1.0f);
    // The gap between a chord and its arc is r * (1 - cos(pi / n)), solved here for a gap of 0.1.
    // Radius 10 takes 23 segments and radius 100 takes 71; radius 1 would need 7 and is raised to
    // 12.
    const int n = static_cast<int>(std::ceil(kPi / std::acos(std::max(0.0f, 1.0f - 0.1f / r))));
    return std::clamp(n, 12, 256);
}

}  // namespace

Shape& Shape::Add(Contour c) {
    if (c.size() >= 3) {
        contours_.push_back(std::move(c));
        holes_.push_back(false);
    }
    return *this;
}

Shape& Shape::AddHole(Contour c) {
    if (c.size() >= 3) {
        contours_.push_back(std::move(c));
        holes_.push_back(true);
    }
    return *this;
}

Shape& Shape::Add(const Shape& s) {
    for (size_t i = 0; i < s.contours_.size(); ++i) {
        contours_.push_back(s.contours_[i]);
        holes_.push_back(s.holes_[i]);
    }
    return *this;
}

Shape Shape::Ellipse(Vec2 c, float rx, float ry, float rotation) {
    const int n = SegmentsFor(std::max(rx, ry));
    Contour pts;
    pts.reserve(n);
    const float cr = std::cos(rotation), sr = std::sin(rotation);
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
        const float x = std::cos(a) * rx, y = std::sin(a) * ry;
        pts.push_back({c.x + x * cr - y * sr, c.y + x * sr + y * cr});
    }
    return Shape(std::move(pts));
}

Shape Shape::RoundedRect(float x, float y, float w, float h, float radius) {
    // A radius over half the shorter side would make the corner arcs cross: 40 x 20 with radius 15
    // uses 10 and gets two half-round ends.
    const float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    if (r <= 0.0f) return Polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
    const int n = std::max(3, SegmentsFor(r) / 4);
    Contour pts;
    const Vec2 centres[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    // The straight sides are the joins between one quarter arc's last point and the next one's
    // first.
    for (int corner = 0; corner < 4; ++corner) {
        const float a0 = -kPi * 0.5f + static_cast<float>(corner) * kPi * 0.5f;
        for (int i = 0; i <= n; ++i) {
            const float a = a0 + kPi * 0.5f * static_cast<float>(i) / static_cast<float>(n);
            pts.push_back({centres[corner].x + std::cos(a) * r, centres[corner].y + std::sin(a) * r});
        }
    }
    return Shape(std::move(pts));
}

Shape Shape::Star(Vec2 c, float outer, float inner, int points, float rotation) {
    Contour pts;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, so five points make ten vertices 36 degrees apart. Sine for
        // x and minus cosine for y put angle 0 at the top, unlike Ellipse, which starts at the
        // right.
        const float a = rotation + kPi * static_cast<float>(i) / static_cast<float>(points);
        const float r = (i % 2 == 0) ? outer : inner;
        pts.push_back({c.x + std::sin(a) * r, c.y - std::cos(a) * r});
    }
    return Shape(std::move(pts));
}

Shape Shape::RegularPolygon(Vec2 c, float r, int sides, float rotation) {
    Contour pts;
    for (int i = 0; i < sides; ++i) {
        const float a = rotation + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        pts.push_back({c.x + std::sin(a) * r, c.y - std::cos(a) * r});
    }
    return Shape(std::move(pts));
}

Shape Shape::Segment(Vec2 a, Vec2 b, float width) {
    const float hw = width * 0.5f;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len < 1e-4f) return Circle(a, hw);
    const float base = std::atan2(dy, dx);
    const int n = std::max(4, SegmentsFor(hw) / 2);
    Contour pts;
    // Cap around b, then around a: one convex contour.
    for (int i = 0; i <= n; ++i) {
        const float ang = base - kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({b.x + std::cos(ang) * hw, b.y + std::sin(ang) * hw});
    }
    for (int i = 0; i <= n; ++i) {
        const float ang = base + kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({a.x + std::cos(ang) * hw, a.y + std::sin(ang) * hw});
    }
    return Shape(std::move(pts));
}

Shape Shape::Ring(Vec2 c, float outer, float inner) {
    Shape s = Circle(c, outer);
    // The flag makes the hole, not the point order. Ellipse yields at least 12 points, so
    // contours_[0] exists.
    s.AddHole(Circle(c, inner).contours_[0]);
    return s;
}

Shape Shape::Arc(Vec2 c, float outer, float inner, float a0, float a1) {
    const int n = std::max(2, static_cast<int>(static_cast<float>(SegmentsFor(outer)) * std::abs(a1 - a0) / (2 * kPi)));
    Contour pts;
    for (int i = 0; i <= n; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({c.x + std::sin(a) * outer, c.y - std::cos(a) * outer});
    }
    // The inner edge runs backwards so that both edges close into one band; an inner radius of 0
    // puts these points on c and gives a pie slice.
    for (int i = n; i >= 0; --i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({c.x + std::sin(a) * inner, c.y - std::cos(a) * inner});
    }
    return Shape(std::move(pts));
}

Shape Shape::MirrorX(const Contour& half, float axis) {
    Contour pts = half;
    // Walking the half backwards closes the outline: with axis 10, the points (10,0), (15,5),
    // (10,10) gain only (5,5) and form a diamond.
    for (auto it = half.rbegin(); it != half.rend(); ++it) {
        const Vec2 m{2 * axis - it->x, it->y};
        // Points on the axis would be doubled.
        if (std::abs(it->x - axis) < 1e-4f) continue;
        pts.push_back(m);
    }
    return Shape(std::move(pts));
}

Shape Shape::WithMirror(float axis) const {
    Shape s = *this;
    for (size_t i = 0; i < contours_.size(); ++i) {
        Contour m;
        m.reserve(contours_[i].size());
        for (const Vec2& p : contours_[i]) m.push_back({2 * axis - p.x, p.y});
        s.contours_.push_back(std::move(m));
        s.holes_.push_back(holes_[i]);
    }
    return s;
}

Shape Shape::Translated(Vec2 d) const {
    Shape s = *this;
    for (Contour& c : s.contours_)
        for (Vec2& p : c) p = p + d;
    return s;
}

Shape Shape::Clipped(Vec2 p, Vec2 normal) const {
    Shape out;
    // Positive on the kept side, and zero counts as kept. The value scales with the normal's
    // length, which cancels in t below, so the normal need not be a unit vector.
    auto side = [&](Vec2 v) { return (v.x - p.x) * normal.x + (v.y - p.y) * normal.y; };
    for (size_t ci = 0; ci < contours_.size(); ++ci) {
        const Contour& c = contours_[ci];
        Contour kept;
        for (size_t i = 0; i < c.size(); ++i) {
            const Vec2 a = c[i], b = c[(i + 1) % c.size()];
            const float sa = side(a), sb = side(b);
            if (sa >= 0) kept.push_back(a);
            if ((sa >= 0) != (sb >= 0)) {
                // The signs differ here, so the divisor is not zero: sa = 3 and sb = -1 give t =
                // 0.75, three quarters of the way from a to b.
                const float t = sa / (sa - sb);
                kept.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            }
        }
        // A contour wholly outside is empty by now and gets dropped on adding; a concave one cut
        // into pieces stays a single contour, joined along the line.
        if (holes_[ci]) {
            out.AddHole(std::move(kept));
        } else {
            out.Add(std::move(kept));
        }
    }
    return out;
}

Contour Shape::Smooth(const Contour& pts, int steps) {
    if (pts.size() < 3) return pts;
    Contour out;
    const size_t n = pts.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // A span needs a neighbour on either side, so the first and last points stand in for those
        // missing at the ends.
        const Vec2 p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1], p3 = pts[std::min(n - 1, i + 2)];
        // t stops short of 1, as the next span begins with that point; the very last one is added
        // after the loop. Four points at 6 steps give 3 * 6 + 1 = 19.
        for (int s = 0; s < steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            const float t2 = t * t, t3 = t2 * t;
            auto f = [&](float a, float b, float c, float d) {
                return 0.5f * ((2 * b) + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    out.push_back(pts.back());
    return out;
}

}  // namespace artgen
