#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

TrailRenderer::TrailRenderer() {
    SetWantsSimulation(true);
    points_.reserve(64);
    strip_.reserve(65);
}

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::RendererEnabled(bool nowLive) {
    if (nowLive) Clear();
}

void TrailRenderer::Simulate(float deltaTime, float) {
    clock_ += deltaTime;
    // Oldest first: the expired ones are a prefix.
    std::size_t expired = 0;
    while (expired < points_.size() && clock_ - points_[expired].born >= time) ++expired;
    if (expired > 0) points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(expired));
    if (!emitting) return;
    const Vector3 here = transform()->position();
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, clock_});
}

bool TrailRenderer::HasGeometry() const {
    // The head at the object counts as a point while emitting.
    const std::size_t n = points_.size() + (emitting ? 1 : 0);
    return n >= 2;
}

Bounds TrailRenderer::ComputeBounds() const {
    Bounds b(transform()->position(), Vector3::zero());
    for (const Point& p : points_) b.Encapsulate(p.position);
    const float pad = std::max(startWidth, endWidth) * 0.5f;
    b.extents += Vector3(pad, pad, 0);
    return b;
}

void TrailRenderer::AppendGeometry(MeshData& out, const Matrix4x4& worldToDevice) {
    strip_.clear();
    const float life = time > 0 ? time : 1e-6f;
    for (const Point& p : points_) {
        const float t = Mathf::Clamp01((clock_ - p.born) / life);
        strip_.push_back({p.position, Mathf::LerpUnclamped(startWidth, endWidth, t), Color::Lerp(startColor, endColor, t)});
    }
    if (emitting) {
        const Vector3 here = transform()->position();
        // The newest recorded point may sit on the object itself; the head replaces it then.
        if (!strip_.empty() && Vector2::Distance(strip_.back().position, here) < 1e-5f) strip_.pop_back();
        strip_.push_back({here, startWidth, startColor});
    }
    // Newest first, so the strip runs from the object to the tail.
    std::reverse(strip_.begin(), strip_.end());
    BuildStrip(strip_.data(), static_cast<int>(strip_.size()), false, worldToDevice, out);
}

}  // namespace engine
