#pragma once
// UIButtonScaleNew: shrinks a button while it is pressed and restores it on release, through the
// object's scale tween (engine::TweenScale) on `tweenTarget` (its own transform when not set).
// Owned by its GameObject; the pointer handlers run from the event system.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/ui/EventInterfaces.h"

class UIButtonScaleNew : public engine::MonoBehaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Transform> tweenTarget;
    engine::Vector3 up{1, 1, 1};
    engine::Vector3 pressed{0.95f, 0.95f, 0.95f};
    float duration = 0.1f;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Tweens the target's scale to `to` over `duration`, linearly.
    void Scale(engine::Vector3 to);
};
