/*
 * Switches a tweener on and off in a coroutine started by Start, which disables the tweener first
 * so that it stays still during the first wait.
 */
#include "ui/widgets/AnimationInterval.h"

#include "engine/core/GameObject.h"

void AnimationInterval::Start() {
    _tweener = GetComponent<engine::UITweener>();
    if (!_tweener) return;
    _tweener->SetEnabled(false);
    StartCoroutine(Loop());
}

engine::Routine AnimationInterval::Loop() {
    while (true) {
        co_await engine::WaitForSeconds(waitTime);
        // Checked after each wait, as the tweener may be destroyed while the loop is suspended.
        if (!_tweener) co_return;
        _tweener->SetEnabled(true);
        co_await engine::WaitForSeconds(showTime);
        if (!_tweener) co_return;
        _tweener->ResetToBeginning();
        _tweener->SetEnabled(false);
    }
}
