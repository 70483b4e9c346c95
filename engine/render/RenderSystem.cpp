/*
 * Runs the rendering side of a frame from two world hooks: animators advance in the Tweens phase,
 * and RenderFrame simulates, culls, reports visibility changes and draws in the Render phase. Cull
 * fills one list per camera, at the camera's index in cameras_, and DrawCamera sorts that list and
 * batches neighbours that share a texture. Renderers, cameras and animators are raw pointers that
 * this class does not own. Simulation, receivers and overlay drawers can change the registrations
 * in the middle of a frame, so later steps check slots and liveness again. Without a device
 * everything up to the visibility messages still runs.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace engine {

RenderSystem::RenderSystem() {
    RegisterRenderTypes();
    world_ = World::Current();
    // Without a current world no hooks are added, and nothing drives the system by itself.
    if (world_ != nullptr) {
        // After the tweens (order 0), before LateUpdate: poses are in place for late logic.
        animatorHook_ = world_->AddHook(FramePhase::Tweens, [this] { UpdateAnimators(); }, 100);
        renderHook_ = world_->AddHook(FramePhase::Render, [this] { RenderFrame(); }, 0);
    }
    // Starting capacities, not limits: they spare the first frames from growing the buffers.
    batch_.Reserve(4096);
    perCamera_.resize(4);
    overlayCameras_.reserve(4);
    for (auto& v : perCamera_) v.reserve(1024);
    simulated_.reserve(64);
    renderers_.reserve(1024);
    visibilityChanges_.reserve(64);
    scratchIds_.reserve(16);
}

// The world destroys its services itself, so it is still there.
RenderSystem::~RenderSystem() {
    if (world_ != nullptr) {
        if (animatorHook_) world_->RemoveHook(animatorHook_);
        if (renderHook_) world_->RemoveHook(renderHook_);
    }
    // Renderers can outlive the system; clearing the back pointer and slot marks them as
    // unregistered.
    for (Renderer* r : renderers_) {
        r->system_ = nullptr;
        r->slot_ = -1;
    }
}

RenderSystem& RenderSystem::Get() {
    World* w = World::Current();
    assert(w != nullptr && "no current world");
    return w->Service<RenderSystem>();
}

void RenderSystem::SetDevice(RenderDevice* device) {
    device_ = device;
    // A never-sleep wish made before there was a device is applied now.
    if (device_ && neverSleep_) device_->SetScreenSaverEnabled(false);
}

void RenderSystem::SetNeverSleep(bool value) {
    neverSleep_ = value;
    if (device_) device_->SetScreenSaverEnabled(!value);
}

void RenderSystem::SetHeadlessScreenSize(int width, int height) {
    // Clamped so that neither side is ever zero or negative.
    headlessWidth_ = std::max(1, width);
    headlessHeight_ = std::max(1, height);
}

Rect RenderSystem::SafeArea() const {
    if (safeArea_) return *safeArea_;
    return {0, 0, static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())};
}

// ---- Registration ----

void RenderSystem::AddRenderer(Renderer* r) {
    // A slot of 0 or more means the renderer is already listed, so adding it twice does nothing.
    if (r->slot_ >= 0) return;
    // The sequence is given once and kept when the renderer is removed and added again, so its
    // place among equal sort keys does not change. 0 means none given yet.
    if (r->sequence_ == 0) r->sequence_ = nextSequence_++;
    r->system_ = this;
    r->slot_ = static_cast<int>(renderers_.size());
    renderers_.push_back(r);
}

void RenderSystem::RemoveRenderer(Renderer* r) {
    if (r->slot_ < 0 || r->system_ != this) return;
    const auto slot = static_cast<std::size_t>(r->slot_);
    // Constant-time removal: the last entry moves into the gap. Removing B from A B C D leaves A D
    // C, with D's slot now 1. The changed order is harmless because drawing sorts by key and
    // sequence.
    Renderer* last = renderers_.back();
    renderers_[slot] = last;
    last->slot_ = static_cast<int>(slot);
    renderers_.pop_back();
    // Must come after last->slot_ is written: when r is itself the last entry, both are the same
    // object.
    r->slot_ = -1;
    // It may still be listed as visible for this frame's camera lists; drawing checks the slot.
}

void RenderSystem::RendererLost(Renderer* r) {
    // Both flags are cleared before the message goes out, so SendVisibility finds no difference to
    // report a second time.
    r->visible_ = false;
    r->seen_ = false;
    SendToBehaviours(r->gameObject()->id(), false, scratchIds_);
}

void RenderSystem::AddCamera(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) != cameras_.end()) return;
    if (c->sequence_ == 0) c->sequence_ = nextSequence_++;
    cameras_.push_back(c);
    camerasDirty_ = true;
}

void RenderSystem::RemoveCamera(Camera* c) { std::erase(cameras_, c); }

void RenderSystem::AddAnimator(Animator* a) {
    if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) animators_.push_back(a);
}

void RenderSystem::RemoveAnimator(Animator* a) { std::erase(animators_, a); }

void RenderSystem::SortCameras() const {
    // Depth may change at any time; a handful of cameras sorts for nothing.
    std::sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        // Equal depths fall back to the registration sequence, which keeps the order the same from
        // frame to frame although std::sort is not stable.
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->sequence_ < b->sequence_;
    });
    camerasDirty_ = false;
}

const std::vector<Camera*>& RenderSystem::cameras() const {
    SortCameras();
    return cameras_;
}

// Finds the lowest depth, then the lowest sequence, in one pass and without needing cameras_
// sorted. A camera tagged MainCamera wins over untagged ones whatever its depth: tagged at 5 beats
// untagged at -1. Overlay cameras never qualify, and the result is null when no other camera is
// alive.
Camera* RenderSystem::MainCamera() const {
    Camera* tagged = nullptr;
    Camera* any = nullptr;
    auto better = [](Camera* best, Camera* c) {
        return best == nullptr || c->depth < best->depth || (c->depth == best->depth && c->sequence_ < best->sequence_);
    };
    for (Camera* c : cameras_) {
        if (!c->IsAlive() || c->overlay) continue;
        if (c->CompareTag("MainCamera") && better(tagged, c)) tagged = c;
        if (better(any, c)) any = c;
    }
    return tagged ? tagged : any;
}

// ---- Overlays and screenshots ----

int RenderSystem::AddOverlayDrawer(int sortOrder, std::function<void(RenderDevice&)> draw) {
    Overlay o{nextOverlayId_++, sortOrder, std::move(draw)};
    const int id = o.id;
    // RenderFrame is walking overlays_ and holds a reference into it, so inserting now could move
    // the entry being drawn. The new drawer waits in pendingOverlays_ and first draws in the next
    // frame.
    if (inOverlays_) {
        pendingOverlays_.push_back(std::move(o));
        return id;
    }
    // upper_bound places the entry behind those of equal order, so drawers with the same sortOrder
    // run in the order they were added.
    auto it = std::upper_bound(overlays_.begin(), overlays_.end(), sortOrder,
                               [](int order, const Overlay& e) { return order < e.sortOrder; });
    overlays_.insert(it, std::move(o));
    return id;
}

void RenderSystem::RemoveOverlayDrawer(int id) {
    std::erase_if(pendingOverlays_, [id](const Overlay& o) { return o.id == id; });
    // A drawer may remove itself while its function is running, so the entry is only noted here.
    // RenderFrame skips noted ids and erases them after the pass.
    if (inOverlays_) {
        removedOverlays_.push_back(id);
        return;
    }
    std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

// Holds a single request: a second one before the next drawn frame replaces the first, and an
// empty path means none.
void RenderSystem::RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }

// ---- The frame ----

void RenderSystem::UpdateAnimators() {
    const float dt = Time::deltaTime();
    const float udt = Time::unscaledDeltaTime();
    // Animators may enable or disable others while applying poses: walk a snapshot.
    const std::size_t n = animators_.size();
    // n keeps the walk from chasing animators appended by Advance; the live size covers a list
    // that has become shorter.
    for (std::size_t i = 0; i < n && i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        if (a->IsAlive() && a->isActiveAndEnabled()) a->Advance(a->updateUnscaled ? udt : dt);
    }
}

void RenderSystem::Simulate() {
    const float dt = Time::deltaTime();
    const float udt = Time::unscaledDeltaTime();
    // Simulation may deactivate objects (and so unlist renderers): take the list first.
    simulated_.clear();
    for (Renderer* r : renderers_)
        if (r->wantsSimulation_) simulated_.push_back(r);
    for (Renderer* r : simulated_)
        if (r->slot_ >= 0 && r->IsAlive()) r->Simulate(dt, udt);
}

namespace {

// Floats to unsigned integers of the same order (negative below positive, -0 as +0), so that a sort
// key compares as integers.
uint32_t OrderedBits(float f) {
    // Adding 0.0f turns -0 into +0. Positive floats get the top bit set and negative ones are
    // inverted: 1 becomes 0xBF800000, -1 becomes 0x407FFFFF and -2 becomes 0x3FFFFFFF, so -2 < -1
    // < 1 holds for the integers too.
    const auto u = std::bit_cast<uint32_t>(f + 0.0f);
    return (u & 0x80000000u) != 0 ? ~u : (u | 0x80000000u);
}

uint64_t OrderKey(int layerValue, int sortingOrder) {
    // Flipping the sign bit makes signed values compare correctly as unsigned: -1 becomes
    // 0x7FFFFFFF and 0 becomes 0x80000000. The layer fills the upper half, so sortingOrder decides
    // only within one layer.
    return (uint64_t{static_cast<uint32_t>(layerValue) ^ 0x80000000u} << 32) |
           (static_cast<uint32_t>(sortingOrder) ^ 0x80000000u);
}

}  // namespace

void RenderSystem::Cull() {
    // Sorting comes first because the lists below are tied to camera positions in cameras_.
    SortCameras();
    // Only ever grows, so lists keep their memory when the number of cameras drops.
    if (perCamera_.size() < cameras_.size()) perCamera_.resize(cameras_.size());
    // Cleared once before all cameras, not per camera: being seen by any one of them is enough.
    for (Renderer* r : renderers_) r->seen_ = false;
    const uint32_t layers = SortingLayer::generation();
    int visibleTotal = 0;
    for (std::size_t ci = 0; ci < cameras_.size(); ++ci) {
        Camera* cam = cameras_[ci];
        auto& list = perCamera_[ci];
        list.clear();
        if (!cam->IsAlive()) continue;
        const Rect view = cam->ViewRect();
        const Matrix4x4 toCamera = cam->worldToCameraMatrix();
        const auto mask = static_cast<uint32_t>(cam->cullingMask);
        for (Renderer* r : renderers_) {
            if (!r->IsAlive() || !r->HasGeometry()) continue;
            const int layer = r->gameObject()->layer();
            // The range test has to precede the shift, since shifting a 32-bit value by 32 or more
            // is undefined. With mask 0b101, layers 0 and 2 pass and layer 1 does not.
            if (layer < 0 || layer > 31 || ((mask >> layer) & 1u) == 0) continue;
            const Bounds b = r->ComputeBounds();
            const Vector3 mn = b.min();
            const Vector3 mx = b.max();
            // Overlap is tested in x and y only; bounds that merely touch the view's edge still
            // count as visible.
            if (mx.x < view.xMin() || mn.x > view.xMax() || mx.y < view.yMin() || mn.y > view.yMax()) continue;
            r->seen_ = true;
            // The layer value is cached per renderer and looked up again only when the generation
            // of the sorting layers has moved on.
            if (r->layerGeneration_ != layers) {
                r->layerValue_ = SortingLayer::GetLayerValueFromID(r->sortingLayerID_);
                r->layerGeneration_ = layers;
            }
            // The position is the world matrix's last column (Transform::position without the call).
            const Matrix4x4& world = r->gameObject()->transform()->localToWorldMatrix();
            const float depth = toCamera.MultiplyPoint({world.at(0, 3), world.at(1, 3), world.at(2, 3)}).z;
            // Farther first: the larger depth takes the smaller key.
            list.push_back({OrderKey(r->layerValue_, r->sortingOrder_), ~OrderedBits(depth), r->sequence_, r});
            // Counts per camera: a renderer seen by two cameras adds 2.
            ++visibleTotal;
        }
    }
    lastVisible_ = visibleTotal;
}

void RenderSystem::SendVisibility() {
    visibilityChanges_.clear();
    for (Renderer* r : renderers_) {
        // Only transitions are reported: a renderer that stays visible or stays hidden causes no
        // message.
        if (!r->IsAlive() || r->seen_ == r->visible_) continue;
        r->visible_ = r->seen_;
        visibilityChanges_.emplace_back(r->gameObject()->id(), r->visible_);
    }
    // Receivers may change anything; the list holds ids only.
    for (std::size_t i = 0; i < visibilityChanges_.size(); ++i)
        SendToBehaviours(visibilityChanges_[i].first, visibilityChanges_[i].second, scratchIds_);
}

void RenderSystem::SendToBehaviours(ObjectId gameObject, bool visible, std::vector<ObjectId>& scratch) {
    auto* go = static_cast<GameObject*>(Object::Resolve(gameObject));
    if (go == nullptr) return;
    // A nested send (a receiver disabling another renderer) must not clobber the outer list.
    const uint32_t hook = visible ? kHookBecameVisible : kHookBecameInvisible;
    if ((go->hookUnion() & hook) == 0) return;
    // The scratch vector works as a stack. If this call stores 3 ids from 0, a nested send starts
    // at base 3 and shrinks back to 3 when done, leaving ours intact. Entries are read by index
    // because a nested push may reallocate the vector.
    const std::size_t base = scratch.size();
    for (const auto& c : go->components())
        if (c->IsAlive() && c->isMonoBehaviour() && (static_cast<MonoBehaviour*>(c.get())->hooks() & hook) != 0)
            scratch.push_back(c->id());
    for (std::size_t i = base; i < scratch.size(); ++i) {
        // Resolved again for each entry, as an earlier receiver may have destroyed this one.
        auto* mb = static_cast<MonoBehaviour*>(Object::Resolve(scratch[i]));
        if (mb == nullptr) continue;
        if (visible) mb->OnBecameVisible();
        else mb->OnBecameInvisible();
    }
    scratch.resize(base);
}

void RenderSystem::Flush(const Texture* texture) {
    // Renderers may have appended nothing; an empty batch costs no draw call.
    if (batch_.vertices.empty()) return;
    device_->DrawMesh(texture, batch_);
    batch_.Clear();
}

void RenderSystem::DrawCamera(Camera& camera, std::vector<DrawItem>& visible) {
    // Compares sorting layer and order first, then depth with the farthest in front, then
    // sequence, so that equal items do not swap places between frames.
    std::sort(visible.begin(), visible.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.sequence < b.sequence;
    });
    const Rect p = camera.pixelRect();
    const float screenH = static_cast<float>(ScreenHeight());
    const bool full = p.x <= 0 && p.y <= 0 && p.xMax() >= static_cast<float>(ScreenWidth()) && p.yMax() >= screenH;
    // Camera rects count y from the bottom, clip rects from the top: on a screen 600 high, a rect
    // with y 0 and height 200 gets its clip top at 600 - 200 = 400. A camera covering the whole
    // screen needs no clip.
    device_->SetClipRect(full ? std::nullopt : std::optional<Rect>(Rect{p.x, screenH - p.yMax(), p.width, p.height}));
    const Matrix4x4 toDevice = camera.WorldToDeviceMatrix();
    const Texture* current = nullptr;
    bool any = false;
    for (const DrawItem& item : visible) {
        Renderer* r = item.renderer;
        // Listed at culling but disabled or destroyed since (by a visibility receiver).
        if (r->slot_ < 0 || !r->IsAlive()) continue;
        const Texture* tex = r->MainTexture();
        // Only neighbours are merged, since regrouping would break the sorted order: textures A A
        // B A take three draws. `any` is needed because a null texture is a valid value, not a
        // sign that nothing came before. The flush must happen before the new geometry is
        // appended.
        if (any && tex != current) Flush(current);
        current = tex;
        any = true;
        r->AppendGeometry(batch_, toDevice);
    }
    if (any) Flush(current);
}

void RenderSystem::ListOverlayCameras() {
    // The index is stored beside the camera because it also selects the camera's list in
    // perCamera_.
    overlayCameras_.clear();
    for (std::size_t ci = 0; ci < cameras_.size(); ++ci)
        if (cameras_[ci]->overlay && cameras_[ci]->IsAlive()) overlayCameras_.emplace_back(ci, cameras_[ci]);
    // cameras_ is in depth order; an insertion sort keeps it within one overlay order and allocates
    // nothing (a handful of cameras).
    for (std::size_t i = 1; i < overlayCameras_.size(); ++i)
        for (std::size_t j = i; j > 0 && overlayCameras_[j].second->overlaySortOrder <
                                             overlayCameras_[j - 1].second->overlaySortOrder;
             --j)
            std::swap(overlayCameras_[j], overlayCameras_[j - 1]);
}

void RenderSystem::DrawOverlayCamera(std::size_t index, const Camera* expected) {
    // A drawer may have switched cameras off since the list was made: draw only what is still there.
    if (index >= cameras_.size() || cameras_[index] != expected) return;
    Camera* cam = cameras_[index];
    if (!cam->IsAlive() || !cam->isActiveAndEnabled()) return;
    DrawCamera(*cam, perCamera_[index]);
    // Leaves no clip behind for the overlay drawer that may come next.
    device_->SetClipRect(std::nullopt);
}

void RenderSystem::RenderFrame() {
    // Simulation precedes culling so that bounds and HasGeometry reflect this frame, and the
    // visibility messages need the seen_ flags that Cull has just set.
    Simulate();
    Cull();
    SendVisibility();
    // In screenshot-only mode, frames without a pending request stop here; simulation and
    // visibility have already run.
    if (device_ == nullptr || (drawOnlyForScreenshots_ && screenshotPath_.empty())) return;
    if (device_->InFrame()) {
        Log::Error("render", "RenderFrame: the device is already inside a frame; frame skipped");
        return;
    }
    Camera* main = MainCamera();
    // The main camera supplies the clear colour for the whole target, black if there is none.
    device_->BeginFrame(main != nullptr && main->IsAlive() ? main->backgroundColor : Color::black());
    for (std::size_t ci = 0; ci < cameras_.size(); ++ci) {
        Camera* cam = cameras_[ci];
        if (!cam->overlay && cam->IsAlive() && cam->isActiveAndEnabled()) DrawCamera(*cam, perCamera_[ci]);
    }
    device_->SetClipRect(std::nullopt);

    ListOverlayCameras();
    // Merges two lists that are both sorted by overlay order. A camera draws before the first
    // drawer of a higher order and after those of its own: with cameras and drawers at 5 and 10,
    // the result is drawer 5, camera 5, drawer 10, camera 10.
    std::size_t nextCamera = 0;
    // While this is set, adding and removing drawers is deferred, so overlays_ stays unchanged
    // during the loop.
    inOverlays_ = true;
    for (std::size_t i = 0; i < overlays_.size(); ++i) {
        const Overlay& o = overlays_[i];
        for (; nextCamera < overlayCameras_.size() &&
               overlayCameras_[nextCamera].second->overlaySortOrder < o.sortOrder;
             ++nextCamera)
            DrawOverlayCamera(overlayCameras_[nextCamera].first, overlayCameras_[nextCamera].second);
        // Removed by a drawer that ran earlier in this pass: its function must not be called any
        // more.
        if (std::find(removedOverlays_.begin(), removedOverlays_.end(), o.id) != removedOverlays_.end()) continue;
        if (o.draw) o.draw(*device_);
    }
    for (; nextCamera < overlayCameras_.size(); ++nextCamera)
        DrawOverlayCamera(overlayCameras_[nextCamera].first, overlayCameras_[nextCamera].second);
    // From here overlays_ may change again, and the removals and additions collected during the
    // pass are applied.
    inOverlays_ = false;
    device_->SetClipRect(std::nullopt);
    for (int id : removedOverlays_) std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
    removedOverlays_.clear();
    for (auto& o : pendingOverlays_) {
        auto it = std::upper_bound(overlays_.begin(), overlays_.end(), o.sortOrder,
                                   [](int order, const Overlay& e) { return order < e.sortOrder; });
        overlays_.insert(it, std::move(o));
    }
    pendingOverlays_.clear();

    device_->EndFrame();
    lastStats_ = device_->Stats();
    if (!screenshotPath_.empty()) {
        std::string path;
        // Taking the path clears the request before saving, so a failed screenshot is counted but
        // not tried again next frame.
        path.swap(screenshotPath_);
        if (device_->SavePng(path)) {
            ++screenshotsSaved_;
            Log::Info("render", "screenshot saved to {}", path);
        } else {
            ++screenshotsFailed_;
        }
    }
    if (present_) device_->Present();
}

RenderSystem& InstallRendering(World& world, RenderDevice* device) {
    // The RenderSystem constructor registers the types too, so RegisterRenderTypes has to tolerate
    // repeated calls.
    RegisterRenderTypes();
    // If the service is first created here, its constructor hooks into World::Current(), so
    // `world` needs to be the current world for its frames to be rendered.
    RenderSystem& rs = world.Service<RenderSystem>();
    rs.SetDevice(device);
    return rs;
}

}  // namespace engine
