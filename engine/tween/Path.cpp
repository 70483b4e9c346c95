#include "engine/tween/Path.h"

#include <algorithm>

namespace engine {

namespace {
// Enough samples that the arc-length error of a game-sized spline segment stays far below a pixel.
constexpr int kSplineSamples = 24;
}  // namespace

void Path::Assign(std::span<const Vector3> points, PathCurve curve) {
    points_.assign(points.begin(), points.end());
    curve_ = curve;
    Build();
}

void Path::Prepend(Vector3 p) {
    points_.insert(points_.begin(), p);
    Build();
}

bool Path::ParseCurve(std::string_view name, PathCurve& out) {
    if (name == "linear") { out = PathCurve::Linear; return true; }
    if (name == "catmull-rom") { out = PathCurve::CatmullRom; return true; }
    return false;
}

Vector3 Path::Evaluate(int seg, float s) const {
    const int n = static_cast<int>(points_.size());
    const Vector3& p1 = points_[seg];
    const Vector3& p2 = points_[seg + 1];
    if (curve_ == PathCurve::Linear) return Vector3::LerpUnclamped(p1, p2, s);
    // Beyond the ends the spline mirrors the end segment, so it starts and stops on the end points
    // heading along the first and last segments.
    Vector3 p0 = seg > 0 ? points_[seg - 1] : p1 * 2.0f - p2;
    Vector3 p3 = seg + 2 < n ? points_[seg + 2] : p2 * 2.0f - p1;
    float s2 = s * s, s3 = s2 * s;
    return (p1 * 2.0f + (p2 - p0) * s + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * s2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * s3) *
           0.5f;
}

void Path::Build() {
    cumulative_.clear();
    length_ = 0;
    samplesPerSegment_ = curve_ == PathCurve::Linear ? 1 : kSplineSamples;
    const int segments = static_cast<int>(points_.size()) - 1;
    if (segments < 1) return;
    cumulative_.reserve(static_cast<size_t>(segments * samplesPerSegment_ + 1));
    cumulative_.push_back(0.0f);
    Vector3 prev = points_[0];
    for (int seg = 0; seg < segments; ++seg)
        for (int k = 1; k <= samplesPerSegment_; ++k) {
            Vector3 p = k == samplesPerSegment_ ? points_[seg + 1]
                                                : Evaluate(seg, static_cast<float>(k) / samplesPerSegment_);
            length_ += (p - prev).magnitude();
            cumulative_.push_back(length_);
            prev = p;
        }
}

void Path::Locate(float distance, int& seg, float& s) const {
    const int segments = static_cast<int>(points_.size()) - 1;
    if (distance <= 0.0f || length_ <= 0.0f) { seg = 0; s = 0; return; }
    if (distance >= length_) { seg = segments - 1; s = 1; return; }
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    int j = static_cast<int>(it - cumulative_.begin());  // first sample beyond: 1..size-1
    float a = cumulative_[j - 1], b = cumulative_[j];
    float within = b > a ? (distance - a) / (b - a) : 0.0f;
    float sample = static_cast<float>(j - 1) + within;
    seg = std::min(static_cast<int>(sample / samplesPerSegment_), segments - 1);
    s = Mathf::Clamp01(sample / samplesPerSegment_ - static_cast<float>(seg));
}

Vector3 Path::PointAtDistance(float distance) const {
    if (points_.empty()) return {};
    if (points_.size() == 1) return points_[0];
    if (distance >= length_) return points_.back();
    if (distance <= 0.0f) return points_.front();
    int seg;
    float s;
    Locate(distance, seg, s);
    return Evaluate(seg, s);
}

Vector3 Path::TangentAtDistance(float distance) const {
    if (points_.size() < 2 || length_ <= 0.0f) return {};
    // A central difference over a short arc: exact for lines, smooth on the spline, and defined at
    // the ends (where it becomes one-sided).
    float h = std::min(length_ * 0.001f + 1e-4f, length_ * 0.5f);
    float a = std::max(0.0f, distance - h), b = std::min(length_, distance + h);
    if (b <= a) return {};
    return (PointAtDistance(b) - PointAtDistance(a)).normalized();
}

}  // namespace engine
