/*
 * Switches a badge object on and off and pulses an animator flag, which a delayed call lowers
 * again.
 */
#include "ui/widgets/NotificationAlert.h"

void NotificationAlert::Start() {
    // An animator assigned beforehand is kept; the own object is searched only when none is set.
    if (!anim) anim = GetComponent<engine::Animator>();
    if (notificationObj) notificationObj->SetActive(IsNotificationAlertVisible());
}

void NotificationAlert::OnAlertNotification() {
    if (notificationObj) notificationObj->SetActive(true);
    if (anim) anim->SetBool("show", true);
    Invoke("OnAlertComplete", showAnimationTime, [this] { OnAlertComplete(); });
}

void NotificationAlert::OnAlertComplete() {
    // The badge may have been hidden during the delay, so an inactive animator is left alone.
    if (anim && anim->isActiveAndEnabled()) anim->SetBool("show", false);
}

void NotificationAlert::OnHideNotification() {
    if (notificationObj) notificationObj->SetActive(false);
}
