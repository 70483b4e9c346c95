/*
 * Collects the graphics below a canvas into a flat draw list, turns that list into batches of
 * device vertices and draws them. Rebuild picks the cheapest work that will do: nothing, Patch for
 * entries whose graphic moved or changed its mesh, or RebuildAll, after Collect when the list
 * itself is stale. Entries and slots share one index, and slots point into the shared vertex and
 * index arrays, so a new list needs new slots. FitScreen sizes root canvases, and nested canvases
 * without their own sorting pass their dirty marks up to the canvas that draws them.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// No `a` means unclipped, so `b` is the result. Rects that do not meet give a size of zero, not a
// negative one: 0..10 with 20..30 gives x 20 and width 0, which RebuildAll then skips.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The mark has to be tested before the cast, because static_cast itself checks nothing.
Canvas* CanvasIn(Component* comp) {
    if (!comp->hasMark(Component::kUIBehaviourMark)) return nullptr;
    auto* ui = static_cast<UIBehaviour*>(comp);
    return ui->uiKind() == UIBehaviour::Kind::Canvas ? static_cast<Canvas*>(ui) : nullptr;
}

Canvas* EnabledCanvasOn(const GameObject* go) {
    for (auto& comp : go->components())
        if (comp->IsAlive())
            if (Canvas* c = CanvasIn(comp.get()); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

// Starts at the parent, so a canvas never finds itself. Disabled canvases are passed over as if
// they were not there.
Canvas* CanvasAbove(const Transform* t) {
    for (const Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
        if (Canvas* c = EnabledCanvasOn(p->gameObject())) return c;
    return nullptr;
}

}  // namespace

void Canvas::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    if (World* w = World::Current()) w->Service<UISystem>().HierarchyChanged();
}

void Canvas::SetOverrideSorting(bool v) {
    if (v == overrideSorting_) return;
    overrideSorting_ = v;
    // Turning sorting on takes this subtree out of the parent's list, and SetDirty on this canvas
    // no longer reaches the parent, so both are marked.
    if (Canvas* parent = CanvasAbove(transform())) parent->SetDirty();
    SetDirty();
    if (World* w = World::Current()) w->Service<UISystem>().HierarchyChanged();
}

void Canvas::SetScaleFactor(float f) {
    // Written as a negated test so that NaN is refused too.
    if (!(f > 0)) {
        Log::Error("ui", "canvas \"{}\": scale factor {} is not positive; keeping {}", name(), f, scaleFactor_);
        return;
    }
    // The transform is not touched here: on a root canvas FitScreen sees that the scale differs
    // from fittedScale_ and applies it. An enabled CanvasScaler overwrites the value there.
    scaleFactor_ = f;
}

void Canvas::SetReferencePixelsPerUnit(float v) {
    if (v > 0) referencePixelsPerUnit_ = v;
}

bool Canvas::isRootCanvas() const { return CanvasAbove(transform()) == nullptr; }

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* up = CanvasAbove(c->transform())) c = up;
    return c;
}

// Climbs until a canvas sorts on its own or has no enabled canvas above it.
Canvas* Canvas::renderCanvas() {
    Canvas* c = this;
    while (!c->overrideSorting_) {
        Canvas* up = CanvasAbove(c->transform());
        if (!up) break;
        c = up;
    }
    return c;
}

Rect Canvas::pixelRect() const {
    Vector2 s = fittedScreen_;
    // A negative size marks a canvas that has not been fitted yet.
    if (s.x < 0) s = World::Current() ? World::Current()->Service<UISystem>().screenSize() : Vector2{};
    return {0, 0, s.x, s.y};
}

void Canvas::SetDirty() {
    // An inactive canvas marks itself only, as its graphics are in no ancestor's list through it.
    Canvas* rc = isActiveAndEnabled() ? renderCanvas() : this;
    rc->dirty_ = true;
    rc->listDirty_ = true;
}

// Marks the geometry dirty even for a stale report, which costs at most a patch that finds
// nothing. The index and rect tests keep a report meant for an older list from queueing the wrong
// entry.
void Canvas::EntryChanged(int index, const RectTransform* rect) {
    geometryDirty_ = true;
    if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return;
    Entry& e = entries_[static_cast<size_t>(index)];
    if (e.rect != rect) return;
    if (e.raycast)
        if (World* w = World::Current()) w->Service<UISystem>().RaycastTargetsChanged();
    // A pending full rebuild covers every entry, and the flag keeps an entry from being queued
    // twice.
    if (dirty_ || e.queued) return;
    e.queued = true;
    changed_.push_back(index);
}

void Canvas::ClearQueue() {
    for (int i : changed_)
        if (static_cast<size_t>(i) < entries_.size()) entries_[static_cast<size_t>(i)].queued = false;
    changed_.clear();
}

void Canvas::SetGeometryDirty() {
    Canvas* rc = isActiveAndEnabled() ? renderCanvas() : this;
    rc->geometryDirty_ = true;
}

void Canvas::FitScreen(Vector2 screen) {
    // A nested canvas keeps the layout it has in its parent.
    if (!isRootCanvas()) return;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
        scaleFactor_ = scaler->ComputeScaleFactor(screen);
    // Both values must match: a scaler may change the scale while the screen stays the same.
    if (screen == fittedScreen_ && scaleFactor_ == fittedScale_) return;
    fittedScreen_ = screen;
    fittedScale_ = scaleFactor_;
    RectTransform* rt = rectTransform();
    if (!rt) {
        Log::Error("ui", "canvas \"{}\" has no RectTransform; create it with one", name());
        return;
    }
    RectLayout l;
    l.anchorMin = l.anchorMax = {0, 0};
    l.pivot = {0.5f, 0.5f};
    // For a 1920x1080 screen at scale 2 the rect is 960x540 design units, centred at (960, 540)
    // and scaled by 2, so it covers the screen exactly.
    l.sizeDelta = screen / scaleFactor_;
    l.anchoredPosition = screen * 0.5f;
    rt->SetLocalScale({scaleFactor_, scaleFactor_, 1});
    rt->SetLocalRotation(Quaternion());
    rt->SetLayout(l);
    SetDirty();
}

const std::vector<Canvas::Entry>& Canvas::entries() {
    if (listDirty_) Collect();
    return entries_;
}

// Leaves dirty_ alone, so when entries() refreshes the list between draws, the batches are still
// rebuilt by the next Rebuild.
void Canvas::Collect() {
    listDirty_ = false;
    if (World* w = World::Current()) collectedStamp_ = w->Service<UISystem>().hierarchyStamp();
    // The old list's rects stop reporting here (a live graphic's rect is alive too).
    for (const Entry& e : entries_)
        if (e.rect && e.graphic) e.rect->ReleaseDrawEntry(this);
    entries_.clear();
    clipSources_.clear();
    // The queued indices belong to the old list.
    changed_.clear();
    if (World* w = World::Current()) w->Service<UISystem>().RaycastTargetsChanged();
    unreported_ = false;
    if (!isActiveAndEnabled()) return;
    // As the root of the walk, this canvas is not stopped by its own overrideSorting.
    Walk(transform(), {}, true);
    // Only the canvas that draws the entries hears their changes (a nested one asked for its list
    // must not take them from it).
    const bool draws = renderCanvas() == this;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.rect) unreported_ = true;
        else if (draws) e.rect->SetDrawEntry(this, static_cast<int>(i));
    }
    if (!draws) unreported_ = true;
}

// The state is passed by value, so what an object adds reaches its children but not its siblings.
// The entry is made after the component loop, so the order of a group, a mask and a graphic on one
// object does not matter.
void Canvas::Walk(Transform* t, WalkState s, bool isRoot) {
    GameObject* go = t->gameObject();
    if (!go->IsAlive() || !go->activeInHierarchy()) return;
    Graphic* graphic = nullptr;
    bool clips = false;
    Mask* mask = nullptr;
    const auto& comps = go->components();
    // Index 0 is the transform.
    for (size_t i = 1; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->IsAlive()) continue;
        if (!c->hasMark(kUIBehaviourMark)) continue;
        auto* ui = static_cast<UIBehaviour*>(c);
        if (!ui->enabled()) continue;
        switch (ui->uiKind()) {
            case Kind::Canvas:
                // Leaves out the whole subtree, which that canvas draws itself. Nothing of this
                // object has been added yet.
                if (!isRoot && static_cast<Canvas*>(ui)->overrideSorting_) return;
                break;
            case Kind::CanvasGroup: {
                auto* g = static_cast<CanvasGroup*>(ui);
                // Replaces what the ancestors imposed instead of combining with it: under a parent
                // of alpha 0.5, a group of alpha 0.5 gives 0.25 normally and 0.5 when it ignores
                // its parents.
                if (g->ignoreParentGroups()) {
                    s.alpha = g->alpha();
                    s.interactable = g->interactable();
                    s.blocksRaycasts = g->blocksRaycasts();
                } else {
                    s.alpha *= g->alpha();
                    s.interactable = s.interactable && g->interactable();
                    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts();
                }
                break;
            }
            case Kind::Graphic:
                // Only the first enabled graphic of an object is drawn.
                if (!graphic) graphic = static_cast<Graphic*>(ui);
                break;
            case Kind::RectMask2D: clips = true; break;
            case Kind::Mask: mask = static_cast<Mask*>(ui); break;
            case Kind::Other: break;
        }
    }
    // A Mask without an enabled graphic clips nothing.
    if (mask && graphic) clips = true;
    if (graphic) {
        Entry e;
        e.graphic = graphic;
        // Taken before this object's own clip is added below, so a mask's graphic is cut by its
        // ancestors' rects and not by its own.
        e.clip = graphic->IsMaskable() ? s.clip : std::nullopt;
        e.alpha = s.alpha;
        e.blocksRaycasts = s.blocksRaycasts;
        e.interactable = s.interactable;
        // A hidden mask graphic keeps its entry, and `raycast` does not depend on this flag.
        e.visible = !(mask && !mask->showMaskGraphic());
        e.raycast = graphic->raycastTarget() && s.blocksRaycasts;
        e.rect = ComponentCast<RectTransform>(t);
        entries_.push_back(e);
    }
    if (clips)
        if (auto* rt = dynamic_cast<RectTransform*>(t)) {
            const Rect r = rt->WorldRect();
            // The rect and both counters are kept so that Patch can tell cheaply whether the clip
            // still holds.
            clipSources_.push_back({Ref<Transform>(rt), r, rt->changeCount(), rt->layoutVersion()});
            s.clip = Intersect(s.clip, r);
        }
    const auto& kids = t->children();
    for (size_t i = 0; i < kids.size(); ++i) Walk(kids[i], s, false);
}

// Checks for a stale list first, since a patch over moved or destroyed graphics would be wrong. A
// changed output height rules out patching, as every vertex and clip rect depends on it through
// the flip.
void Canvas::Rebuild(float outputHeight) {
    // A rect moved to another parent (maybe another canvas) may leave an entry that is no longer ours.
    if (!listDirty_)
        if (World* w = World::Current(); w && w->Service<UISystem>().hierarchyStamp() != collectedStamp_)
            dirty_ = listDirty_ = true;
    // A destroyed graphic hears OnDisable only at the end of the frame; it must not be drawn before.
    if (!dirty_)
        if (const uint64_t destroyed = Object::destroyedCount(); destroyed != checkedDestroys_) {
            // Entries are scanned only when the count has moved since the last scan, so a frame
            // without destroyed objects skips the loop.
            checkedDestroys_ = destroyed;
            for (const Entry& e : entries_)
                if (!e.graphic) {
                    dirty_ = listDirty_ = true;
                    break;
                }
        }
    const bool sameHeight = outputHeight == builtHeight_;
    if (!dirty_ && !geometryDirty_ && sameHeight) return;
    if (World* w = World::Current()) ++w->Service<UISystem>().stats().canvasRebuilds;
    if (!dirty_ && sameHeight) {
        // Marks made while patching (a text laid out again) stay for the next draw.
        geometryDirty_ = false;
        if (Patch(outputHeight)) return;
    }
    // Reached after a failed patch too. Patch sets listDirty_ when a clip rect changed; otherwise
    // the kept list is still good and only the batches are made again.
    if (listDirty_) Collect();
    RebuildAll(outputHeight);
}

// The caller must provide room at `out` for every vertex of the mesh. The returned bounds are in
// device pixels, y down, ready to compare with a batch's clip.
Rect Canvas::TransformEntry(const Entry& e, const MeshData& m, const Matrix4x4& flip, Vertex* out) const {
    Graphic* g = e.graphic.get();
    const Matrix4x4 toDevice = flip * g->transform()->localToWorldMatrix();
    // Mesh points lie in the plane z = 0: only the x and y rows and the translation matter (the
    // same sums, in the same order, as MultiplyPoint's).
    const float m00 = toDevice.at(0, 0), m01 = toDevice.at(0, 1), m02 = toDevice.at(0, 2), m03 = toDevice.at(0, 3);
    const float m10 = toDevice.at(1, 0), m11 = toDevice.at(1, 1), m12 = toDevice.at(1, 2), m13 = toDevice.at(1, 3);
    const float zx = m02 * 0.0f, zy = m12 * 0.0f;
    const bool grey = g->materialForRendering()->grey();
    const float alpha = e.alpha;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vertex& v : m.vertices) {
        Vertex& o = *out++;
        const float px = m00 * v.position.x + m01 * v.position.y + zx + m03;
        const float py = m10 * v.position.x + m11 * v.position.y + zy + m13;
        o.position = {px, py};
        o.uv = v.uv;
        o.color = grey ? UIMaterial::Desaturate(v.color) : v.color;
        // Applied to the copy, so the graphic's own mesh keeps its colour and a later patch does
        // not multiply the alpha twice.
        o.color.a *= alpha;
        x0 = std::min(x0, px);
        x1 = std::max(x1, px);
        y0 = std::min(y0, py);
        y1 = std::max(y1, py);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void Canvas::RebuildAll(float outputHeight) {
    // The flags are cleared before any mesh is fetched, so marks made while a graphic fills its
    // mesh last until the next draw.
    dirty_ = false;
    geometryDirty_ = false;
    builtHeight_ = outputHeight;
    ++fullRebuilds_;
    if (World* w = World::Current()) ++w->Service<UISystem>().stats().canvasFullRebuilds;
    ClearQueue();
    vertices_.Clear();
    batches_.clear();
    slots_.assign(entries_.size(), Slot{});
    const Matrix4x4 flip = MeshBuilder::FlipY(outputHeight);
    for (size_t ei = 0; ei < entries_.size(); ++ei) {
        const Entry& e = entries_[ei];
        Slot& slot = slots_[ei];
        Graphic* g = e.graphic.get();
        if (!g) continue;
        slot.active = g->isActiveAndEnabled();
        // The slot stays Hidden, and PatchEntry then skips it until the graphic's active state
        // changes or the list is collected again.
        if (!e.visible || e.alpha <= 0 || !slot.active) continue;
        if (e.clip && (e.clip->width <= 0 || e.clip->height <= 0)) continue;
        const MeshData& m = g->mesh();
        // Counts as culled until its vertices are known to stay.
        slot.state = Slot::Culled;
        // Read after mesh(), which may fill the mesh and so change the version.
        slot.meshVersion = g->meshVersion();
        if (m.Empty()) {
            slot.transformChange = g->transform()->changeCount();
            slot.texture = g->mainTexture();
            continue;
        }
        std::optional<Rect> clip;
        // Flips the clip to y down: at height 1080, a clip from y 100 to 150 starts at 930.
        if (e.clip) clip = Rect{e.clip->x, outputHeight - e.clip->yMax(), e.clip->width, e.clip->height};
        const Texture* tex = g->mainTexture();
        slot.texture = tex;
        const bool grey = g->materialForRendering()->grey();
        // Only the last batch can be joined. Joining an earlier one would draw this graphic
        // beneath those that came between.
        if (batches_.empty() || batches_.back().texture != tex || batches_.back().clip != clip || batches_.back().grey != grey) {
            batches_.push_back({tex, clip, grey, static_cast<int>(vertices_.vertices.size()), 0,
                                static_cast<int>(vertices_.indices.size()), 0, 0});
        }
        Batch& b = batches_.back();
        const size_t firstVertex = vertices_.vertices.size();
        // Indices count from the batch's first vertex: in a batch that starts at vertex 100, an
        // entry placed at 108 gets base 8.
        const int base = static_cast<int>(firstVertex) - b.firstVertex;
        const int nv = static_cast<int>(m.vertices.size());
        vertices_.vertices.resize(firstVertex + m.vertices.size());
        const Rect bounds = TransformEntry(e, m, flip, vertices_.vertices.data() + firstVertex);
        slot.transformChange = g->transform()->changeCount();
        // Wholly clipped away: take it back out.
        if (clip && !clip->Overlaps(bounds)) {
            vertices_.vertices.resize(firstVertex);
            // The batch was opened for this entry alone, so it goes as well.
            if (b.vertexCount == 0) batches_.pop_back();
            continue;
        }
        const size_t firstIndex = vertices_.indices.size();
        // Indices outside the mesh are dropped, so the slot's index count can be smaller than the
        // mesh's.
        for (int i : m.indices)
            if (i >= 0 && i < nv) vertices_.indices.push_back(base + i);
        b.vertexCount += nv;
        b.indexCount = static_cast<int>(vertices_.indices.size()) - b.firstIndex;
        ++b.entryCount;
        slot.state = Slot::Drawn;
        slot.batch = static_cast<int>(batches_.size()) - 1;
        slot.firstVertex = static_cast<int>(firstVertex);
        slot.vertexCount = nv;
        slot.firstIndex = static_cast<int>(firstIndex);
        slot.indexCount = static_cast<int>(vertices_.indices.size() - firstIndex);
    }
}

// Returning false sends Rebuild on to RebuildAll, so a patch may stop half way: whatever it has
// overwritten is built again.
bool Canvas::Patch(float outputHeight) {
    // A clipping rect that moved changes what the list holds, not only vertices.
    for (ClipSource& c : clipSources_) {
        const auto* rt = static_cast<const RectTransform*>(c.transform.get());
        if (!rt) {
            listDirty_ = true;
            return false;
        }
        // Equal counters mean an equal world rect, which saves computing it.
        if (rt->changeCount() == c.transformChange && rt->layoutVersion() == c.layoutVersion) continue;
        if (!(rt->WorldRect() == c.worldRect)) {
            listDirty_ = true;
            return false;
        }
        // Something changed but the rect came out the same, so the clips hold and only the
        // counters move on.
        c.transformChange = rt->changeCount();
        c.layoutVersion = rt->layoutVersion();
    }
    // The list may have been collected again since the last build, and then the slots no longer
    // match it.
    if (slots_.size() != entries_.size()) return false;
    const Matrix4x4 flip = MeshBuilder::FlipY(outputHeight);
    if (unreported_) {
        // Every entry is looked at below, so the queue has nothing to add.
        ClearQueue();
        for (size_t ei = 0; ei < entries_.size(); ++ei)
            if (!PatchEntry(ei, flip)) return false;
        return true;
    }
    // Reports made while patching (a text laid out again) queue for the next draw.
    patchWork_.swap(changed_);
    // Cleared before the patching starts, so that an entry reported meanwhile can be queued again.
    for (int ei : patchWork_) entries_[static_cast<size_t>(ei)].queued = false;
    bool ok = true;
    for (int ei : patchWork_)
        if (!PatchEntry(static_cast<size_t>(ei), flip)) {
            ok = false;
            break;
        }
    // After a failure the remaining indices can go too, because the full rebuild covers them.
    patchWork_.clear();
    return ok;
}

// Returns true when the slot is up to date or could be updated in place, and false when its place
// in the arrays or batches would have to change.
bool Canvas::PatchEntry(size_t ei, const Matrix4x4& flip) {
    const Entry& e = entries_[ei];
    Slot& slot = slots_[ei];
    Graphic* g = e.graphic.get();
    if (!g) return false;
    // Becoming active or inactive adds or removes vertices, which cannot be done in place.
    if (g->isActiveAndEnabled() != slot.active) return false;
    if (slot.state == Slot::Hidden) return true;
    const Transform* t = g->transform();
    // Populating first: a text drawn again may have a new texture then.
    const MeshData& m = g->mesh();
    const Texture* tex = g->mainTexture();
    if (g->meshVersion() == slot.meshVersion && t->changeCount() == slot.transformChange && tex == slot.texture) return true;
    if (slot.state == Slot::Culled && m.Empty()) {
        // Still nothing to draw, wherever it went.
        slot.meshVersion = g->meshVersion();
        slot.transformChange = t->changeCount();
        slot.texture = tex;
        return true;
    }
    // A culled entry has no room in the arrays, so one that moved or gained a mesh needs a rebuild
    // to come into view.
    if (slot.state != Slot::Drawn) return false;
    // Only moved: the mesh, its counts and its indices are the ones the slot holds.
    const bool sameMesh = g->meshVersion() == slot.meshVersion;
    const int nv = static_cast<int>(m.vertices.size());
    if (!sameMesh) {
        // The entries lie end to end, so a different count would overwrite the neighbour or leave
        // old data behind.
        if (nv != slot.vertexCount) return false;
        int ni = 0;
        for (int i : m.indices) ni += (i >= 0 && i < nv) ? 1 : 0;
        if (ni != slot.indexCount) return false;
    }
    Batch& b = batches_[static_cast<size_t>(slot.batch)];
    if (tex != slot.texture) {
        // A graphic alone in its batch (a text in its own texture) takes its new texture along.
        if (b.entryCount != 1) return false;
        b.texture = tex;
        slot.texture = tex;
    }
    const Rect bounds = TransformEntry(e, m, flip, vertices_.vertices.data() + slot.firstVertex);
    // Moved wholly out of its clip: the rebuild takes it out and marks it culled.
    if (b.clip && !b.clip->Overlaps(bounds)) return false;
    if (!sameMesh) {
        int* out = vertices_.indices.data() + slot.firstIndex;
        // Equal counts do not mean equal indices, so a new mesh has its indices written again,
        // with the same offset and filter as in RebuildAll.
        const int base = slot.firstVertex - b.firstVertex;
        for (int i : m.indices)
            if (i >= 0 && i < nv) *out++ = base + i;
    }
    slot.meshVersion = g->meshVersion();
    slot.transformChange = t->changeCount();
    return true;
}

void Canvas::Draw(RenderDevice& device) {
    std::optional<Rect> current;  // the device starts unclipped
    for (const Batch& b : batches_) {
        if (b.indexCount == 0) continue;
        // The clip is set only when it differs from the last one sent, so neighbouring batches
        // with one clip share a single call.
        if (b.clip != current) {
            device.SetClipRect(b.clip);
            current = b.clip;
        }
        device.DrawGeometry(b.grey ? device.GreyOf(b.texture) : b.texture, vertices_.vertices.data() + b.firstVertex, b.vertexCount,
                            vertices_.indices.data() + b.firstIndex, b.indexCount);
    }
    // Leaves the device unclipped for whatever is drawn next.
    if (current) device.SetClipRect(std::nullopt);
}

void Canvas::OnEnable() {
    UIBehaviour::OnEnable();
    UISystem& ui = UISystem::Get();
    ui.AddCanvas(this);
    enableOrder_ = ui.NextEnableOrder();
    ui.HierarchyChanged();
    // An impossible size makes the next FitScreen apply the layout even if the screen has not
    // changed.
    fittedScreen_ = {-1, -1};
    SetDirty();
    // The parent's list held this subtree while the canvas was disabled. If this one sorts on its
    // own, SetDirty above marks only itself, so the parent is told directly.
    if (Canvas* parent = CanvasAbove(transform())) parent->SetDirty();
}

void Canvas::OnDisable() {
    UISystem& ui = UISystem::Get();
    ui.RemoveCanvas(this);
    ui.HierarchyChanged();
    // The parent now draws these graphics inline, since Walk passes over a disabled canvas
    // component. SetDirty on a disabled canvas would not reach it.
    if (Canvas* parent = CanvasAbove(transform())) parent->SetDirty();
    UIBehaviour::OnDisable();
}

void Canvas::OnUITransformParentChanged() {
    SetDirty();
    // The canvas may have become a root by the move, and must then be fitted again even on the
    // same screen.
    fittedScreen_ = {-1, -1};
    if (World* w = World::Current()) w->Service<UISystem>().HierarchyChanged();
}

}  // namespace engine
