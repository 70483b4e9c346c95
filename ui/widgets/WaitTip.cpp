/*
 * Shows and hides a single panel through static calls, with the delayed fade running as a
 * coroutine on the instance. Deactivation leads to OnDisable, which resets the fade for the next
 * Show.
 */
#include "ui/widgets/WaitTip.h"

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace UI {

void WaitTip::OnAwake() {
    ResetFade();
    gameObject()->SetActive(false);
}

void WaitTip::Show() {
    WaitTip* tip = Ins();
    if (!tip) return;
    tip->gameObject()->SetActive(true);
    // Activating the object is not enough when a parent is inactive or the component disabled, so
    // no routine is started then.
    if (tip->isActiveAndEnabled()) tip->StartCoroutine(tip->Appear());
}

void WaitTip::Hide() {
    WaitTip* tip = Ins();
    if (!tip) return;
    tip->gameObject()->SetActive(false);
    tip->StopAllCoroutines();
    if (engine::CanvasGroup* g = tip->CanvasGroup.get()) engine::Tweens::Kill(g);
}

void WaitTip::OnDisable() {
    StopAllCoroutines();
    ResetFade();
}

void WaitTip::ResetFade() {
    if (engine::CanvasGroup* g = CanvasGroup.get()) {
        // The fade is killed before alpha is cleared, otherwise it could raise alpha again.
        engine::Tweens::Kill(g);
        g->SetAlpha(0);
    }
}

engine::Routine WaitTip::Appear() {
    co_await engine::WaitForSecondsRealtime(kDelay);
    gameObject()->SetActive(true);
    engine::CanvasGroup* g = CanvasGroup.get();
    if (!g) co_return;
    // The tween's callbacks hold a weak reference because the group may be destroyed during the
    // fade.
    engine::Ref<engine::CanvasGroup> ref(g);
    engine::Tween::To([ref] { return ref ? ref->alpha() : 0.0f; },
                      [ref](float a) {
                          if (ref) ref->SetAlpha(a);
                      },
                      1.0f, kFadeIn)
        .SetTarget(g)
        .SetUpdate(true);
}

}  // namespace UI
