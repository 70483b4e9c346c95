/*
 * Scrolls a content rect inside a view by changing the content's anchored position. Drag and wheel
 * events move it directly, while LateUpdate adds inertia, the elastic return and the change
 * notification. These paths measure both rects in the view's local space with UpdateBounds and ask
 * CalculateOffset how far the content has left an edge. The bounds are a shared cache, so they
 * must be refreshed after the content or view changes and before an offset is calculated.
 */
#include "engine/ui/ScrollRect.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.xMin() : r.yMin(); }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// A critically damped spring towards `target` (the smoothing the elastic edge uses).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when the elasticity is zero. The caller must pass
    // a dt above zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // A polynomial approximation of exp(-x), which keeps the spring stable at large time steps.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (out > target)) {
        // Landing on the target also makes the velocity zero, so the spring comes to rest there.
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    // Without a separate viewport, the object's own rect is the view.
    if (RectTransform* v = viewport_.get()) return v;
    return rectTransform();
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Returns how much of an overstretch stays visible. It grows ever more slowly and stays below
    // the view size: 100 past the edge of a view of 100 gives about 35.5. The sign follows the
    // input.
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * Mathf::Sign(overStretching);
}

void ScrollRect::EnsureLayoutHasRebuilt() const {
    if (World::Current()) UISystem::Get().PrepareForRaycast();
}

Rect ScrollRect::ContentBoundsInView() const {
    RectTransform* c = content_.get();
    RectTransform* v = viewRect();
    if (!c || !v) return {};
    std::array<Vector3, 4> corners;
    c->GetWorldCorners(corners);
    // Starts inverted so that the first corner sets all four limits. Rotated or scaled content
    // ends up as its bounding box in view space.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Vector3& w : corners) {
        Vector3 p = v->InverseTransformPoint(w);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void ScrollRect::UpdateBounds() const {
    RectTransform* v = viewRect();
    viewBounds_ = v ? v->rect() : Rect{};
    contentBounds_ = ContentBoundsInView();
    RectTransform* c = content_.get();
    if (!c) return;
    // A content smaller than the view is treated as the view's size, placed by its pivot.
    Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        // In a view 300 high, content 100 high has an excess of 200. With pivot y 1 the lower
        // bound drops by 200 and the top stays; with pivot y 0 the bounds grow upwards.
        float excess = Size(viewBounds_, a) - Size(contentBounds_, a);
        if (excess <= 0) continue;
        float p = On(pivot, a);
        float lo = Min(contentBounds_, a) - excess * p;
        if (a == 0) contentBounds_ = Rect{lo, contentBounds_.y, viewBounds_.width, contentBounds_.height};
        else contentBounds_ = Rect{contentBounds_.x, lo, contentBounds_.width, viewBounds_.height};
    }
}

// Returns the correction that brings the content back to the view's edge after it moves by delta.
// For a view from 0 to 100 and content from 0 to 300, a delta x of 20 opens a gap on the left and
// gives -20. Gaps up to 0.001 are ignored so that rounding does not cause endless corrections.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    if (horizontal_) {
        float lo = contentBounds_.xMin() + delta.x, hi = contentBounds_.xMax() + delta.x;
        float maxOffset = viewBounds_.xMax() - hi;
        float minOffset = viewBounds_.xMin() - lo;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical_) {
        float lo = contentBounds_.yMin() + delta.y, hi = contentBounds_.yMax() + delta.y;
        float maxOffset = viewBounds_.yMax() - hi;
        float minOffset = viewBounds_.yMin() - lo;
        // The top edge wins over the bottom one: a list rests at its first row.
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    // An axis that is switched off keeps its present position whatever the caller asks for.
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position == now) return;
    c->SetAnchoredPosition(position);
    UpdateBounds();
}

