/*
 * Shows and hides a sprite by running a scale tween and an alpha tween side by side. Both show
 * methods restore the colour saved in OnAwake before fading, because a hide leaves the alpha at 0.
 * The object is switched off when the hide's alpha tween completes, so isShown stays true during
 * the fade-out.
 */
#include "battle/player/PlayerWaitCircle.h"

#include "battle/player/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game {

void PlayerWaitCircle::OnAwake() {
    if (engine::SpriteRenderer* c = waitCircle.get()) {
        _waitCircleColor = c->color();
        c->gameObject()->SetActive(false);
    }
}

bool PlayerWaitCircle::isShown() const {
    const engine::SpriteRenderer* c = waitCircle.get();
    return c && c->gameObject()->activeSelf();
}

// The callbacks hold a Ref and test it at each call, so a tween that outlives the sprite does
// nothing. SetLink also ties the tween to the sprite's object, or to this one when there is no
// sprite.
engine::Tween PlayerWaitCircle::AlphaTo(float alpha, float seconds) {
    engine::Ref<engine::SpriteRenderer> ref(waitCircle.get());
    return engine::Tween::ToAlpha([ref] { return ref ? ref->color() : engine::Color::clear(); },
                                  [ref](engine::Color c) {
                                      if (ref) ref->SetColor(c);
                                  },
                                  alpha, seconds)
        .SetLink(ref.get() ? ref->gameObject() : gameObject());
}

void PlayerWaitCircle::ShowWaitCircleByPause() {
    engine::SpriteRenderer* c = waitCircle.get();
    if (!c) return;
    ShowTw.Kill();
    ShowAlphaTw.Kill();
    // A hide still in progress would fight the new tweens, and its completion would switch the
    // circle off just after it was shown.
    HideTw.Kill();
    HideAlphaTw.Kill();
    if (Player* p = Player::Ins())
        c->transform()->SetPosition(p->transform()->position() - engine::Vector3(0, kBelowPlane, 0));
    c->SetColor(_waitCircleColor);
    c->gameObject()->SetActive(true);
    ShowTw = engine::Tween::Scale(c->transform(), engine::Vector3(1, 1, 1), 0.5f).SetUpdate(true);
    ShowAlphaTw = AlphaTo(1, 0.2f).SetUpdate(true);
}

void PlayerWaitCircle::HideWaitCircle() {
    engine::SpriteRenderer* c = waitCircle.get();
    if (!c) return;
    startTw.Kill();
    HideTw.Kill();
    HideAlphaTw.Kill();
    engine::Ref<engine::GameObject> obj(c->gameObject());
    HideTw = engine::Tween::Scale(c->transform(), engine::Vector3(1.5f, 1.5f, 1), 0.2f).SetUpdate(true);
    HideAlphaTw = AlphaTo(0, 0.2f).SetUpdate(true).OnComplete([obj] {
        if (engine::GameObject* o = obj.get()) o->SetActive(false);
    });
}

void PlayerWaitCircle::ShowWaitCircleByBegin() {
    engine::SpriteRenderer* c = waitCircle.get();
    if (!c) return;
    c->gameObject()->SetActive(true);
    c->SetColor(_waitCircleColor);
    // Without SetUpdate(true) this follows game time; the alpha takes 2 s while the scale settles
    // from 1.4 to 1 in the first second.
    startTw = AlphaTo(1, 2);
    c->transform()->SetLocalScale(engine::Vector3(1.4f, 1.4f, 1));
    engine::Tween::Scale(c->transform(), engine::Vector3(1, 1, 1), 1);
}

}  // namespace Game
