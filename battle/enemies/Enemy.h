#pragma once
// Enemy: the enemy plane of the battle and of the home screen's mini battle. Instances come from
// EnemyPool (templates "Enemies/Enemy_<id>": tag "Enemy" with a kinematic Rigidbody2D, a trigger
// BoxCollider2D, a SpriteRenderer, the life bar and an optional trail), spawned rotated 180 degrees
// about z so that their local up points down the screen, initialised with Init right after the
// spawn, and sent back to the pool by a kill, by the bottom wall or at the end of their path. Every
// return raises EventManager::EnemyDestroyed with the enemy (an Enemy*, valid during the call).
//
// Hit, the contact hooks and the path tween's completion may despawn the enemy; after that (until
// the next Init) further hits and contacts are ignored, so a kill counts once even when two hits land
// in one physics step.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "battle/enemies/BaseEnemy.h"
#include "engine/assets/Template.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace GameClient {
class BaseEnemyData;
class EnemyData;
}  // namespace GameClient

namespace Game {

class Enemy : public BaseEnemy {
public:
    // Life of a battle enemy: table life × kLifeBase^clamp(level, 1, kMaxLifeLevel).
    static constexpr float kLifeBase = 1.044f;
    static constexpr int kMaxLifeLevel = 420;
    // Score of a battle enemy: kScoreBase^level × 2 × table score.
    static constexpr float kScoreBase = 1.01f;
    // The daily-task type of a shot kill (KillEnemy).
    static constexpr int kKillTaskType = 1004;

    int64_t Life = 0;  // full life, the life bar's denominator
    int Score = 0;
    float Speed = 5;
    float ShotRate = 0.5f;  // kept; nothing reads it
    std::shared_ptr<engine::Template> explosionPrefab;  // may be empty
    // The life bar's fill: its x scale is the remaining share, drawn from the bar's left edge. Its
    // parent object is the bar that is shown or hidden.
    engine::Ref<engine::SpriteRenderer> hpSlider;
    engine::Ref<engine::GameObject> trail;  // may be empty
    engine::Vector3 moveDir;                // self-movement direction, local space
    int64_t curLife = 0;
    float Damage = 0;
    engine::Ref<engine::SpriteRenderer> plane;  // its own sprite, found at the first start
    int64_t Profit = 0;
    bool selfMove = false;
    engine::Tween tw;  // the running hit flash
    bool _isMain = false;
    bool beDespawn = false;

    // Battle initialisation, right after the spawn; reads the battle level from the session.
    void Init(const GameClient::EnemyData& data);
    // Home initialisation from the current rank row.
    void Init(const GameClient::BaseEnemyData& data);
    void SetMain();
    // Starts the path movement at Speed (no lead-in: the enemy starts on the path's first point,
    // facing along the path); at the end the enemy goes back to the pool without reward.
    void SetMovePath(std::span<const engine::Vector3> points);
    void SetMovePath(const engine::Path& path);

    void Hit(BaseBullet* bullet) override;
    // What a hit of `power` does (Hit with the bullet's Power).
    void TakeHit(int64_t power);
    // Kills the enemy with explosion and camera shake (contacts, revive clearance); pays score and
    // drop in battle.
    void DestroyByPlayer();
    // The path's end: back to the pool.
    void DestroyByTween();

    // The life that a battle enemy of table life `life` gets at `level`, and its score.
    static int64_t BattleLife(int64_t life, int level);
    static int BattleScore(int score, int level);

    // The share of life the bar shows (tests, the HUD).
    float barFill() const { return barFill_; }
    bool isBarShown() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void DataReset();
    void SetMovement(const GameClient::BaseEnemyData& data);
    void FindParts();
    void ShowBar(bool show);
    void SetBarFill(float fill);
    void ExploseEnemy();
    void DestoryByDespawn();
    void ShakeCamera();

    engine::Ref<engine::BoxCollider2D> box_;
    engine::Tween pathTween_;
    engine::Vector3 fillScale_{1, 1, 1};  // the fill's scale and position at full life
    engine::Vector3 fillPosition_;
    float fillWidth_ = 0;  // the fill's width at full life, in its parent's units
    float barFill_ = 1;
    bool partsFound_ = false;
    // Reused by every spawn's layer change, so that a warm pool allocates nothing.
    std::vector<engine::SpriteRenderer*> spriteScratch_;
    std::vector<engine::TrailRenderer*> trailScratch_;
};

}  // namespace Game
