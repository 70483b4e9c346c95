/*
 * Holds the UI's canvases, layout queue and event systems for one world and settles changes
 * lazily: edits mark the canvas list dirty or join a queue, and the frame calls catch up.
 * PrepareFrame fits canvases to the screen, rebuilds layouts, then rebuilds batches, each step
 * relying on the one before. Code that changes canvases_ must also set canvasesDirty_, or
 * renderCanvases keeps returning the old order.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cassert>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UISystem::UISystem() = default;
UISystem::~UISystem() = default;

UISystem& UISystem::Get() {
    World* w = World::Current();
    assert(w && "the UI lives in a world");
    return w->Service<UISystem>();
}

void UISystem::SetRenderDevice(RenderDevice* device) { device_ = device; }

RenderDevice* UISystem::renderDevice() const {
    if (device_) return device_;
    if (World* w = World::Current())
        if (RenderSystem* rs = w->FindService<RenderSystem>()) return rs->device();
    return nullptr;
}

TextRasterizer* UISystem::textRasterizer() {
    if (externalRasterizer_) return externalRasterizer_;
    RenderDevice* d = renderDevice();
    if (!d) return nullptr;
    // A change of device replaces the owned rasterizer and destroys the previous one, so callers
    // should ask again instead of keeping the pointer.
    if (!ownRasterizer_ || ownRasterizerDevice_ != d) {
        ownRasterizer_ = std::make_unique<TextRasterizer>(*d);
        ownRasterizerDevice_ = d;
    }
    return ownRasterizer_.get();
}

Vector2 UISystem::screenSize() const {
    if (RenderDevice* d = renderDevice())
        return {static_cast<float>(d->OutputWidth()), static_cast<float>(d->OutputHeight())};
    // Reached when the render system has no device; its own screen size then wins over the
    // headless size.
    if (World* w = World::Current())
        if (RenderSystem* rs = w->FindService<RenderSystem>())
            return {static_cast<float>(rs->ScreenWidth()), static_cast<float>(rs->ScreenHeight())};
    return headlessSize_;
}

void UISystem::AddCanvas(Canvas* c) {
    for (auto& r : canvases_)
        if (r.get() == c) return;
    canvases_.push_back(c);
    canvasesDirty_ = true;
    ++raycastStamp_;
}

void UISystem::RemoveCanvas(Canvas* c) {
    // Entries whose canvas has already died are dropped in the same pass.
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [c](const Ref<Canvas>& r) { return !r || r.get() == c; }),
                    canvases_.end());
    canvasesDirty_ = true;
    ++raycastStamp_;
}

void UISystem::HierarchyChanged() {
    ++hierarchyStamp_;
    ++raycastStamp_;
    canvasesDirty_ = true;
}

void UISystem::SortCanvases() {
    canvasesDirty_ = false;
    ++raycastStamp_;
    renderList_.clear();
    for (auto& r : canvases_) {
        Canvas* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // A nested canvas that draws through another one is left out, since its render canvas is
        // already listed.
        if (c->renderCanvas() == c) renderList_.push_back(c);
    }
    // For example, (order 1, enabled 5th), (0, 9th), (1, 2nd) sorts to (0, 9th), (1, 2nd), (1,
    // 5th).
    std::stable_sort(renderList_.begin(), renderList_.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->enableOrder() < b->enableOrder();
    });
}

const std::vector<Canvas*>& UISystem::renderCanvases() {
    // A canvas destroyed since the last sort reads null through its Ref; re-sort then.
    if (!canvasesDirty_)
        for (Canvas* c : renderList_)
            if (!c->IsAlive()) {
                canvasesDirty_ = true;
                break;
            }
    if (canvasesDirty_) SortCanvases();
    return renderList_;
}

void UISystem::PrepareForRaycast() {
    Vector2 screen = screenSize();
    const auto& list = renderCanvases();
    // `list` refers to renderList_ itself, so a re-sort during the walk would invalidate
    // iterators; an index with the size re-read each pass does not depend on them.
    for (size_t i = 0; i < list.size(); ++i) list[i]->FitScreen(screen);
    RebuildLayouts();
}

void UISystem::PrepareFrame() {
    PrepareForRaycast();
    float h = screenSize().y;
    const auto& list = renderCanvases();
    for (size_t i = 0; i < list.size(); ++i) list[i]->Rebuild(h);
}

void UISystem::Draw(RenderDevice& device) {
    stats_.batches = 0;
    const auto& list = renderCanvases();
    float h = static_cast<float>(device.OutputHeight());
    for (size_t i = 0; i < list.size(); ++i) {
        Canvas* c = list[i];
        // Canvases changed since PrepareFrame get their batches here, before they are drawn.
        c->Rebuild(h);
        c->Draw(device);
        stats_.batches += c->batchCount();
    }
}

void UISystem::QueueLayout(RectTransform* root) {
    // Requests made while layouts are being rebuilt are dropped, so a rebuild cannot keep queueing
    // itself.
    if (rebuildingLayout_ || !root) return;
    for (auto& r : layoutQueue_)
        if (r.get() == root) return;
    layoutQueue_.push_back(root);
}

void UISystem::RebuildLayouts() {
    if (layoutQueue_.empty() || rebuildingLayout_) return;
    rebuildingLayout_ = true;
    // Swapping keeps the capacity of both vectors, so steady frames need not allocate.
    layoutWork_.swap(layoutQueue_);
    layoutQueue_.clear();
    // Parents first, so that a nested root sees its final size.
    std::stable_sort(layoutWork_.begin(), layoutWork_.end(), [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
        // Counts the transform and its ancestors: a root is 1, its child 2. A dead reference gives
        // 0, sorts to the front and is skipped below.
        auto depth = [](const Ref<RectTransform>& r) {
            int d = 0;
            for (Transform* t = r.get(); t; t = t->parent()) ++d;
            return d;
        };
        return depth(a) < depth(b);
    });
    for (auto& r : layoutWork_)
        if (RectTransform* rt = r.get()) LayoutRebuilder::Rebuild(rt);
    layoutWork_.clear();
    rebuildingLayout_ = false;
}

void UISystem::AddEventSystem(EventSystem* e) {
    for (auto& r : eventSystems_)
        if (r.get() == e) return;
    eventSystems_.push_back(e);
    if (!current_) current_ = e;
}

void UISystem::RemoveEventSystem(EventSystem* e) {
    eventSystems_.erase(std::remove_if(eventSystems_.begin(), eventSystems_.end(),
                                       [e](const Ref<EventSystem>& r) { return !r || r.get() == e; }),
                        eventSystems_.end());
    // If the current event system leaves or has died, the earliest registered one left takes over,
    // or none.
    if (current_.get() == e || !current_) current_ = eventSystems_.empty() ? Ref<EventSystem>() : eventSystems_.front();
}

EventSystem* UISystem::currentEventSystem() const { return current_.get(); }

void UISystem::SetCurrentEventSystem(EventSystem* e) { current_ = e; }

}  // namespace engine
