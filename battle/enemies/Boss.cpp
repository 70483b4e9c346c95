/*
 * Runs a boss from its entry to its death. Awake starts the entry, which on arrival turns on
 * random movement and firing with the values Init stored; hits lower curLife until DestroyByPlayer
 * stops the fight and starts the explosions, after which the object shrinks and is destroyed.
 * isTween marks a dying boss and is checked in the hit, contact and death paths, so death runs
 * once. The rest of the battle is reached through optional callbacks in BossLinks, each tested
 * before it is called.
 */
#include "battle/enemies/Boss.h"

#include <algorithm>

#include "battle/effects/MotionEffects.h"
#include "battle/enemies/BossLinks.h"
#include "battle/enemies/BossWeapons.h"
#include "battle/enemies/LifeBar.h"
#include "battle/player/BaseBullet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "data/tables/BossData.h"

namespace Game {

using engine::Color;
using engine::SpriteRenderer;
using engine::Vector3;

void Boss::Awake() {
    plane = GetComponent<SpriteRenderer>();
    randomMove = GetComponent<GameUI::UIRandomMove>();
    if (SpriteRenderer* fill = hpSlider.get()) {
        // The bar's full size and place are kept here, so SetBarFill works from them and repeated
        // hits do not compound.
        engine::Transform* t = fill->transform();
        fillScale_ = t->localScale();
        fillPosition_ = t->localPosition();
        const engine::SpritePtr s = fill->sprite();
        // A 200 pixel sprite at 100 pixels per unit and scale 1.5 is 3 units wide; with no sprite
        // the scale alone is the width.
        fillWidth_ = s ? s->rect().width / s->pixelsPerUnit() * fillScale_.x : fillScale_.x;
    }
    if (!bossWeapon) bossWeapon = GetComponentInChildren<BossWeapons>(true);
    ShowBar(false);
    StartCoroutine(Entry());
    // The timer holds a Ref and not the bare pointer, so a call after the boss is gone does
    // nothing.
    engine::Ref<Boss> self(this);
    InvokeRepeating("JustDropFromBoss", kDropSeconds, kDropSeconds, [self] {
        Boss* b = self.get();
        if (!b) return;
        if (const auto& drop = BossLinks::Current().dropFromBoss) drop(*b);
    });
}

void Boss::Init(const GameClient::BossData& data) {
    Life = data.life;
    curLife = data.life;
    Speed = data.movespeed;
    // Entry hands these to the weapons on arrival, so Init has to be called before that; a later
    // call does not reach them.
    bossWeaponData = data.usingWeapons;
    ShotRate = data.shootrate;
    if (Life <= 0) engine::Log::Error("boss", "{}: life {} from the table; the first hit kills it", name(), Life);
}

engine::Routine Boss::Entry() {
    co_await engine::NextFrame();
    while (true) {
        if (isTween) co_return;  // killed on the way in
        // The loop ends when world y has fallen to kFightY, so the boss's own up must point down
        // the screen.
        transform()->Translate(Vector3::up() * (kEntrySpeed * engine::Time::deltaTime()), engine::Transform::Space::Self);
        if (transform()->position().y <= kFightY) break;
        co_await engine::WaitForSeconds(kEntryStep);
    }
    arrived_ = true;
    engine::Log::Info("boss", "{} has arrived ({} life)", name(), Life);
    ContinueMove();
    if (BossWeapons* w = bossWeapon.get()) {
        w->StartShoot(bossWeaponData, ShotRate);
    } else {
        engine::Log::Error("boss", "{}: no weapon set; the boss does not fire", name());
    }
}

void Boss::StopMove() {
    if (GameUI::UIRandomMove* m = randomMove.get()) m->SetEnabled(false);
}

void Boss::ContinueMove() {
    if (GameUI::UIRandomMove* m = randomMove.get()) m->SetEnabled(true);
}

void Boss::Hit(BaseBullet* bullet) {
    if (!bullet) return;
    TakeHit(static_cast<float>(bullet->Power));
}

void Boss::TakeHit(float power) {
    if (!isInSceneView || isTween) return;
    const BossLinks& links = BossLinks::Current();
    if (links.IsOver()) return;  // the plane died or the level ended: a late shot changes nothing
    ShowBar(true);
    curLife -= power;
    // With Life 200 and a first hit of 50 the fill is 0.75; a Life of 0 or less gives 0 and avoids
    // a division by zero.
    SetBarFill(Life > 0 ? curLife / Life : 0.0f);
    if (curLife <= 0) {
        ShowBar(false);
        DestroyByPlayer();
    }
    if (links.playBulletClip) links.playBulletClip();
    // A hit during a flash replaces it. The new one starts from the current colour, and the flash
    // that runs to its end restores white.
    tw.Kill();
    SpriteRenderer* p = plane.get();
    if (!p) return;
    engine::Ref<SpriteRenderer> sprite(p);
    tw = engine::Tween::ToColor([sprite] { return sprite ? sprite->color() : Color::white(); },
                                [sprite](Color c) {
                                    if (SpriteRenderer* s = sprite.get()) s->SetColor(c);
                                },
                                Color(1, 0, 0, 1), kFlashSeconds)
             .SetLink(p)
             .OnComplete([sprite] {
                 if (SpriteRenderer* s = sprite.get()) s->SetColor(Color::white());
             });
}

void Boss::DestroyByPlayer() {
    // OnDestroy takes curLife <= 0 as the sign of a kill, so it is zeroed here for a death that
    // did not come from TakeHit.
    curLife = 0;
    if (isTween) return;  // already dying: a second death changes nothing
    engine::Log::Info("boss", "{} is shot down", name());
    if (BossWeapons* w = bossWeapon.get()) w->StopShoot();
    const BossLinks& links = BossLinks::Current();
    if (links.playerStopShoot) links.playerStopShoot();
    // Set before the explosions start, because BonusHandOver later goes on only if the state is
    // still PrepareWin.
    if (links.setGameState && !links.IsOver()) links.setGameState(GameState::PrepareWin);
    StopMove();
    EnableColliders(false);
    StartCoroutine(BossExploreTween());
}

engine::Routine Boss::BonusHandOver() {
    co_await engine::WaitForSeconds(kBonusDelay);
    const BossLinks& links = BossLinks::Current();
    // Only the battle this boss ended goes on to its bonus: not one the plane has left meanwhile.
    if (links.StateOr(GameState::PrepareWin) != GameState::PrepareWin) {
        engine::Log::Info("boss", "{}: the battle is no longer won; no bonus phase", name());
        co_return;
    }
    if (links.startBouns) links.startBouns();
}

engine::Routine Boss::BossExploreTween() {
    if (isTween) co_return;
    // Set before the first wait, so that from here on hits and contacts are ignored and a running
    // Entry ends at its next step.
    isTween = true;
    // Runs beside the explosions, so kBonusDelay counts from the death and not from the last
    // blast.
    StartCoroutine(BonusHandOver());
    for (int i = 0; i < kExplosions; ++i) {
        if (explosionPrefab) {
            const Vector3 at = transform()->position() +
                               Vector3(engine::Random::Range(-2.0f, 2.0f), engine::Random::Range(-0.8f, 2.0f), 0);
            engine::Instantiate(*explosionPrefab, at, engine::Quaternion::identity());
            if (const auto& clip = BossLinks::Current().playExplosionClip) clip(kExplosionVolume);
        }
        if (engine::Camera* cam = engine::Camera::main()) {
            engine::Tweens::Kill(cam->transform(), true);
            engine::Tween::ShakePosition(cam->transform(), 0.05f, 0.1f, 10, 90.0f, true);
        }
        co_await engine::WaitForSeconds(kExplosionGap);
    }
    engine::Transform* t = transform();
    turn_ = engine::Tween::LocalRotateQuaternion(t, engine::Quaternion::Euler(0, 0, 720), 2);
    fall_ = engine::Tween::LocalMoveY(t, t->localPosition().y - 12, 4);
    engine::Ref<Boss> self(this);
    // The shrink ends after 3 s and destroys the object, so the 4 s fall is cut short and
    // OnDestroy kills it.
    shrink_ = engine::Tween::Scale(t, 0.0f, 3).OnComplete([self] {
        if (Boss* b = self.get()) engine::Destroy(b->gameObject());
    });
}

void Boss::OnDestroy() {
    tw.Kill();
    turn_.Kill();
    fall_.Kill();
    shrink_.Kill();
    EnableColliders(false);
    // Kills are credited when the object goes, not at the last hit; a boss removed with life left
    // earns nothing.
    if (curLife <= 0) {
        const BossLinks& links = BossLinks::Current();
        if (links.addAchievement) links.addAchievement(kKillTaskType, 0, 1);
        if (links.addTask) links.addTask(kKillTaskType, 1);
    }
}

void Boss::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || isTween) return;
    engine::GameObject* go = other->gameObject();
    if (go->CompareTag("Shell") || !go->CompareTag("Player")) return;
    if (const auto& crush = BossLinks::Current().beCrushByEnemy) crush(kBodyCrush);
}

void Boss::EnableColliders(bool on) {
    // Only box colliders on this object are switched; those of children keep their state.
    std::vector<engine::BoxCollider2D*> boxes;
    gameObject()->GetComponents<engine::BoxCollider2D>(boxes);
    for (engine::BoxCollider2D* b : boxes) b->SetEnabled(on);
}

bool Boss::isBarShown() const { return LifeBarShown(hpSlider.get()); }

void Boss::ShowBar(bool show) { ShowLifeBar(hpSlider.get(), show); }

void Boss::SetBarFill(float fill) {
    barFill_ = std::clamp(fill, 0.0f, 1.0f);
    PlaceLifeBarFill(hpSlider.get(), fillScale_, fillPosition_, fillWidth_, barFill_);
}

}  // namespace Game
