#pragma once
// UISystem: the per-world service of the UI (World::Service<UISystem>()). It knows the live canvases
// and event systems, the screen the canvases cover, the device and text rasterizer that graphics use,
// and the queue of layouts to rebuild. InstallUI (UIModule.h) hooks it into the frame:
//   Pointer phase: the current EventSystem routes the pointer (before collider pointer events);
//   Render phase (before the RenderSystem draws): canvases fit the screen, layouts are rebuilt,
//   canvases rebuild the meshes that changed; then the overlay drawer draws every canvas.
// Tests without a RenderSystem call PrepareFrame() and Draw(device) themselves.
//
// Main thread only. Canvases and event systems register from their enable hooks; the lists tolerate
// changes made while they are walked (from event handlers).
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Screen.h"

namespace engine {

class Canvas;
class EventSystem;
class RectTransform;
class RenderDevice;
class TextRasterizer;
class World;

class UISystem {
public:
    UISystem();
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // The current world's service (created on first use).
    static UISystem& Get();

    // ---- Device, text and screen ----
    // The device graphics make textures on and canvases fit; not owned. Without one, the render
    // system's device is used when there is one.
    void SetRenderDevice(RenderDevice* device);
    RenderDevice* renderDevice() const;
    // A rasterizer shared with the rest of the game (not owned); otherwise the UI makes its own for the
    // device. Null while there is no device (texts then have no mesh and measure 0).
    void SetTextRasterizer(TextRasterizer* rasterizer) { externalRasterizer_ = rasterizer; }
    TextRasterizer* textRasterizer();
    // The screen in design pixels (y up, origin bottom-left): the device's output, else this size.
    Vector2 screenSize() const;
    void SetHeadlessScreenSize(Vector2 size) { headlessSize_ = size; }

    // ---- Canvases ----
    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    // Canvases drawn on their own (root canvases and nested ones with overrideSorting), in draw
    // order: ascending sortingOrder, then the order they were enabled.
    const std::vector<Canvas*>& renderCanvases();
    // Changes whenever the UI hierarchy may have changed (re-parenting, canvases enabled or disabled);
    // rect transforms cache their canvas against it.
    uint32_t hierarchyStamp() const { return hierarchyStamp_; }
    void HierarchyChanged();
    // Moves whenever a raycast of the canvases may find other targets at a point: a canvas list
    // collected, canvases added, removed or re-sorted, a raycast target's rect moved or resized.
    uint64_t raycastStamp() const { return raycastStamp_; }
    void RaycastTargetsChanged() { ++raycastStamp_; }
    uint64_t NextEnableOrder() { return ++enableSequence_; }

    // ---- Frame ----
    // Canvases fit the screen, layouts rebuild, dirty canvases rebuild their batches.
    void PrepareFrame();
    // Draws every canvas (inside the device's frame).
    void Draw(RenderDevice& device);
    // Layout and canvas lists up to date (what a raycast needs); cheaper than PrepareFrame.
    void PrepareForRaycast();

    // ---- Layout queue (LayoutRebuilder) ----
    void QueueLayout(RectTransform* root);
    void RebuildLayouts();
    bool rebuildingLayout() const { return rebuildingLayout_; }
    void SetRebuildingLayout(bool v) { rebuildingLayout_ = v; }

    // ---- Event systems ----
    void AddEventSystem(EventSystem* e);
    void RemoveEventSystem(EventSystem* e);
    EventSystem* currentEventSystem() const;
    void SetCurrentEventSystem(EventSystem* e);

    // Incremented by every draw of a canvas batch; for tests and benchmarks.
    struct Stats {
        long canvasRebuilds = 0;
        long canvasFullRebuilds = 0;  // of those, the ones that built every batch (not only patched)
        long meshRebuilds = 0;
        int batches = 0;  // of the last Draw
    };
    Stats& stats() { return stats_; }

private:
    void SortCanvases();

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Canvas*> renderList_;
    bool canvasesDirty_ = true;
    uint32_t hierarchyStamp_ = 1;
    uint64_t raycastStamp_ = 1;
    uint64_t enableSequence_ = 0;

    std::vector<Ref<RectTransform>> layoutQueue_;
    std::vector<Ref<RectTransform>> layoutWork_;
    bool rebuildingLayout_ = false;

    std::vector<Ref<EventSystem>> eventSystems_;
    Ref<EventSystem> current_;

    RenderDevice* device_ = nullptr;
    TextRasterizer* externalRasterizer_ = nullptr;
    std::unique_ptr<TextRasterizer> ownRasterizer_;
    const RenderDevice* ownRasterizerDevice_ = nullptr;
    Vector2 headlessSize_{static_cast<float>(kDefaultScreenWidth), static_cast<float>(kDefaultScreenHeight)};
    Stats stats_;
};

}  // namespace engine
