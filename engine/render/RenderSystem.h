#pragma once
// RenderSystem: the per-world rendering service (World::Service<RenderSystem>()). It holds the
// current RenderDevice (set by the app or a test; not owned), the live cameras, renderers and
// animators, the overlay drawers of the UI, and draws the frame.
//
// Once per frame it runs two hooks of its world:
//   Tweens phase (after the tweens): animators advance and apply their poses;
//   Render phase: particle systems and trails simulate; every camera (by depth) culls the renderers
//   against its view; renderers that entered or left every camera's view send OnBecameVisible /
//   OnBecameInvisible to their object's MonoBehaviours; then, with a device: clear with the main
//   camera's background, per camera sort (sorting layer, order in layer, farther first, older
//   first), batch consecutive renderers of one texture into one draw call, overlay drawers by sort
//   order (the UI) with the overlay cameras among them (Camera::overlay), EndFrame, a requested
//   screenshot, Present.
// Without a device, or on a frame left undrawn (SetDrawOnlyForScreenshots), the frame still
// simulates, culls and sends visibility.
//
// Callbacks: visibility messages are sent after culling, from ids (a receiver may destroy or
// deactivate anything). Overlay drawers may add or remove drawers; changes apply from the next frame.
// Main thread only.
#include "engine/math/Math.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class World;
class Camera;
class Renderer;
class Animator;

class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The current world's service.
    static RenderSystem& Get();

    void SetDevice(RenderDevice* device);
    RenderDevice* device() const { return device_; }
    // Present the frame after drawing it (default true; a window flips).
    void SetPresent(bool present) { present_ = present; }
    // Draw only the frames a screenshot is requested for (default false: every frame). For headless
    // runs that take pictures: a software render of the whole screen costs far more than the game.
    void SetDrawOnlyForScreenshots(bool on) { drawOnlyForScreenshots_ = on; }

    // ---- Screen ----
    // The screen in design pixels: the device's output, or this size when there is no device.
    int ScreenWidth() const { return device_ ? device_->OutputWidth() : headlessWidth_; }
    int ScreenHeight() const { return device_ ? device_->OutputHeight() : headlessHeight_; }
    void SetHeadlessScreenSize(int width, int height);
    // Screen pixels, origin bottom-left; the whole screen unless set (to simulate a notch).
    Rect SafeArea() const;
    void SetSafeArea(std::optional<Rect> area) { safeArea_ = area; }
    // The screen never dims or sleeps while this is set: the device holds off the screen saver,
    // now and whenever a device is set later.
    bool neverSleep() const { return neverSleep_; }
    void SetNeverSleep(bool value);

    // ---- Cameras ----
    // The enabled camera tagged "MainCamera" with the lowest depth; else the enabled camera with the
    // lowest depth; null when none. Overlay cameras are never the main camera.
    Camera* MainCamera() const;
    // Enabled cameras, by depth (then age).
    const std::vector<Camera*>& cameras() const;

    // ---- Overlays (the UI) ----
    // `draw` runs after every camera's renderers, in ascending sortOrder (equal orders: first added
    // first), inside the device's frame; an overlay camera of the same order draws after it. Returns
    // an id for RemoveOverlayDrawer.
    int AddOverlayDrawer(int sortOrder, std::function<void(RenderDevice&)> draw);
    void RemoveOverlayDrawer(int id);

    // ---- Screenshots ----
    // Saves the next finished frame to `path` (PNG) through the device; logged on failure.
    void RequestScreenshot(std::string path);
    // Screenshots saved and failed so far (a failure is also logged).
    int screenshotsSaved() const { return screenshotsSaved_; }
    int screenshotsFailed() const { return screenshotsFailed_; }

    // ---- The frame (what the hooks call; tests may call them directly) ----
    void UpdateAnimators();
    void RenderFrame();
    // The draw calls and vertices of the last frame drawn.
    const RenderStats& lastStats() const { return lastStats_; }
    int visibleRendererCount() const { return lastVisible_; }
    std::size_t rendererCount() const { return renderers_.size(); }

    // ---- Registration (components call these from their enable hooks) ----
    void AddRenderer(Renderer* r);
    void RemoveRenderer(Renderer* r);
    void AddCamera(Camera* c);
    void RemoveCamera(Camera* c);
    void AddAnimator(Animator* a);
    void RemoveAnimator(Animator* a);
    // Sends OnBecameInvisible for a renderer that stops being live while visible.
    void RendererLost(Renderer* r);

private:
    // A renderer a camera sees, with its sort key taken at culling: sorting layer value and order in
    // layer (each biased to compare unsigned), the depth in an order-preserving integer form
    // (farther first), then age.
    struct DrawItem {
        uint64_t order;
        uint32_t depth;
        uint64_t sequence;
        Renderer* renderer;
    };
    struct Overlay {
        int id;
        int sortOrder;
        std::function<void(RenderDevice&)> draw;
    };
    void SortCameras() const;
    void Simulate();
    void Cull();
    void SendVisibility();
    void DrawCamera(Camera& camera, std::vector<DrawItem>& visible);
    // The overlay cameras' indices in cameras_, by overlay order then depth.
    void ListOverlayCameras();
    void DrawOverlayCamera(std::size_t index, const Camera* expected);
    void Flush(const Texture* texture);
    static void SendToBehaviours(ObjectId gameObject, bool visible, std::vector<ObjectId>& scratch);

    World* world_ = nullptr;
    int animatorHook_ = 0;
    int renderHook_ = 0;
    RenderDevice* device_ = nullptr;
    bool neverSleep_ = false;
    bool present_ = true;
    bool drawOnlyForScreenshots_ = false;
    int headlessWidth_ = kDefaultScreenWidth;
    int headlessHeight_ = kDefaultScreenHeight;
    std::optional<Rect> safeArea_;

    std::vector<Renderer*> renderers_;  // live renderers; each knows its slot
    mutable std::vector<Camera*> cameras_;
    mutable bool camerasDirty_ = false;
    std::vector<Animator*> animators_;
    std::vector<std::vector<DrawItem>> perCamera_;  // visible lists, reused
    std::vector<Renderer*> simulated_;               // this frame's, reused
    std::vector<std::pair<std::size_t, const Camera*>> overlayCameras_;  // this frame's, reused
    std::vector<std::pair<ObjectId, bool>> visibilityChanges_;
    std::vector<ObjectId> scratchIds_;
    std::vector<Overlay> overlays_;
    std::vector<Overlay> pendingOverlays_;
    std::vector<int> removedOverlays_;
    bool inOverlays_ = false;
    int nextOverlayId_ = 1;
    uint64_t nextSequence_ = 1;
    MeshData batch_;
    std::string screenshotPath_;
    int screenshotsSaved_ = 0;
    int screenshotsFailed_ = 0;
    RenderStats lastStats_;
    int lastVisible_ = 0;
};

// Sets the world's render device (null: headless) and makes sure its RenderSystem runs. Call once at
// start-up, after RegisterRenderTypes.
RenderSystem& InstallRendering(World& world, RenderDevice* device);

}  // namespace engine
