/*
 * Turns anchors, pivot and offsets into a local rect and position, and keeps the two in step with
 * the transform. The setters edit layout_ and then call Apply, which stores the new rect, moves
 * the transform, applies the children and notifies the canvas, layout and components. Writes to
 * the local position from elsewhere come back through OnTransformChanged, which derives the
 * anchored position instead. The applying_ flag and writtenLocal_ keep these two directions from
 * feeding each other.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UISystem.h"

namespace engine {

// ---- RectLayout ----

Rect RectLayout::ComputeRect(Vector2 parentSize) const {
    // sizeDelta is added to the span between the anchors, so it may be negative. In an 800x600
    // parent with anchors 0 to 1, a sizeDelta of (-20, -20) and a centred pivot, the size is
    // 780x580 and the rect starts at (-390, -290).
    Vector2 size = Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectLayout::AnchorReference(const Rect& parentRect) const {
    // With split anchors the reference lies between them at the pivot's fraction; with equal
    // anchors the pivot has no influence here.
    Vector2 a = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parentRect.min() + Vector2::Scale(parentRect.size(), a);
}

Vector2 RectLayout::LocalPosition(const Rect& parentRect) const { return AnchorReference(parentRect) + anchoredPosition; }

void RectLayout::SetOffsetMin(Vector2 value) {
    // Moves the lower-left corner while offsetMax stays. On one axis with sizeDelta 100, pivot 0.5
    // and position 0, changing offsetMin from -50 to -30 gives sizeDelta 80 and position 10, so
    // offsetMax is still 50.
    Vector2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vector2::Scale(offset, Vector2::one() - pivot);
}

void RectLayout::SetOffsetMax(Vector2 value) {
    // The mirror case: the size grows by the offset, and the position moves by the pivot's share
    // of it so that offsetMin stays.
    Vector2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += Vector2::Scale(offset, pivot);
}

void RectLayout::SetSizeWithCurrentAnchors(Axis axis, float size, Vector2 parentSize) {
    int i = static_cast<int>(axis);
    float parent = i == 0 ? parentSize.x : parentSize.y;
    // The anchors already contribute parent * span, so only the remainder goes into sizeDelta. For
    // size 300 in a parent of 800 with span 0.5, that is -100.
    float span = i == 0 ? anchorMax.x - anchorMin.x : anchorMax.y - anchorMin.y;
    (i == 0 ? sizeDelta.x : sizeDelta.y) = size - parent * span;
}

void RectLayout::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    float& aMin = vertical ? anchorMin.y : anchorMin.x;
    float& aMax = vertical ? anchorMax.y : anchorMax.x;
    float& sd = vertical ? sizeDelta.y : sizeDelta.x;
    float& ap = vertical ? anchoredPosition.y : anchoredPosition.x;
    float pv = vertical ? pivot.y : pivot.x;
    aMin = aMax = anchor;
    sd = size;
    // The position is that of the pivot, hence the pivot's share of the size. For the right edge
    // with inset 10, size 100 and pivot 0.5 it is -60, which puts the rect's right side at -10.
    ap = end ? -inset - size * (1.0f - pv) : inset + size * pv;
}

void RectLayout::SetPivotKeepingRect(Vector2 newPivot) {
    // The rect's min corner is parentMin + parentSize * anchorMin + anchoredPosition - pivot * sizeDelta.
    Vector2 shift = Vector2::Scale(newPivot - pivot, sizeDelta);
    // The shift above needs the old pivot, so the pivot is replaced only after it is computed.
    pivot = newPivot;
    anchoredPosition += shift;
}

// ---- RectTransform ----

RectTransform::RectTransform() { rect_ = layout_.ComputeRect({}); }
RectTransform::~RectTransform() = default;

RectTransform* RectTransform::parentRect() const {
    return parent() ? ComponentCast<RectTransform>(parent()) : nullptr;
}

Rect RectTransform::ParentRect() const {
    RectTransform* p = parentRect();
    return p ? p->rect_ : Rect{};
}

void RectTransform::SetAnchorMin(Vector2 v) {
    layout_.anchorMin = v;
    Apply();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    layout_.anchorMax = v;
    Apply();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    layout_.anchorMin = min;
    layout_.anchorMax = max;
    Apply();
}
void RectTransform::SetPivot(Vector2 v) {
    layout_.pivot = v;
    Apply();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    layout_.anchoredPosition = v;
    Apply();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    layout_.sizeDelta = v;
    Apply();
}
void RectTransform::SetOffsetMin(Vector2 v) {
    layout_.SetOffsetMin(v);
    Apply();
}
void RectTransform::SetOffsetMax(Vector2 v) {
    layout_.SetOffsetMax(v);
    Apply();
}
void RectTransform::SetLayout(const RectLayout& l) {
    layout_ = l;
    Apply();
}
void RectTransform::StretchToParent() {
    layout_.anchorMin = {0, 0};
    layout_.anchorMax = {1, 1};
    layout_.anchoredPosition = {};
    layout_.sizeDelta = {};
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // The result is a fixed sizeDelta worked out from the parent's present size; with split
    // anchors, a later parent resize changes the size again.
    layout_.SetSizeWithCurrentAnchors(axis, size, ParentRect().size());
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    layout_.SetInsetAndSizeFromParentEdge(edge, inset, size);
    Apply();
}

void RectTransform::Apply() {
    Rect parent = ParentRect();
    Rect newRect = layout_.ComputeRect(parent.size());
    Vector2 lp = layout_.LocalPosition(parent);
    // The layout governs x and y only; z is carried over from the current local position.
    Vector3 cur = localPosition();
    bool sizeChanged = newRect.size() != rect_.size();
    bool rectChanged = !(newRect == rect_);
    // Stored before the children are applied, because they read it through ParentRect.
    rect_ = newRect;
    Vector3 want{lp.x, lp.y, cur.z};
    bool moved = !(want == cur);
    // Recorded before the write and also when nothing moves, so OnTransformChanged can compare
    // later positions with what the layout wants.
    writtenLocal_ = want;
    if (moved) {
        applying_ = true;
        SetLocalPosition(want);
        applying_ = false;
    }
    // A pure move needs no pass over the children, since their local placement depends on this
    // rect and not on its position.
    if (rectChanged) {
        // Children follow their parent's rect at once; copy the list since a child's hooks may
        // change the hierarchy.
        std::vector<Transform*> kids = children();
        for (Transform* c : kids)
            if (c->IsAlive())
                if (auto* rt = ComponentCast<RectTransform>(c)) rt->Apply();
    }
    if (rectChanged || moved) {
        ++layoutVersion_;
        NotifyChanged(sizeChanged, rectChanged);
    }
}

// A size change marks the layout and calls the dimension hooks of the UI components. A change of
// the rect at equal size, such as a new pivot, only makes graphics rebuild their vertices.
void RectTransform::NotifyChanged(bool sizeChanged, bool rectChanged) {
    if (Canvas* c = canvas()) c->SetGeometryDirty();
    ReportDrawChange();
    if (!gameObject()) return;
    const auto& comps = gameObject()->components();
    if (!sizeChanged) {
        // The rect moved around its pivot: a graphic's mesh, built from the rect, is stale all the same.
        if (rectChanged)
            for (size_t i = 0; i < comps.size(); ++i)
                if (comps[i]->IsAlive() && comps[i]->hasMark(kUIBehaviourMark))
                    if (auto* ui = static_cast<UIBehaviour*>(comps[i].get()); ui->uiKind() == UIBehaviour::Kind::Graphic)
                        static_cast<Graphic*>(ui)->SetVerticesDirty();
        return;
    }
    LayoutRebuilder::MarkLayoutForRebuild(this);
    // Walking by index and rereading the size lets a hook add components without breaking the
    // loop.
    for (size_t i = 0; i < comps.size(); ++i)
        if (comps[i]->IsAlive())
            if (comps[i]->hasMark(kUIBehaviourMark)) static_cast<UIBehaviour*>(comps[i].get())->OnRectTransformDimensionsChange();
}

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    // Any world change below a canvas needs its batches re-transformed.
    Vector3 lp = localPosition();
    // An equal position means the change came from higher up, so the layout values stay valid.
    // Otherwise, a local x of 450 with the reference at 400 gives an anchored x of 50. The size
    // does not depend on position, so Apply is not needed.
    if (!(lp == writtenLocal_)) {
        // Written from outside (a tween, SetPosition): the anchored position follows.
        writtenLocal_ = lp;
        Vector2 ref = layout_.AnchorReference(ParentRect());
        layout_.anchoredPosition = Vector2{lp.x, lp.y} - ref;
        ++layoutVersion_;
    }
    if (Canvas* c = canvas()) c->SetGeometryDirty();
    ReportDrawChange();
}

void RectTransform::SetDrawEntry(Canvas* canvas, int index) {
    drawCanvas_ = canvas;
    drawEntry_ = index;
}

void RectTransform::ReleaseDrawEntry(const Canvas* canvas) {
    // Compared by id, so a canvas that no longer holds the entry cannot clear one that another
    // canvas has since set.
    if (canvas && drawCanvas_.id() == canvas->id()) {
        drawCanvas_.reset();
        drawEntry_ = -1;
    }
}

void RectTransform::ReportDrawChange() const {
    if (drawEntry_ < 0) return;
    if (Canvas* c = drawCanvas_.get()) c->EntryChanged(drawEntry_, this);
}

void RectTransform::OnSiblingOrderChanged() {
    if (Canvas* c = canvas()) c->SetDirty();
}

void RectTransform::OnTransformParentChanged() {
    // Done first because Apply below looks up canvas(), whose cache is tied to the UISystem's
    // hierarchy stamp.
    if (World* w = World::Current()) w->Service<UISystem>().HierarchyChanged();
    // The old parent's layout loses a child; the new one gains it.
    if (auto* old = dynamic_cast<RectTransform*>(lastParent_.get())) LayoutRebuilder::MarkLayoutForRebuild(old);
    // Remembered for the next move, when parent() will already return the new parent.
    lastParent_ = parent();
    // World position stayed: re-derive the anchored position in the new parent, then the rect.
    Vector3 lp = localPosition();
    writtenLocal_ = lp;
    layout_.anchoredPosition = Vector2{lp.x, lp.y} - layout_.AnchorReference(ParentRect());
    Apply();
    if (auto* p = parentRect()) LayoutRebuilder::MarkLayoutForRebuild(p);
    if (!gameObject()) return;
    // A breadth-first walk over the whole subtree, since a new ancestor can matter to descendants
    // too. The vector grows while it is read, hence the index loop; an object's children are added
    // after its own hooks have run.
    std::vector<GameObject*> subtree{gameObject()};
    for (size_t i = 0; i < subtree.size(); ++i) {
        const auto& comps = subtree[i]->components();
        for (size_t k = 0; k < comps.size(); ++k)
            if (comps[k]->IsAlive())
                if (auto* ui = dynamic_cast<UIBehaviour*>(comps[k].get())) ui->OnUITransformParentChanged();
        for (Transform* c : subtree[i]->transform()->children()) subtree.push_back(c->gameObject());
    }
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& out) const {
    out[0] = {rect_.xMin(), rect_.yMin(), 0};
    out[1] = {rect_.xMin(), rect_.yMax(), 0};
    out[2] = {rect_.xMax(), rect_.yMax(), 0};
    out[3] = {rect_.xMax(), rect_.yMin(), 0};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& out) const {
    GetLocalCorners(out);
    const Matrix4x4& m = localToWorldMatrix();
    for (auto& c : out) c = m.MultiplyPoint(c);
}

Rect RectTransform::WorldRect() const {
    std::array<Vector3, 4> c;
    GetWorldCorners(c);
    // Taking the extremes of the four corners also handles rotation: a 100x100 square turned by 45
    // degrees gives a box about 141 wide and high.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

Canvas* RectTransform::canvas() const {
    World* w = World::Current();
    if (!w) return nullptr;
    uint32_t stamp = w->Service<UISystem>().hierarchyStamp();
    // A search that found no canvas is cached as well. Whatever changes which canvas applies must
    // therefore change the stamp, or this keeps returning the earlier answer.
    if (canvasStamp_ == stamp) return canvasCache_.get();
    canvasStamp_ = stamp;
    Canvas* found = nullptr;
    for (const Transform* t = this; t && !found; t = t->parent())
        if (t->gameObject())
            for (auto& comp : t->gameObject()->components())
                if (comp->IsAlive())
                    if (auto* c = ComponentCast<Canvas>(comp.get()); c && c->isActiveAndEnabled()) {
                        found = c;
                        break;
                    }
    canvasCache_ = found;
    return found;
}

}  // namespace engine
