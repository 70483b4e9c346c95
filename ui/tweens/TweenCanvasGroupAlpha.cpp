/*
 * Fades a canvas group by writing an interpolated alpha on each tween update. Reads and writes of
 * the alpha both go through CachedCanvasGroup, so even reading it can add a group to the object.
 */
#include "ui/tweens/TweenCanvasGroupAlpha.h"

#include "engine/math/Math.h"

engine::CanvasGroup* TweenCanvasGroupAlpha::CachedCanvasGroup() {
    if (mCanvasGroup) return mCanvasGroup.get();
    engine::CanvasGroup* g = GetComponent<engine::CanvasGroup>();
    if (!g) g = GetComponentInChildren<engine::CanvasGroup>(true);
    if (!g) g = gameObject()->AddComponent<engine::CanvasGroup>();
    mCanvasGroup = g;
    return g;
}

void TweenCanvasGroupAlpha::OnUpdate(float factor, bool /*isFinished*/) {
    SetAlpha(engine::Mathf::Lerp(from, to, factor));
}

TweenCanvasGroupAlpha* TweenCanvasGroupAlpha::Begin(engine::GameObject* go, float duration, float alpha) {
    auto* c = engine::UITweener::Begin<TweenCanvasGroupAlpha>(go, duration);
    c->from = c->alpha();
    c->to = alpha;
    // Comes last because an instant fade needs from and to already set.
    c->FinishIfInstant();
    return c;
}
