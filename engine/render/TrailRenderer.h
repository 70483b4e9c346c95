#pragma once
// TrailRenderer: a ribbon behind a moving object. While emitting, it records the object's world
// position whenever it has moved minVertexDistance from the last recorded point; a point lives `time`
// seconds. The ribbon runs from the object (start width and colour) to the oldest point (end width
// and colour), interpolated by the points' age. A component owned by its GameObject; it samples once
// per frame in the Render phase (after LateUpdate). Enabling clears the old ribbon, so a pooled
// object does not streak from where it was last.
#include "engine/render/LineRenderer.h"

#include <vector>

namespace engine {

class TrailRenderer : public Renderer {
public:
    TrailRenderer();

    float time = 0.5f;
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    Color startColor = Color::white();
    Color endColor = Color(1, 1, 1, 0);
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Clear();
    // Recorded points, oldest first (the live head at the object is not among them).
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int i) const { return points_.at(static_cast<std::size_t>(i)).position; }

    bool HasGeometry() const override;
    Bounds ComputeBounds() const override;
    const Texture* MainTexture() const override { return nullptr; }
    void AppendGeometry(MeshData& out, const Matrix4x4& worldToDevice) override;
    void Simulate(float deltaTime, float unscaledDeltaTime) override;

protected:
    void RendererEnabled(bool nowLive) override;

private:
    struct Point {
        Vector3 position;
        float born;
    };
    std::vector<Point> points_;
    std::vector<StripPoint> strip_;
    float clock_ = 0;
};

}  // namespace engine
