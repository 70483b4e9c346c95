#pragma once
// Slider: a value between minValue and maxValue (whole numbers when wholeNumbers), shown by a fill
// rect and a handle rect laid out from the normalized value along the direction, and set by pressing
// or dragging on it. The fill rect is stretched from the start of its parent to the value (or, when
// it holds an Image of type Filled, keeps its rect and gets fillAmount); the handle is anchored at
// the value across its parent. A press on the handle keeps the offset between the pointer and the
// handle's centre, so the handle does not jump; a press elsewhere moves the value there at once.
// onValueChanged(float) fires after every change of the value from any path except
// SetValueWithoutNotify.
//
// Template fields "minValue", "maxValue", "wholeNumbers" and "value" are stored as written and the
// value is clamped when the slider is enabled, so their order in a file does not matter.
// Owned by its GameObject. Listeners may destroy or deactivate anything, the slider included.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {


class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    using SliderEvent = UIEvent<float>;
    SliderEvent onValueChanged;

    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0 at minValue, 1 at maxValue (0 when they are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);

    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* r);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;

private:
    friend void RegisterUIControlTypes();
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    bool MayDrag(const PointerEventData& e) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Vector2 offset_;
};

}  // namespace engine
