#pragma once
// ScrollRect: moves its content rect inside a viewport by dragging and by the scroll wheel, with
// elastic or clamped edges and inertia. Positions are the content's anchoredPosition; the content is
// a child of the viewport (or of the scroll rect itself when there is no viewport) with unit scale.
//
// Movement types at the edges: Unrestricted (no limit), Elastic (the content may be pulled past an
// edge with growing resistance and springs back over about `elasticity` seconds), Clamped (never
// past an edge). After a drag the content keeps the drag's velocity when `inertia` is on, slowing by
// `decelerationRate` per second (0.135 keeps 13.5 % after one second). Time is unscaled frame time,
// advanced in LateUpdate. A content smaller than the viewport rests at the edge its pivot names.
//
// normalizedPosition: 0..1 per axis over the scrollable range; horizontal 0 = left edge shown,
// vertical 0 = bottom edge shown, 1 = top. onValueChanged(normalizedPosition) fires in LateUpdate of
// each frame in which the content, the viewport or the content's bounds changed.
//
// The drag handlers are virtual: a derived widget (a snapping page view) overrides OnEndDrag, calls
// the base, then reads velocity() and sets normalizedPosition or StopMovement().
// Owned by its GameObject. onValueChanged listeners may destroy or deactivate anything.
#include "engine/math/Math.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    using ScrollRectEvent = UIEvent<Vector2>;
    ScrollRectEvent onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* r) { content_ = r; }
    // The visible area; the scroll rect's own rect when none is set.
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* r) { viewport_ = r; }
    RectTransform* viewRect() const;
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float v) { elasticity_ = v; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float v) { decelerationRate_ = v; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float v) { scrollSensitivity_ = v; }

    // Design units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::zero(); }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 1); }

    // The viewport's rect and the content's bounds in the viewport's space, as the last update saw
    // them (a content smaller than the view is widened to it).
    Rect viewBounds() const { return viewBounds_; }
    Rect contentBounds() const { return contentBounds_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The pull-back an elastic edge gives for `overStretching` past it in a view of `viewSize`.
    static float RubberDelta(float overStretching, float viewSize);

protected:
    // How far the content must move to lie within the edges if it moved by `delta` (zero for
    // Unrestricted).
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void UpdateBounds() const;

private:
    friend void RegisterUIControlTypes();
    void SetNormalizedPositionOnAxis(float value, int axis);
    bool ReadyForInput(const PointerEventData& e) const;
    void EnsureLayoutHasRebuilt() const;
    Rect ContentBoundsInView() const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;

    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;

    mutable Rect viewBounds_;
    mutable Rect contentBounds_;
    Rect prevViewBounds_;
    Rect prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace engine
