/*
 * Counts a boost down on a gauge, with one routine for the fill and one tween for appearing and
 * disappearing, both governed by _isShow.
 */
#include "home/boosts/MainBuff.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"

void MainBuff::Start() {
    // A count may arrive before Start runs; the gauge is then already in use and must stay active.
    if (!_isShow) gameObject()->SetActive(false);
}

void MainBuff::SetProgress(float value) {
    if (_isShow) {
        StopCoroutine(_coroutine);
    } else {
        // A scale-out may still be running, and its completion would deactivate the gauge during
        // the new count.
        _scale.Kill();
        transform()->SetLocalScale({1, 1, 1});
        _isShow = true;
        gameObject()->SetActive(true);
        transform()->SetLocalScale({0, 0, 0});
        _scale = engine::Tween::Scale(transform(), engine::Vector3(1, 1, 1), 0.3f).SetEase(engine::Ease::OutCubic);
    }
    _coroutine = StartCoroutine(Countdown(value));
}

engine::Routine MainBuff::Countdown(float value) {
    const float origin = value;
    if (engine::Image* img = progressImg.get()) img->SetFillAmount(1.0f);
    while (true) {
        co_await engine::WaitForSeconds(ProgressInterval);
        value -= ProgressInterval;
        // For 60 s the first step gives 59.5 / 60, about 0.99. The origin test avoids dividing by
        // zero.
        if (engine::Image* img = progressImg.get()) img->SetFillAmount(origin > 0 ? value / origin : 0.0f);
        if (value <= 0) break;
    }
    // Cleared before the scale-out, so a count arriving during it takes the branch that cancels
    // the tween and scales in again.
    _isShow = false;
    _coroutine = {};
    engine::Ref<engine::GameObject> self(gameObject());
    _scale = engine::Tween::Scale(transform(), engine::Vector3(0, 0, 0), 0.3f).OnComplete([self] {
        if (engine::GameObject* go = self.get()) go->SetActive(false);
    });
}
