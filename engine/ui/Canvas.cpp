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

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

Canvas* EnabledCanvasOn(const GameObject* go) {
    for (auto& comp : go->components())
        if (comp->IsAlive())
            if (auto* c = dynamic_cast<Canvas*>(comp.get()); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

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
    if (Canvas* parent = CanvasAbove(transform())) parent->SetDirty();
    SetDirty();
    if (World* w = World::Current()) w->Service<UISystem>().HierarchyChanged();
}

void Canvas::SetScaleFactor(float f) {
    if (!(f > 0)) {
        Log::Error("ui", "canvas \"{}\": scale factor {} is not positive; keeping {}", name(), f, scaleFactor_);
        return;
    }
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
    if (s.x < 0) s = World::Current() ? World::Current()->Service<UISystem>().screenSize() : Vector2{};
    return {0, 0, s.x, s.y};
}

void Canvas::SetDirty() {
    Canvas* rc = isActiveAndEnabled() ? renderCanvas() : this;
    rc->dirty_ = true;
    rc->listDirty_ = true;
}

void Canvas::FitScreen(Vector2 screen) {
    if (!isRootCanvas()) return;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
        scaleFactor_ = scaler->ComputeScaleFactor(screen);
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

void Canvas::Collect() {
    listDirty_ = false;
    entries_.clear();
    if (!isActiveAndEnabled()) return;
    Walk(transform(), {}, true);
}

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
                if (!isRoot && static_cast<Canvas*>(ui)->overrideSorting_) return;
                break;
            case Kind::CanvasGroup: {
                auto* g = static_cast<CanvasGroup*>(ui);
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
                if (!graphic) graphic = static_cast<Graphic*>(ui);
                break;
            case Kind::RectMask2D: clips = true; break;
            case Kind::Mask: mask = static_cast<Mask*>(ui); break;
            case Kind::Other: break;
        }
    }
    if (mask && graphic) clips = true;
    if (graphic) {
        Entry e;
        e.graphic = graphic;
        e.clip = graphic->IsMaskable() ? s.clip : std::nullopt;
        e.alpha = s.alpha;
        e.blocksRaycasts = s.blocksRaycasts;
        e.interactable = s.interactable;
        e.visible = !(mask && !mask->showMaskGraphic());
        entries_.push_back(e);
    }
    if (clips)
        if (auto* rt = dynamic_cast<RectTransform*>(t)) s.clip = Intersect(s.clip, rt->WorldRect());
    const auto& kids = t->children();
    for (size_t i = 0; i < kids.size(); ++i) Walk(kids[i], s, false);
}

void Canvas::Rebuild(float outputHeight) {
    // A destroyed graphic hears OnDisable only at the end of the frame; it must not be drawn before.
    if (!dirty_)
        for (const Entry& e : entries_)
            if (!e.graphic) {
                dirty_ = listDirty_ = true;
                break;
            }
    if (!dirty_ && outputHeight == builtHeight_) return;
    if (listDirty_) Collect();
    dirty_ = false;
    builtHeight_ = outputHeight;
    if (World* w = World::Current()) ++w->Service<UISystem>().stats().canvasRebuilds;
    vertices_.Clear();
    batches_.clear();
    const Matrix4x4 flip = MeshBuilder::FlipY(outputHeight);
    for (size_t ei = 0; ei < entries_.size(); ++ei) {
        const Entry& e = entries_[ei];
        Graphic* g = e.graphic.get();
        if (!g || !e.visible || e.alpha <= 0 || !g->isActiveAndEnabled()) continue;
        if (e.clip && (e.clip->width <= 0 || e.clip->height <= 0)) continue;
        const MeshData& m = g->mesh();
        if (m.Empty()) continue;
        std::optional<Rect> clip;
        if (e.clip) clip = Rect{e.clip->x, outputHeight - e.clip->yMax(), e.clip->width, e.clip->height};
        const Matrix4x4 toDevice = flip * g->transform()->localToWorldMatrix();
        const Texture* tex = g->mainTexture();
        const UIMaterial& mat = *g->materialForRendering();
        if (batches_.empty() || batches_.back().texture != tex || batches_.back().clip != clip ||
            batches_.back().grey != mat.grey()) {
            batches_.push_back({tex, clip, mat.grey(), static_cast<int>(vertices_.vertices.size()), 0,
                                static_cast<int>(vertices_.indices.size()), 0});
        }
        Batch& b = batches_.back();
        const size_t firstVertex = vertices_.vertices.size();
        const int base = static_cast<int>(firstVertex) - b.firstVertex;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Vertex& v : m.vertices) {
            Vertex out = v;
            Vector3 p = toDevice.MultiplyPoint(Vector3(v.position));
            out.position = {p.x, p.y};
            out.color = mat.Apply(v.color);
            out.color.a *= e.alpha;
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
            vertices_.vertices.push_back(out);
        }
        // Wholly clipped away: take it back out.
        if (clip && !clip->Overlaps(Rect::MinMax(x0, y0, x1, y1))) {
            vertices_.vertices.resize(firstVertex);
            if (b.vertexCount == 0) batches_.pop_back();
            continue;
        }
        const int nv = static_cast<int>(m.vertices.size());
        for (int i : m.indices)
            if (i >= 0 && i < nv) vertices_.indices.push_back(base + i);
        b.vertexCount += nv;
        b.indexCount = static_cast<int>(vertices_.indices.size()) - b.firstIndex;
    }
}

void Canvas::Draw(RenderDevice& device) {
    std::optional<Rect> current;  // the device starts unclipped
    for (const Batch& b : batches_) {
        if (b.indexCount == 0) continue;
        if (b.clip != current) {
            device.SetClipRect(b.clip);
            current = b.clip;
        }
        device.DrawGeometry(b.grey ? device.GreyOf(b.texture) : b.texture, vertices_.vertices.data() + b.firstVertex, b.vertexCount,
                            vertices_.indices.data() + b.firstIndex, b.indexCount);
    }
    if (current) device.SetClipRect(std::nullopt);
}

void Canvas::OnEnable() {
    UIBehaviour::OnEnable();
    UISystem& ui = UISystem::Get();
    ui.AddCanvas(this);
    enableOrder_ = ui.NextEnableOrder();
    ui.HierarchyChanged();
    fittedScreen_ = {-1, -1};
    SetDirty();
    if (Canvas* parent = CanvasAbove(transform())) parent->SetDirty();
}

void Canvas::OnDisable() {
    UISystem& ui = UISystem::Get();
    ui.RemoveCanvas(this);
    ui.HierarchyChanged();
    if (Canvas* parent = CanvasAbove(transform())) parent->SetDirty();
    UIBehaviour::OnDisable();
}

void Canvas::OnUITransformParentChanged() {
    SetDirty();
    fittedScreen_ = {-1, -1};
    if (World* w = World::Current()) w->Service<UISystem>().HierarchyChanged();
}

}  // namespace engine
