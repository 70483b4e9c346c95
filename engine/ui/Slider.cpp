/*
 * Keeps a clamped value in step with the anchors of a fill and a handle, and turns pointer
 * positions into that value. Presses and drags go through UpdateDrag to a 0..1 position, then
 * through SetNormalizedValue to Set, which clamps, stores, redraws and notifies in that order. The
 * selection and state display come from Selectable, whose handlers run first.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void Slider::SetMinValue(float v) {
    if (v == minValue_) return;
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (v == maxValue_) return;
    maxValue_ = v;
    Set(value_, true);
    // Needed even when the value stays put: 5 in 0..10 sits at 0.5, but at 0.25 once the maximum
    // is 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    if (v == wholeNumbers_) return;
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

// Clamps on reading too, because value_ may hold a raw stored number until OnEnable.
float Slider::value() const { return ClampValue(value_); }

float Slider::ClampValue(float v) const {
    // Sorted so that a range given backwards, such as 10 to 0, still clamps 12 to 10.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float c = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) c = static_cast<float>(Mathf::RoundToInt(c));
    return c;
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

// Takes the full path of SetValue, so rounding applies: 0.33 of 0..10 in whole numbers gives 3.
void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::SetDirection(Direction d) {
    if (d == direction_) return;
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    float next = ClampValue(v);
    // Compared after clamping, so dragging beyond an end or within one whole step fires no event.
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    // Comes last, so listeners see the new value and layout, and Set touches no member after they
    // return.
    if (notify) onValueChanged.Invoke(next);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 lo = Vector2::zero(), hi = Vector2::one();
        Image* img = fill->gameObject()->GetComponent<Image>();
        if (img && img->type() == Image::Type::Filled) {
            img->SetFillAmount(n);
        } else if (reverse()) {
            // Reversed, the fill grows from the far end: 0.3 gives anchors 0.7 to 1.
            On(lo, a) = 1 - n;
        } else {
            On(hi, a) = n;
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 lo = Vector2::zero(), hi = Vector2::one();
        // Equal anchors pin the handle to one point along the axis, while the other axis stays
        // stretched over the parent.
        On(lo, a) = On(hi, a) = reverse() ? 1 - n : n;
        handle->SetAnchors(lo, hi);
    }
}

bool Slider::MayDrag(const PointerEventData& e) const {
    return IsActive() && IsInteractable() && e.button == PointerButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The value runs along the handle's parent (the sliding area), else the fill's parent.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect_.get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect_.get()) area = f->parentRect();
    if (!area) area = rectTransform();
    if (!area) return;
    const int a = axis();
    const float size = On(area->rect().size(), a);
    // Guards the division below when the area has no extent yet.
    if (size <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, local)) return;
    // Measures from the area's corner and takes off the grab offset. In an area 200 wide, a
    // pointer 120 from the left with offset 10 gives 110 / 200 = 0.55, or 0.45 when reversed.
    local = local - area->rect().position() - offset_;
    float t = Mathf::Clamp01(On(local, a) / size);
    SetNormalizedValue(reverse() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) return;
    Ref<Slider> self = this;
    Selectable::OnPointerDown(e);
    if (!self || !IsActive()) return;
    // Clears the offset of an earlier grab, which would otherwise shift a press beside the handle.
    offset_ = Vector2::zero();
    RectTransform* h = handleRect_.get();
    if (h && RectTransformUtility::RectangleContainsScreenPoint(h, e.position)) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(h, e.position, local))
            offset_ = local - h->rect().center();
        // Grabbing the handle leaves the value alone until a drag arrives.
        return;
    }
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!MayDrag(e)) return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Data sets the stored value as written; the bounds apply from here.
    value_ = ClampValue(value_);
    // The value was assigned without Set, so enabling fires no event and the layout must be
    // refreshed here.
    UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() {
    Selectable::OnRectTransformDimensionsChange();
    UpdateVisuals();
}

}  // namespace engine
