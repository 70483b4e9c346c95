/*
 * Switches the battle between slow motion under a mask and normal speed. Player calls ShowMask
 * when the finger lifts and HideMask when it comes down or the battle is won. Each call sets the
 * time scale, the hint, the boost button and the touch circle together, and both share one fade
 * tween.
 */
#include "battle/player/PauseMask.h"

#include "battle/player/PlayerWaitCircle.h"
#include "battle/session/GameManager.h"
#include "engine/core/Time.h"
#include "data/record/GameData.h"

namespace Game {

namespace {
// Without a GameManager the state reads as Wait, which does not block the mask.
GameState StateNow() {
    GameManager* g = GameManager::Ins();
    return g ? g->gameState : GameState::Wait;
}
}  // namespace

void PauseMask::Start() {
    if (engine::SpriteRenderer* m = mask.get()) {
        engine::Color c = m->color();
        c.a = 0;
        m->SetColor(c);
    }
    if (engine::GameObject* t = tip.get()) t->SetActive(false);
}

void PauseMask::Fade(float alpha, float seconds, engine::Ease ease) {
    tw.Kill();
    engine::SpriteRenderer* m = mask.get();
    if (!m) return;
    engine::Ref<engine::SpriteRenderer> ref(m);
    tw = engine::Tween::ToAlpha([ref] { return ref ? ref->color() : engine::Color::clear(); },
                                [ref](engine::Color c) {
                                    if (ref) ref->SetColor(c);
                                },
                                alpha, seconds)
             .SetEase(ease)
             .SetUpdate(true)
             .SetLink(gameObject());
}

void PauseMask::ShowMask() {
    if (StateNow() == GameState::Fly) return;
    _shown = true;
    Fade(maskAlpha, kShowSeconds, engine::Ease::Linear);
    if (PlayerWaitCircle* c = PlayerWaitCircle::Ins()) c->ShowWaitCircleByPause();
    if (GameManager* g = GameManager::Ins()) g->ShowUpWeaponBtn();
    engine::Time::SetTimeScale(kSlowScale);
    const GameData* data = GameData::Ins();
    // A missing record counts as help not yet seen.
    if (!(data && data->GameHelp))
        if (engine::GameObject* t = tip.get()) t->SetActive(true);
}

void PauseMask::HideMask() {
    if (StateNow() == GameState::Fly) return;
    _shown = false;
    if (engine::GameObject* t = tip.get()) t->SetActive(false);
    GameManager* g = GameManager::Ins();
    if (g) g->HideUpWeaponBtn();
    // The revive offer freezes the battle until it is answered.
    if (!(g && g->isRevivalOffered())) engine::Time::SetTimeScale(1);
    Fade(0, kHideSeconds, engine::Ease::InCubic);
    if (PlayerWaitCircle* c = PlayerWaitCircle::Ins()) c->HideWaitCircle();
}

}  // namespace Game
