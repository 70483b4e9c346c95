/*
 * Turns a list of points into a strip of quads, two vertices per point, in the space of the matrix
 * it is given. The renderer derives each point's width and colour, has BuildStrip make the strip,
 * and keeps the result. Later frames copy that strip until one of its inputs differs.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"

#include <cstring>

namespace engine {

void BuildStrip(const StripPoint* points, int n, bool loop, const Matrix4x4& m, MeshData& out) {
    if (n < 2) return;
    // The strip is appended, so its indices start after the vertices already in `out`.
    const int base = static_cast<int>(out.vertices.size());
    auto dirTo = [&](int a, int b) { return (points[b].position - points[a].position).normalized(); };
    float length = 0;
    for (int i = 1; i < n; ++i) length += Vector2::Distance(points[i - 1].position, points[i].position);
    float along = 0;
    Vector2 lastDir{1, 0};
    for (int i = 0; i < n; ++i) {
        Vector2 in{}, outDir{};
        if (i > 0) in = dirTo(i - 1, i);
        else if (loop) in = dirTo(n - 1, 0);
        if (i < n - 1) outDir = dirTo(i, i + 1);
        else if (loop) outDir = dirTo(n - 1, 0);
        Vector2 dir = (in + outDir).normalized();
        // The sum cancels where the line doubles back, as (1, 0) + (-1, 0) does, and repeated
        // points have no direction; the incoming, outgoing or previous direction then stands in,
        // so the strip keeps its width.
        if (dir.sqrMagnitude() == 0) dir = in.sqrMagnitude() > 0 ? in : (outDir.sqrMagnitude() > 0 ? outDir : lastDir);
        lastDir = dir;
        const Vector2 normal{-dir.y, dir.x};
        if (i > 0) along += Vector2::Distance(points[i - 1].position, points[i].position);
        // `length` leaves out the closing segment of a loop, so u runs from 1 back to 0 across
        // that quad.
        const float u = length > 0 ? along / length : 0.0f;
        const Vector2 off = normal * (points[i].width * 0.5f);
        const Vector3 a = m.MultiplyPoint(Vector3(points[i].position + off));
        const Vector3 b = m.MultiplyPoint(Vector3(points[i].position - off));
        out.vertices.push_back({{a.x, a.y}, points[i].color, {u, 0}});
        out.vertices.push_back({{b.x, b.y}, points[i].color, {u, 1}});
    }
    const int segments = loop ? n : n - 1;
    for (int s = 0; s < segments; ++s) {
        const int i0 = base + 2 * s;
        // The modulo closes a loop: with 4 points the last segment joins vertices 6 and 7 to 0 and
        // 1.
        const int i1 = base + 2 * ((s + 1) % n);
        out.indices.insert(out.indices.end(), {i0, i0 + 1, i1, i1, i0 + 1, i1 + 1});
    }
}

Vector3 LineRenderer::WorldPoint(std::size_t i) const {
    return useWorldSpace ? positions_[i] : transform()->TransformPoint(positions_[i]);
}

Bounds LineRenderer::ComputeBounds() const {
    if (positions_.empty()) return Bounds(transform()->position(), Vector3::zero());
    // Growing from the first point, not from a default box, keeps the origin out of the bounds.
    Bounds b(WorldPoint(0), Vector3::zero());
    for (std::size_t i = 1; i < positions_.size(); ++i) b.Encapsulate(WorldPoint(i));
    const float pad = std::max(startWidth, endWidth) * 0.5f;
    b.extents += Vector3(pad, pad, 0);
    return b;
}

void LineRenderer::AppendGeometry(MeshData& out, const Matrix4x4& worldToDevice) {
    const std::size_t n = positions_.size();
    if (n < 2) return;
    // Local points go through the object's matrix (widths then scale with it).
    const Matrix4x4 m = useWorldSpace ? worldToDevice : worldToDevice * transform()->localToWorldMatrix();
    // The strip's vertices take x and y from the matrix's first two rows alone.
    uint64_t rows[4];
    // Each column is four floats; its first eight bytes are the x and y entries.
    for (int c = 0; c < 4; ++c) std::memcpy(&rows[c], m.m + c * 4, sizeof(uint64_t));
    // The inputs are public fields that change without notice, so they are compared each time.
    // useWorldSpace needs no copy of its own, as it acts only through the matrix.
    const bool same = keptValid_ && std::memcmp(rows, keptRows_, sizeof rows) == 0 && keptPositions_ == positions_ &&
                      keptStartWidth_ == startWidth && keptEndWidth_ == endWidth && keptStartColor_ == startColor &&
                      keptEndColor_ == endColor && keptLoop_ == loop;
    if (!same) {
        strip_.resize(n);
        float length = 0;
        for (std::size_t i = 1; i < n; ++i) length += Vector3::Distance(positions_[i - 1], positions_[i]);
        float along = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0) along += Vector3::Distance(positions_[i - 1], positions_[i]);
            // Progress goes by distance, not by index: points at x = 0, 1 and 4 with widths 1 to 2
            // give the middle one t = 0.25 and width 1.25. Points that all coincide take the start
            // values.
            const float t = length > 0 ? along / length : 0.0f;
            strip_[i].position = positions_[i];
            strip_[i].width = Mathf::LerpUnclamped(startWidth, endWidth, t);
            strip_[i].color = Color::Lerp(startColor, endColor, t);
        }
        kept_.Clear();
        BuildStrip(strip_.data(), static_cast<int>(n), loop, m, kept_);
        keptPositions_.assign(positions_.begin(), positions_.end());
        keptStartWidth_ = startWidth;
        keptEndWidth_ = endWidth;
        keptStartColor_ = startColor;
        keptEndColor_ = endColor;
        keptLoop_ = loop;
        std::memcpy(keptRows_, rows, sizeof rows);
        keptValid_ = true;
    }
    // Must be read before the vertices are copied: with 8 already in `out`, kept index 3 becomes
    // 11.
    const int offset = static_cast<int>(out.vertices.size());
    for (const Vertex& v : kept_.vertices) out.vertices.push_back(v);
    for (const int i : kept_.indices) out.indices.push_back(offset + i);
}

}  // namespace engine