bool ScrollRect::ReadyForInput(const PointerEventData& e) const {
    return e.button == PointerButton::Left && IsActive() && content_.get();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // Pressing stops a glide even if no drag follows.
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!ReadyForInput(e)) return;
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, pointerStartLocalCursor_);
    // Both starting values stay fixed for the whole drag. OnDrag works from them rather than
    // adding up steps, so the content keeps its place under the pointer and errors do not build
    // up.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !ReadyForInput(e)) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, local)) return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // The bounds describe the content where it stands now, so the delta is taken from its current
    // position and not from the start of the drag.
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    // The offset has just put the content flush with the edge; elastic movement gives back the
    // damped part. If the pointer is 100 past the edge of a view of 100, the content shows about
    // 35.5 past it.
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // The velocity is left alone so that LateUpdate can carry the movement on as inertia.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive() || !content_) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // Wheel up (positive) shows what lies above: the content moves down.
    Vector2 delta = e.scrollDelta;
    delta.y = -delta.y;
    // With a single scroll axis the stronger wheel direction drives it, so a sideways wheel can
    // still scroll a vertical list.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Makes the elastic return in the next LateUpdate three times slower, so it resists the wheel
    // less.
    if (e.IsScrolling()) scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Only clamped movement is corrected here; elastic content may pass the edge and is pulled
    // back in LateUpdate.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnEnable() {
    UIBehaviour::OnEnable();
    // The first LateUpdate after enabling then records a baseline without invoking onValueChanged.
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = Vector2::zero();
    UIBehaviour::OnDisable();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    // Pending layout must be settled before measuring, or the offset would come from outdated
    // sizes.
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    World* w = World::Current();
    // Unscaled time keeps scrolling alive while the game's time scale is zero. With no world dt is
    // 0, which skips the movement and its divisions.
    const float dt = w ? static_cast<float>(w->time().unscaledDeltaTime) : 0.0f;
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (dt > 0) {
        if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
            Vector2 position = c->anchoredPosition();
            for (int a = 0; a < 2; ++a) {
                // While an axis is past its edge the spring replaces inertia on it; the other axis
                // can still glide.
                if (movementType_ == MovementType::Elastic && On(offset, a) != 0) {
                    float speed = On(velocity_, a);
                    float smooth = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                    float now = On(c->anchoredPosition(), a);
                    On(position, a) = SmoothDamp(now, now + On(offset, a), speed, smooth, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                    On(velocity_, a) = speed;
                } else if (inertia_) {
                    float& v = On(velocity_, a);
                    // Raising the rate to dt makes the decay independent of frame rate: at a rate
                    // of 0.1, a speed of 1000 is 100 after one second however many frames that
                    // took.
                    v *= std::pow(decelerationRate_, dt);
                    if (std::fabs(v) < 1) v = 0;
                    On(position, a) += v * dt;
                } else {
                    On(velocity_, a) = 0;
                }
            }
            if (movementType_ == MovementType::Clamped) {
                // Cuts the glide at the edge, measured from where the content still stands.
                offset = CalculateOffset(position - c->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            // Samples the drag speed against the last recorded position, so it must run before
            // prevPosition_ is updated below. The blend smooths jumps: at dt 0.02 a fresh speed of
            // 500 moves a velocity of 0 to 100.
            Vector2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
            velocity_ = Vector2::Lerp(velocity_, fresh, dt * 10);
        }
    }
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition() != prevPosition_) {
        // Taken before hasPrev_ is set, so that recording the baseline is not reported as a
        // change.
        bool notify = hasPrev_;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = c->anchoredPosition();
        hasPrev_ = true;
        if (notify) onValueChanged.Invoke(normalizedPosition());
    }
    // Cleared only after the spring has used it, so one wheel event affects one update.
    scrolling_ = false;
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    // UpdateBounds has widened small content to the view, so there is no hidden width to divide
    // by, and the result is just 0 or 1.
    if (contentBounds_.width <= viewBounds_.width || Mathf::Approximately(contentBounds_.width, viewBounds_.width))
        return viewBounds_.xMin() > contentBounds_.xMin() ? 1.0f : 0.0f;
    // With content from -50 to 250 and a view from 0 to 100, 50 of the 200 hidden units lie to the
    // left, giving 0.25. Overstretched content can give values outside 0 to 1.
    return (viewBounds_.xMin() - contentBounds_.xMin()) / (contentBounds_.width - viewBounds_.width);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    if (contentBounds_.height <= viewBounds_.height || Mathf::Approximately(contentBounds_.height, viewBounds_.height))
        return viewBounds_.yMin() > contentBounds_.yMin() ? 1.0f : 0.0f;
    // Counts from the bottom: 0 shows the lower end of the content and 1 the top.
    return (viewBounds_.yMin() - contentBounds_.yMin()) / (contentBounds_.height - viewBounds_.height);
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPositionOnAxis(v.x, 0);
    SetNormalizedPositionOnAxis(v.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = Size(contentBounds_, axis) - Size(viewBounds_, axis);
    // With content 500 high, a view of 300 starting at 0 and value 1, the content's lower edge
    // belongs at -200. The value is not clamped, and an axis with scrolling switched off is moved
    // too.
    float wantMin = Min(viewBounds_, axis) - value * hidden;
    Vector2 pos = c->anchoredPosition();
    float next = On(pos, axis) + wantMin - Min(contentBounds_, axis);
    if (std::fabs(On(pos, axis) - next) <= 0.01f) return;
    On(pos, axis) = next;
    c->SetAnchoredPosition(pos);
    // Stops any glide on this axis, which would otherwise carry the content away from the position
    // just set.
    On(velocity_, axis) = 0;
    UpdateBounds();
}

}  // namespace engine
