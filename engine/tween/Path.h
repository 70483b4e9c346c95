#pragma once
// Path: a curve through a list of points (straight segments or a Catmull-Rom spline through every
// point), measured by arc length so that a mover can travel it at constant speed. A plain value:
// path tweens copy it into their pooled tween (reassigning keeps the storage), the path registry keeps
// named ones. Building costs one pass over the points; the queries allocate nothing.
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

enum class PathCurve { Linear, CatmullRom };

class Path {
public:
    Path() = default;
    Path(std::span<const Vector3> points, PathCurve curve) { Assign(points, curve); }

    // Replaces the points (reusing the storage) and measures the curve.
    void Assign(std::span<const Vector3> points, PathCurve curve);
    // Adds a point before the first one (a lead-in) and measures again.
    void Prepend(Vector3 p);

    const std::vector<Vector3>& points() const { return points_; }
    PathCurve curve() const { return curve_; }
    // Total arc length; 0 for fewer than two points.
    float length() const { return length_; }
    // The point `distance` along the curve from its start (clamped to the ends).
    Vector3 PointAtDistance(float distance) const;
    // The unit direction of travel there (zero on a degenerate path).
    Vector3 TangentAtDistance(float distance) const;
    Vector3 PointAtFraction(float u) const { return PointAtDistance(u * length_); }

    // Curve names in data files: "linear", "catmull-rom"; false for anything else.
    static bool ParseCurve(std::string_view name, PathCurve& out);

private:
    void Build();
    // Position on segment `seg` (points seg..seg+1) at parameter s in [0, 1].
    Vector3 Evaluate(int seg, float s) const;
    // Segment and parameter at a distance.
    void Locate(float distance, int& seg, float& s) const;

    std::vector<Vector3> points_;
    PathCurve curve_ = PathCurve::Linear;
    int samplesPerSegment_ = 1;
    std::vector<float> cumulative_;  // arc length at each sample, segments * samples + 1 entries
    float length_ = 0;
};

}  // namespace engine
