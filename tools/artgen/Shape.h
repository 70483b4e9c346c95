#pragma once
// Shape: closed polygons and the builders the art uses. A fill covers the union of the solid
// contours minus the holes, whatever each contour's direction; the builders:
// circles, ellipses, rounded rectangles, stars, stroked segments, mirrored halves. A plain value;
// curves become polygons fine enough for the sizes drawn here.
#include <cstddef>
#include <vector>

namespace artgen {

struct Vec2 {
    float x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
};

using Contour = std::vector<Vec2>;

class Shape {
public:
    Shape() = default;
    explicit Shape(Contour c) { Add(std::move(c)); }

    const std::vector<Contour>& contours() const { return contours_; }
    bool IsHole(size_t i) const { return holes_[i]; }
    Shape& Add(Contour c);
    // Cuts `c` out of the solid contours.
    Shape& AddHole(Contour c);
    Shape& Add(const Shape& s);
    bool empty() const { return contours_.empty(); }

    static Shape Polygon(Contour pts) { return Shape(std::move(pts)); }
    static Shape Circle(Vec2 c, float r) { return Ellipse(c, r, r); }
    static Shape Ellipse(Vec2 c, float rx, float ry, float rotation = 0);
    static Shape RoundedRect(float x, float y, float w, float h, float radius);
    // Regular star with `points` tips, the first pointing up.
    static Shape Star(Vec2 c, float outer, float inner, int points, float rotation = 0);
    static Shape RegularPolygon(Vec2 c, float r, int sides, float rotation = 0);
    // A thick segment with round caps.
    static Shape Segment(Vec2 a, Vec2 b, float width);
    // Ring between two radii (outer contour counter-clockwise, inner clockwise).
    static Shape Ring(Vec2 c, float outer, float inner);
    // Arc band from angle a0 to a1 (radians, 0 = up, clockwise) between two radii.
    static Shape Arc(Vec2 c, float outer, float inner, float a0, float a1);
    // `half` lists points of the right half (x >= axis) from top to bottom; the result is the
    // symmetric closed polygon about the vertical line x = axis.
    static Shape MirrorX(const Contour& half, float axis);

    // Every contour mirrored about x = axis, added as new contours (the originals stay).
    Shape WithMirror(float axis) const;
    Shape Translated(Vec2 d) const;
    // The part on the side of the line through `p` that `normal` points to (Sutherland-Hodgman,
    // per contour).
    Shape Clipped(Vec2 p, Vec2 normal) const;
    // Part of the shape with a <= x <= b.
    Shape ClippedX(float a, float b) const { return Clipped({a, 0}, {1, 0}).Clipped({b, 0}, {-1, 0}); }
    Shape ClippedY(float a, float b) const { return Clipped({0, a}, {0, 1}).Clipped({0, b}, {0, -1}); }

    // Catmull-Rom curve through `pts` (open), `steps` points per span, ends kept.
    static Contour Smooth(const Contour& pts, int steps = 6);

private:
    std::vector<Contour> contours_;
    std::vector<bool> holes_;
};

}  // namespace artgen
