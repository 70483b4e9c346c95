/*
 * Tracks what changed on a graphic, rebuilds its mesh on demand and filters hits on it. Changes of
 * size or colour set verticesDirty_ and notify the canvas; the next mesh() call then runs Rebuild,
 * which populates the mesh and applies the modifiers. Changes that leave the mesh alone, such as
 * material or masking, only mark the canvas. Mesh effects join the same path through
 * SetGraphicDirty.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/MeshBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

Canvas* Graphic::canvas() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->canvas() : nullptr;
}

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::SetRaycastTarget(bool v) {
    if (v == raycastTarget_) return;
    raycastTarget_ = v;
    MarkCanvasDirty();
}

void Graphic::SetMaterial(UIMaterialPtr m) {
    if (m == material_) return;
    material_ = std::move(m);
    SetMaterialDirty();
}

void Graphic::MarkCanvasDirty() {
    if (Canvas* c = canvas()) c->SetDirty();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetVerticesDirty() {
    // Set before the early return, so a graphic without a rect or canvas still rebuilds once its
    // mesh is asked for.
    verticesDirty_ = true;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (Canvas* c = rt->canvas()) c->SetGeometryDirty();
    rt->ReportDrawChange();
}

void Graphic::SetMaterialDirty() { MarkCanvasDirty(); }

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

const MeshData& Graphic::mesh() {
    if (verticesDirty_) Rebuild();
    return mesh_;
}

void Graphic::Rebuild() {
    // Cleared before OnPopulateMesh and the modifiers run, so a setter they call marks the graphic
    // dirty again for the next mesh() instead of being lost.
    verticesDirty_ = false;
    ++meshVersion_;
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    if (World* w = World::Current()) ++w->Service<UISystem>().stats().meshRebuilds;
    // Modifiers in component order; a modifier may not add or remove components.
    const auto& comps = gameObject()->components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->IsAlive()) continue;
        auto* mod = ComponentCast<IMeshModifier>(c);
        if (!mod) continue;
        if (c->isBehaviour() && !static_cast<Behaviour*>(c)->isActiveAndEnabled()) continue;
        mod->ModifyMesh(mesh_);
    }
}

void Graphic::OnPopulateMesh(MeshData& m) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    MeshBuilder::AddQuad(m, rt->rect(), {0, 1}, {1, 0}, color_);
}

Rect Graphic::GetPixelAdjustedRect() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

// Walks from this object towards the root and fails on the first filter that refuses. An enabled
// canvas that is a root or overrides sorting ends the walk, but only after the rest of its
// object's components are checked, so a filter beside that canvas counts whatever the component
// order.
bool Graphic::Raycast(Vector2 screenPoint) {
    for (Transform* t = transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        bool stop = false;
        const auto& comps = go->components();
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (!c->IsAlive()) continue;
            if (c->isBehaviour() && !static_cast<Behaviour*>(c)->isActiveAndEnabled()) continue;
            if (auto* cv = ComponentCast<Canvas>(c); cv && (cv->overrideSorting() || cv->isRootCanvas())) stop = true;
            if (auto* f = ComponentCast<ICanvasRaycastFilter>(c))
                if (!f->IsRaycastLocationValid(screenPoint)) return false;
        }
        if (stop) break;
    }
    return true;
}

void Graphic::OnEnable() {
    UIBehaviour::OnEnable();
    // Set directly, as MarkCanvasDirty below already informs the canvas.
    verticesDirty_ = true;
    SetLayoutDirty();
    MarkCanvasDirty();
}

void Graphic::OnDisable() {
    MarkCanvasDirty();
    SetLayoutDirty();
    UIBehaviour::OnDisable();
}

// The mesh is built from the rect, so a new size makes it stale.
void Graphic::OnRectTransformDimensionsChange() { SetVerticesDirty(); }

void Graphic::OnUITransformParentChanged() {
    verticesDirty_ = true;
    MarkCanvasDirty();
}

void MaskableGraphic::SetMaskable(bool v) {
    if (v == maskable_) return;
    maskable_ = v;
    MarkCanvasDirty();
}

// ---- BaseMeshEffect ----

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::SetGraphicDirty() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() {
    UIBehaviour::OnEnable();
    SetGraphicDirty();
}

void BaseMeshEffect::OnDisable() {
    SetGraphicDirty();
    UIBehaviour::OnDisable();
}

// ---- MeshUtility ----

void MeshUtility::ExpandToTriangleList(MeshData& mesh) {
    if (mesh.indices.empty()) return;
    // Vertices are gathered aside because several indices may read the same one, which writing in
    // place could overwrite first. The buffer keeps its capacity between calls on a thread.
    static thread_local std::vector<Vertex> scratch;
    scratch.clear();
    scratch.reserve(mesh.indices.size());
    for (int i : mesh.indices)
        if (i >= 0 && static_cast<size_t>(i) < mesh.vertices.size()) scratch.push_back(mesh.vertices[static_cast<size_t>(i)]);
    // Drops an incomplete last triangle: 8 gathered vertices become 6.
    scratch.resize(scratch.size() / 3 * 3);
    mesh.vertices.assign(scratch.begin(), scratch.end());
    mesh.indices.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.indices.size(); ++i) mesh.indices[i] = static_cast<int>(i);
}

}  // namespace engine
