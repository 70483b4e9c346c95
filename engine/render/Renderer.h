#pragma once
// Renderer: the base of everything that draws in world space (sprites, lines, trails, particles).
// A component owned by its GameObject; while enabled and active it is listed by the RenderSystem,
// which culls it against every camera, sorts it (sorting layer, order in layer, then farther first,
// then older first) and batches it with neighbours of the same texture.
//
// Visibility: isVisible() is true while some camera sees its bounds. On a change the renderer sends
// OnBecameVisible / OnBecameInvisible to every MonoBehaviour of its object, after culling in the
// Render phase; a visible renderer that is disabled, deactivated or destroyed becomes invisible at
// once (destroyed objects receive nothing: they are already dead).
//
// Subclasses give their world bounds, texture and geometry; they may ask to be simulated once per
// frame before culling (particles, trails).
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/MeshData.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <string>

namespace engine {

class RenderSystem;

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    bool isVisible() const { return visible_; }

    std::string sortingLayerName() const;
    // An unknown name logs a warning and selects "Default".
    void SetSortingLayerName(std::string name);
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Higher draws later (nearer the viewer): sorting layer value, then order in layer. For pointer
    // picking that must agree with the draw order.
    double sortKey() const;

    // World-space bounds of what it draws (zero size when it draws nothing).
    Bounds bounds() const { return ComputeBounds(); }

    // ---- For the RenderSystem ----
    // False when there is nothing to draw (no sprite, fewer than two points, no particles).
    virtual bool HasGeometry() const = 0;
    virtual Bounds ComputeBounds() const = 0;
    // The texture its geometry samples; null draws untextured.
    virtual const Texture* MainTexture() const = 0;
    // Appends its triangles, mapped to device pixels by `worldToDevice`.
    virtual void AppendGeometry(MeshData& out, const Matrix4x4& worldToDevice) = 0;
    // Called once per frame before culling when wantsSimulation() (scaled and unscaled delta).
    virtual void Simulate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    bool wantsSimulation() const { return wantsSimulation_; }
    uint64_t sequence() const { return sequence_; }

protected:
    Renderer() = default;
    void SetWantsSimulation(bool v) { wantsSimulation_ = v; }
    void EnabledChanged(bool nowLive) override;
    // Subclass hook for their own enable/disable work (after registration).
    virtual void RendererEnabled(bool /*nowLive*/) {}

private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
    int slot_ = -1;
    uint64_t sequence_ = 0;
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    bool visible_ = false;
    bool seen_ = false;  // this frame, by some camera
    bool wantsSimulation_ = false;
    // The sorting layer's value, as of SortingLayer's generation `layerGeneration_` (0: not read).
    int layerValue_ = 0;
    uint32_t layerGeneration_ = 0;
};

}  // namespace engine
