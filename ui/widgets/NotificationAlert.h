#pragma once
// NotificationAlert: a badge (notificationObj) with an animator flag "show": shown when its query
// says so at start, raised with an animation by OnAlertNotification, whose flag is cleared
// showAnimationTime seconds (game time) later. Derived alerts override IsNotificationAlertVisible.
// Owned by its GameObject.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

class NotificationAlert : public engine::MonoBehaviour {
public:
    enum class Type { taskComplete = 0 };

    engine::Ref<engine::GameObject> notificationObj;
    engine::Ref<engine::Animator> anim;
    Type alertType = Type::taskComplete;
    float showAnimationTime = 5;

    void Start() override;
    void OnAlertNotification();
    void OnAlertComplete();
    void OnHideNotification();
    virtual bool IsNotificationAlertVisible() { return false; }
};
