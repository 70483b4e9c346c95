#pragma once
// MeshRenderer: draws the mesh of the MeshFilter on its object with its material: the material's main
// texture, the mesh colours tinted by the material colour, and the main texture offset added to the
// mesh's texture coordinates. The texture repeats: coordinates past 0..1 wrap, so an offset scrolls
// it seamlessly. Nothing is drawn without a filter, a mesh with triangles, or a material.
// A component owned by its GameObject; the material may be swapped or changed at any time on the main
// thread and the next frame draws it.
//
// sharedMaterial is the material as given (shared with everyone else who holds it); material() gives
// the renderer its own copy of it on first use (a new default material when it has none) and returns
// that copy from then on, until SetSharedMaterial replaces it.
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

#include <array>

namespace engine {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;

    const MaterialPtr& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(MaterialPtr material);
    // The shared material by value: the "sharedMaterial" field of data reads and writes it.
    MaterialPtr GetSharedMaterial() const { return sharedMaterial_; }
    // This renderer's own material (copied from the shared one on first use).
    const MaterialPtr& material();

    bool HasGeometry() const override;
    Bounds ComputeBounds() const override;
    const Texture* MainTexture() const override;
    void AppendGeometry(MeshData& out, const Matrix4x4& worldToDevice) override;

    // A texture repeated more than this many times across one triangle (or flat quad) is drawn
    // clamped, with a warning: cutting it up would cost without bound.
    static constexpr int MaxRepeatsPerPiece = 256;

    // A convex piece of the mesh in device space: a triangle or quad, cut by at most four lines.
    struct Polygon {
        std::array<Vertex, 12> v;
        int n = 0;
    };

private:
    const Mesh* CurrentMesh() const;
    void AppendPolygon(MeshData& out, const Polygon& poly);

    MaterialPtr sharedMaterial_;
    bool ownsMaterial_ = false;
    mutable Ref<MeshFilter> filter_;
    bool warnedRepeats_ = false;
};

}  // namespace engine
