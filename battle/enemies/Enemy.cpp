/*
 * Runs one enemy plane from Init to its return to the pool. Init resets what the previous use left
 * behind and sets life, speed and the way of moving; then either Update drifts the plane or a path
 * tween carries it. Hits, contacts and the path's end all lead to DestoryByDespawn, where
 * beDespawn lets the first call through and turns later ones back. Whether a kill is rewarded
 * there hangs on curLife: below 1 pays, anything higher does not. Init must precede SetMovePath,
 * since it kills the path tween and sets the Speed that the path copies.
 */
#include "battle/enemies/Enemy.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/enemies/LifeBar.h"
#include "battle/enemies/EnemyLinks.h"
#include "battle/enemies/EnemyPool.h"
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
#include "engine/render/TrailRenderer.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tweens.h"
#include "data/tables/BaseEnemyData.h"
#include "data/tables/RankData.h"
#include "data/events/EventManager.h"

namespace Game {

using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector3;

namespace {
constexpr float kFlashSeconds = 0.05f;
constexpr float kBattleExplosionVolume = 0.05f;
constexpr float kHomeExplosionVolume = 0.02f;
constexpr const char* kHomeSortingLayer = "Default";
}  // namespace

// The product is cut to a whole number: life 100 at level 10 gives about 153.8, stored as 153.
// Levels below 1 count as 1, so the same enemy has 104 at level 0.
int64_t Enemy::BattleLife(int64_t life, int level) {
    const float f = std::pow(kLifeBase, static_cast<float>(std::clamp(level, 1, kMaxLifeLevel)));
    return static_cast<int64_t>(f * static_cast<float>(life));
}

// Unlike the life, the level is not clamped here. A table score of 50 at level 10 gives 100 ×
// 1.1046, cut to 110.
int Enemy::BattleScore(int score, int level) {
    const float s = std::pow(kScoreBase, static_cast<float>(level)) * static_cast<float>(2 * score);
    return static_cast<int>(s);
}

void Enemy::Awake() { FindParts(); }

void Enemy::FindParts() {
    // The fill's scale and position must be read once, before SetBarFill first changes them; a
    // later read would take a shrunken bar for the full one.
    if (partsFound_) return;
    partsFound_ = true;
    box_ = GetComponent<engine::BoxCollider2D>();
    if (SpriteRenderer* fill = hpSlider.get()) {
        engine::Transform* t = fill->transform();
        fillScale_ = t->localScale();
        fillPosition_ = t->localPosition();
        const engine::SpritePtr s = fill->sprite();
        // Pixels become units, then the fill's scale applies: 100 px at 100 pixels per unit and
        // scale 0.5 is 0.5 wide. Without a sprite the width counts as one unit before scaling.
        fillWidth_ = s ? s->rect().width / s->pixelsPerUnit() * fillScale_.x : fillScale_.x;
    }
}

void Enemy::Start() {
    // Until this has run plane is empty, which is why DataReset and TakeHit test it.
    plane = GetComponent<SpriteRenderer>();
    ShowBar(false);
    if (GameObject* t = trail.get()) t->SetActive(true);
}

void Enemy::DataReset() {
    FindParts();
    if (GameObject* t = trail.get()) t->SetActive(true);
    beDespawn = false;
    // Undoes the disabling in DestoryByDespawn; without it a reused enemy would touch nothing.
    if (engine::BoxCollider2D* b = box_.get()) b->SetEnabled(true);
    ShowBar(false);
    SetBarFill(1);
    // A hit's flash may still run on the object that went back to the pool.
    tw.Kill();
    if (SpriteRenderer* p = plane.get()) p->SetColor(Color::white());
    pathTween_.Kill();
}

void Enemy::SetMovement(const GameClient::BaseEnemyData& data) {
    // The threshold is 2: path group 1 and troop 1 get the single enemy's drifting self-movement.
    if (data.inPath >= 2) {
        // Update then leaves the transform alone, so that it does not pull against the path tween.
        selfMove = false;
        return;
    }
    selfMove = true;
    if (data.inTroop >= 2) moveDir = Vector3(0, 1, 0);
    else moveDir = Vector3(engine::Random::Range(-0.2f, 0.2f), 1, 0);
}

void Enemy::Init(const GameClient::EnemyData& data) {
    DataReset();
    const EnemyLinks& links = EnemyLinks::Get();
    const int level = links.challengeLevel ? links.challengeLevel() : 1;
    Life = BattleLife(data.life, level);
    curLife = Life;
    Score = BattleScore(data.score, level);
    Speed = data.movespeed;
    Damage = static_cast<float>(data.damage);
    SetMovement(data);
}

void Enemy::Init(const GameClient::BaseEnemyData& data) {
    DataReset();
    const EnemyLinks& links = EnemyLinks::Get();
    const RankData* rank = links.nowRankData ? links.nowRankData() : nullptr;
    if (rank) {
        Life = rank->EnemyBlood;
        Profit = rank->Profit;
    } else {
        engine::Log::Error("enemy", "{}: no rank row for a home enemy; life and profit kept", name());
    }
    // Refilled even without a rank row, from the Life already held; if that is still 0, the first
    // hit kills.
    curLife = Life;
    Speed = data.movespeed;
    SetMovement(data);
}

void Enemy::SetMain() {
    // DataReset does not clear this mark, so it stays through later Inits.
    _isMain = true;
    spriteScratch_.clear();
    gameObject()->GetComponentsInChildren<SpriteRenderer>(spriteScratch_, true);
    for (SpriteRenderer* s : spriteScratch_) s->SetSortingLayerName(kHomeSortingLayer);
    spriteScratch_.clear();
    if (GameObject* t = trail.get()) {
        trailScratch_.clear();
        t->GetComponentsInChildren<engine::TrailRenderer>(trailScratch_, true);
        for (engine::TrailRenderer* r : trailScratch_) r->SetSortingLayerName(kHomeSortingLayer);
        trailScratch_.clear();
    }
}

void Enemy::SetMovePath(std::span<const Vector3> points) {
    engine::Path path(points, engine::PathCurve::CatmullRom);
    SetMovePath(path);
}

void Enemy::SetMovePath(const engine::Path& path) {
    engine::PathTweenOptions o;
    o.speed = Speed;
    o.delay = 0;
    o.ease = engine::Ease::Linear;
    o.moveToPath = false;
    o.orientToPath = true;
    // The callback holds a Ref, not this, so a completion after the enemy is gone does nothing.
    engine::Ref<Enemy> self(this);
    o.onComplete = [self] {
        if (Enemy* e = self.get()) e->DestroyByTween();
    };
    pathTween_.Kill();
    // A path without length cannot be flown. The enemy leaves at once, with curLife untouched and
    // so without reward.
    if (path.length() <= 0) {
        engine::Log::Error("enemy", "{}: empty move path; back to the pool", name());
        DestroyByTween();
        return;
    }
    pathTween_ = engine::PathTween::Move(transform(), path, o);
}

void Enemy::Update() {
    if (selfMove) transform()->Translate(moveDir * (Speed * engine::Time::deltaTime()), engine::Transform::Space::Self);
}

void Enemy::Hit(BaseBullet* bullet) {
    if (!bullet) return;
    TakeHit(bullet->Power);
}

void Enemy::TakeHit(int64_t power) {
    // A despawned enemy (killed earlier in this step) takes no second kill.
    if (!isInSceneView || beDespawn) return;
    ShowBar(true);
    curLife -= power;
    // Life is whole, so below 1 means 0 or less.
    if (curLife < 1) {
        const EnemyLinks& links = EnemyLinks::Get();
        if (links.addTask) links.addTask(kKillTaskType, 1);
        if (links.addAchievement) links.addAchievement(kKillTaskType, 0, 1);
        if (_isMain) {
            if (links.homeKill) links.homeKill(*this);
            ExploseEnemy();
        } else {
            DestroyByPlayer();
        }
    }
    if (const auto& clip = EnemyLinks::Get().playBulletClip) clip();
    // With 4 of 10 left the fill is 0.4. A home kill can leave curLife negative, which SetBarFill
    // clamps to 0.
    SetBarFill(Life > 0 ? static_cast<float>(static_cast<double>(curLife) / static_cast<double>(Life)) : 0.0f);
    // The old flash ends first, or two tweens would write the same colour.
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

void Enemy::DestroyByPlayer() {
    // Contacts kill at any remaining life; the zero makes DestoryByDespawn treat it as a kill and
    // pay.
    curLife = 0;
    ExploseEnemy();
    ShakeCamera();
}

void Enemy::DestroyByTween() { DestoryByDespawn(); }

void Enemy::ShakeCamera() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    // A shake started mid-shake would take the displaced position as its rest: end the old one first.
    engine::Tweens::Kill(cam->transform(), true);
    engine::Tween::ShakePosition(cam->transform(), 0.05f, 0.03f, 3, 90.0f, true);
}

void Enemy::ExploseEnemy() {
    if (explosionPrefab) {
        // Placed one unit up in world space while the enemy still stands at the spot, hence before
        // the despawn.
        GameObject* fx = engine::Instantiate(*explosionPrefab, transform()->position() + Vector3(0, 1, 0),
                                             engine::Quaternion::identity());
        if (fx && _isMain) {
            spriteScratch_.clear();
            fx->GetComponentsInChildren<SpriteRenderer>(spriteScratch_, true);
            for (SpriteRenderer* s : spriteScratch_) s->SetSortingLayerName(kHomeSortingLayer);
            spriteScratch_.clear();
        }
    }
    if (const auto& clip = EnemyLinks::Get().playExplosionClip)
        clip(_isMain ? kHomeExplosionVolume : kBattleExplosionVolume);
    DestoryByDespawn();
}

void Enemy::DestoryByDespawn() {
    if (beDespawn) return;
    // Set before the event, so a listener that kills this enemy again returns at the check above.
    beDespawn = true;
    if (GameObject* t = trail.get()) t->SetActive(false);
    tw.Kill();
    // A path tween is not stopped by deactivation; left running it would despawn the next user.
    pathTween_.Kill();
    engine::Ref<Enemy> self(this);
    EventManager::EnemyDestroyed().Trigger({this});
    if (!self) return;  // a listener destroyed it
    if (engine::BoxCollider2D* b = box_.get()) b->SetEnabled(false);
    if (EnemyPool* pool = EnemyPool::Ins()) {
        pool->Despawn(gameObject());
    } else {
        engine::Log::Error("enemy", "{}: no enemy pool in the scene; destroyed instead", name());
        engine::Destroy(gameObject());
    }
    const EnemyLinks& links = EnemyLinks::Get();
    // The wall and the path's end leave curLife as it was, so a surviving enemy pays nothing.
    if (curLife < 1 && links.enemyBeDestory) links.enemyBeDestory(*this);
}

void Enemy::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || beDespawn) return;
    GameObject* go = other->gameObject();
    if (go->CompareTag("DestoryWall")) {
        if (_isMain) {
            // curLife is not zeroed here, so this is no kill; homeWall handles the outcome
            // instead.
            ExploseEnemy();
            if (const auto& wall = EnemyLinks::Get().homeWall) wall(*this);
        } else {
            DestoryByDespawn();
        }
    } else if (go->CompareTag("Shell")) {
        DestroyByPlayer();
    } else if (go->CompareTag("Player")) {
        DestroyByPlayer();
        const EnemyLinks& links = EnemyLinks::Get();
        // Without the link the shell counts as off. The enemy dies either way; only the player's
        // loss depends on it, −20 for a Damage of 20.
        const bool shell = links.isShellActived && links.isShellActived();
        if (!shell && links.beCrushByEnemy) links.beCrushByEnemy(-Damage);
    }
}

bool Enemy::isBarShown() const { return LifeBarShown(hpSlider.get()); }

void Enemy::ShowBar(bool show) { ShowLifeBar(hpSlider.get(), show); }

void Enemy::SetBarFill(float fill) {
    barFill_ = std::clamp(fill, 0.0f, 1.0f);
    // Passes the full-life values each time, so repeated calls do not shrink the bar cumulatively.
    PlaceLifeBarFill(hpSlider.get(), fillScale_, fillPosition_, fillWidth_, barFill_);
}

}  // namespace Game
