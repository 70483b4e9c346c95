#include "ui/tweens/UIButtonScaleNew.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenScale.h"

void UIButtonScaleNew::Start() {
    if (!tweenTarget) tweenTarget = transform();
}

void UIButtonScaleNew::OnPointerDown(engine::PointerEventData& /*eventData*/) { Scale(pressed); }
void UIButtonScaleNew::OnPointerUp(engine::PointerEventData& /*eventData*/) { Scale(up); }

void UIButtonScaleNew::Scale(engine::Vector3 to) {
    // A press in the frame the button appears comes before its Start.
    if (!tweenTarget) tweenTarget = transform();
    if (auto* own = GetComponent<engine::TweenScale>()) own->delay = 0;
    engine::TweenScale* t = engine::TweenScale::Begin(tweenTarget->gameObject(), duration, to);
    t->method = engine::Ease::Linear;
}
