#pragma once
// QuadMask: a mesh just in front of a camera that covers the whole view except a rectangular hole; its
// material decides how the cover looks (a dim veil, say). The hole is set in screen pixels or around
// a world point; the material may come from a template ({"shader", "color"}). Owned by its object (which it gives a mesh filter and renderer when missing); main
// thread only.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"

namespace QuibPlugin {

class QuadMask final : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> Camera;
    engine::MaterialPtr Material;
    bool UseCameraZ = true;
    engine::Rect rect;  // the hole, world units relative to the mask
    engine::MeshPtr mesh;
    std::vector<engine::Vector3> verts = std::vector<engine::Vector3>(8);
    engine::Vector2 cornerScreen;  // the view's width and height in world units
    float screenRate = 1;          // pixels per world unit

    void Start() override;
    // The hole over a screen rectangle (pixels, origin bottom-left).
    void Set(const engine::Rect& screenRect);
    // The hole as a rectangle of `wh` pixels centred on the screen point of `worldPos`.
    void SetByWorld(engine::Vector3 worldPos, engine::Vector2 wh);
    void UpdateMesh();
    // The camera's view corners at `depth` (lower left, upper left, upper right, lower right), in
    // `relativeTo`'s local space when given. A shared buffer: the next call overwrites it.
    static const std::array<engine::Vector3, 4>& GetWorldCorners(const engine::Camera* cam, float depth,
                                                                  const engine::Transform* relativeTo);

private:
    static inline std::array<engine::Vector3, 4> mSides;
    bool ready_ = false;
};

}  // namespace QuibPlugin

void RegisterQuadMaskTypes();
