#pragma once
// LineRenderer: a polyline of quads through `positions` (world space, or the object's local space
// when useWorldSpace is false), its width and colour interpolated from start to end along its
// length, optionally closed into a loop. Untextured. A component owned by its GameObject; change the
// points at any time, the next frame draws them.
//
// BuildStrip is the shared strip geometry of lines and trails.
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

struct StripPoint {
    Vector2 position;  // world units
    float width = 0;
    Color color;
};

// Appends a strip through `points` (n >= 2) to `out`, each point pushed out by half its width along
// the averaged normal of its segments, mapped by `m`. `loop` joins the last point to the first.
void BuildStrip(const StripPoint* points, int n, bool loop, const Matrix4x4& m, MeshData& out);

class LineRenderer : public Renderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int n) { positions_.resize(static_cast<std::size_t>(std::max(0, n))); }
    Vector3 GetPosition(int i) const { return positions_.at(static_cast<std::size_t>(i)); }
    void SetPosition(int i, Vector3 p) { positions_.at(static_cast<std::size_t>(i)) = p; }
    void SetPositions(const std::vector<Vector3>& points) { positions_.assign(points.begin(), points.end()); }
    const std::vector<Vector3>& positions() const { return positions_; }
    // By value, for the field binder.
    std::vector<Vector3> GetPositions() const { return positions_; }
    void SetPositionsField(std::vector<Vector3> points) { positions_ = std::move(points); }
    void SetWidth(float start, float end) { startWidth = start; endWidth = end; }
    void SetColors(Color start, Color end) { startColor = start; endColor = end; }

    bool HasGeometry() const override { return positions_.size() >= 2; }
    Bounds ComputeBounds() const override;
    const Texture* MainTexture() const override { return nullptr; }
    void AppendGeometry(MeshData& out, const Matrix4x4& worldToDevice) override;

private:
    Vector3 WorldPoint(std::size_t i) const;
    std::vector<Vector3> positions_;
    std::vector<StripPoint> strip_;  // scratch, reused
    // The strip as last built (indices from 0), and what it was built from: drawn again by copy while
    // the points, widths, colours, loop and the x and y rows of the device matrix stay the same.
    MeshData kept_;
    std::vector<Vector3> keptPositions_;
    float keptStartWidth_ = 0, keptEndWidth_ = 0;
    Color keptStartColor_, keptEndColor_;
    bool keptLoop_ = false;
    bool keptValid_ = false;
    uint64_t keptRows_[4] = {};
};

}  // namespace engine
