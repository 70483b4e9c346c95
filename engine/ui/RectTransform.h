#pragma once
// RectTransform: the transform of UI objects, a rectangle placed relative to its parent's rectangle by
// anchors (fractions of the parent's rect), a pivot (fraction of its own rect) and offsets. Created with
// the object: GameObject::Create(name, parent, TypeRegistry::Get().Of<RectTransform>()) (or
// UI::CreateUIObject). Owned by its GameObject like any transform.
//
// The anchored position is kept: when the parent's rect changes, the children's local positions and
// rects follow at once (no deferred pass). Setting the local position directly (tweens do) moves the
// anchored position with it. During any callback the values may be read and written freely.
//
// The placement maths is in RectLayout as pure functions.
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"

#include <array>
#include <cstdint>

namespace engine {

class Canvas;

// The five values that place a rect in its parent, and the pure maths on them.
struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // The rect in its own local space (origin at the pivot) inside a parent rect of `parentSize`.
    Rect ComputeRect(Vector2 parentSize) const;
    // The pivot's position in the parent's local space.
    Vector2 LocalPosition(const Rect& parentRect) const;
    // The point of the parent rect the anchored position is measured from.
    Vector2 AnchorReference(const Rect& parentRect) const;
    // Corner offsets from the anchors (lower-left and upper-right).
    Vector2 offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    Vector2 offsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one() - pivot); }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Makes the size along `axis` equal `size` with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size, Vector2 parentSize);
    // Anchors to one parent edge, `inset` away from it, `size` long along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Changes the pivot keeping the rect where it is.
    void SetPivotKeepingRect(Vector2 newPivot);
    bool operator==(const RectLayout&) const = default;
};

class RectTransform final : public Transform {
public:
    using Axis = RectLayout::Axis;
    using Edge = RectLayout::Edge;

    RectTransform();
    ~RectTransform() override;

    Vector2 anchorMin() const { return layout_.anchorMin; }
    Vector2 anchorMax() const { return layout_.anchorMax; }
    Vector2 pivot() const { return layout_.pivot; }
    Vector2 anchoredPosition() const { return layout_.anchoredPosition; }
    Vector2 sizeDelta() const { return layout_.sizeDelta; }
    Vector2 offsetMin() const { return layout_.offsetMin(); }
    Vector2 offsetMax() const { return layout_.offsetMax(); }
    const RectLayout& layout() const { return layout_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    // Moves the pivot; the rect moves with it (as setting the pivot does), the anchored position stays.
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    void SetLayout(const RectLayout& l);
    // Stretches over the whole parent (anchors 0..1, zero offsets).
    void StretchToParent();

    // The rect in local space (origin at the pivot), y up.
    const Rect& rect() const { return rect_; }
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(std::array<Vector3, 4>& out) const;
    void GetLocalCorners(std::array<Vector3, 4>& out) const;
    // The world-space bounding rect of the corners (screen pixels for overlay canvases).
    Rect WorldRect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rect as this transform is laid out in (zero size when the parent is no RectTransform).
    Rect ParentRect() const;
    RectTransform* parentRect() const;

    // Counts every change of this rect's size or of its placement in its parent; used by caches.
    uint32_t layoutVersion() const { return layoutVersion_; }

    // The canvas this object draws into (nearest enabled Canvas up the chain), cached per hierarchy change.
    Canvas* canvas() const;

    // The canvas whose draw list holds this object's graphic, at `index`: a move of this rect (or of a
    // parent) and a new mesh of the graphic report that entry to it (Canvas::EntryChanged).
    void SetDrawEntry(Canvas* canvas, int index);
    void ReleaseDrawEntry(const Canvas* canvas);
    void ReportDrawChange() const;

protected:
    void OnTransformChanged() override;
    void OnTransformParentChanged() override;
    void OnSiblingOrderChanged() override;

private:
    friend void RegisterUITypes();
    // Recomputes the local position and rect from the layout values and the parent's rect; notifies
    // children and the UI when the rect changed.
    void Apply();
    void NotifyChanged(bool sizeChanged, bool rectChanged);

    RectLayout layout_;
    Rect rect_;
    Vector3 writtenLocal_;  // the local position this class last wrote, to detect outside writes
    bool applying_ = false;
    uint32_t layoutVersion_ = 0;
    Ref<Transform> lastParent_;
    mutable Ref<Canvas> canvasCache_;
    mutable uint32_t canvasStamp_ = 0;
    Ref<Canvas> drawCanvas_;
    int drawEntry_ = -1;
};

}  // namespace engine
