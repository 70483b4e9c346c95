#pragma once
// Frame: a local drawing space for one sprite: x right, y up, the unit square [-1, 1] mapped onto
// a centre and a radius in pixels. The art describes craft in this space; a plain value.
#include <initializer_list>
#include <utility>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Shape.h"

namespace artgen {

class Frame {
public:
    Frame(float cx, float cy, float unit) : cx_(cx), cy_(cy), unit_(unit) {}

    Vec2 P(float x, float y) const { return {cx_ + x * unit_, cy_ - y * unit_}; }
    float L(float len) const { return len * unit_; }
    float cx() const { return cx_; }

    // Symmetric polygon from the right half given top to bottom (x >= 0), optionally smoothed.
    Shape Sym(std::initializer_list<std::pair<float, float>> half, bool smooth = false) const {
        Contour c;
        for (const auto& [x, y] : half) c.push_back(P(x, y));
        if (smooth) c = Shape::Smooth(c);
        return Shape::MirrorX(c, cx_);
    }
    // A polygon on the right and its mirror image on the left.
    Shape Pair(std::initializer_list<std::pair<float, float>> pts, bool smooth = false) const {
        Contour c;
        for (const auto& [x, y] : pts) c.push_back(P(x, y));
        if (smooth) c = Shape::Smooth(c);
        return Shape(std::move(c)).WithMirror(cx_);
    }
    Shape Poly(std::initializer_list<std::pair<float, float>> pts) const {
        Contour c;
        for (const auto& [x, y] : pts) c.push_back(P(x, y));
        return Shape(std::move(c));
    }
    Shape Circle(float x, float y, float r) const { return Shape::Circle(P(x, y), L(r)); }
    Shape Ellipse(float x, float y, float rx, float ry) const { return Shape::Ellipse(P(x, y), L(rx), L(ry)); }
    Shape CirclePair(float x, float y, float r) const { return Circle(x, y, r).WithMirror(cx_); }
    Shape EllipsePair(float x, float y, float rx, float ry) const { return Ellipse(x, y, rx, ry).WithMirror(cx_); }
    Shape Segment(float x0, float y0, float x1, float y1, float w) const {
        return Shape::Segment(P(x0, y0), P(x1, y1), L(w));
    }

    // Shading across the craft (lit from the upper left): dark edge, highlight, body, dark edge.
    Paint Across(float halfWidth, ColorF c) const {
        return Paint::Linear(P(-halfWidth, 0), P(halfWidth, 0),
                             {{0, c.Darker(0.3f)}, {0.3f, c.Lighter(0.35f)}, {0.55f, c}, {1, c.Darker(0.35f)}});
    }
    // Shading along the craft: lighter towards the nose.
    Paint Along(float yTop, float yBottom, ColorF c) const {
        return Paint::Linear(P(0, yTop), P(0, yBottom), c.Lighter(0.25f), c.Darker(0.25f));
    }
    Paint Glow(float x, float y, float r, ColorF c) const {
        return Paint::Radial(P(x, y), L(r), {{0, ColorF{1, 1, 1, 1}}, {0.3f, c}, {1, c.WithAlpha(0)}});
    }

private:
    float cx_, cy_, unit_;
};

}  // namespace artgen
