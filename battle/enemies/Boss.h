#pragma once
// Boss: the boss of a level (templates "Boss/Boss_<id>": tag "Enemy" on the root with a kinematic
// Rigidbody2D and trigger BoxCollider2Ds, a SpriteRenderer, the life bar, a disabled UIRandomMove
// drift and a BossWeapons child). BossSpawnController places it at (0, 5, 0) rotated 180 degrees
// about z and calls Init. It descends along its local up to y = 3, then drifts and fires; drops a
// pick-up every 7 s for as long as it exists; a body contact with the plane takes all its HP.
//
// When its life is gone it stops its weapons and the plane's fire, sets the battle to PrepareWin,
// explodes 13 times 0.2 s apart, hands the battle on 1.5 s after the death began (StartBouns), then
// falls, turns and shrinks, and is destroyed with the shrink. Once the battle is Over (the plane
// died, the level ended) hits change nothing, so a late shot cannot bring the win or the bonus.
// Hit may come from a contact or a laser's frame; it never destroys the boss at once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/enemies/BaseEnemy.h"
#include "engine/assets/Template.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace GameClient {
class BossData;
}

namespace GameUI {
class UIRandomMove;
}

namespace Game {

class BossWeapons;

class Boss : public BaseEnemy {
public:
    static constexpr float kEntrySpeed = 10;
    static constexpr float kEntryStep = 0.02f;
    static constexpr float kFightY = 3;
    static constexpr float kDropSeconds = 7;
    static constexpr float kBodyCrush = -1e9f;
    static constexpr float kFlashSeconds = 0.05f;
    static constexpr int kExplosions = 13;
    static constexpr float kExplosionGap = 0.2f;
    static constexpr float kBonusDelay = 1.5f;
    static constexpr float kExplosionVolume = 0.05f;
    static constexpr int kKillTaskType = 1004;

    float Life = 0;
    int32_t Score = 0;
    float Speed = 5;
    float ShotRate = 0.5f;
    std::shared_ptr<engine::Template> explosionPrefab;  // may be empty
    // The life bar's fill (its x scale is the remaining share, from the bar's left edge); its parent
    // object is the bar.
    engine::Ref<engine::SpriteRenderer> hpSlider;
    float curLife = 0;
    float Damage = 0;
    engine::Ref<engine::SpriteRenderer> plane;
    engine::Ref<GameUI::UIRandomMove> randomMove;
    engine::Ref<BossWeapons> bossWeapon;
    std::string bossWeaponData;
    engine::Tween tw;
    bool isTween = false;

    void Init(const GameClient::BossData& data);
    void Hit(BaseBullet* bullet) override;
    // What a hit of `power` does (Hit with the bullet's Power).
    void TakeHit(float power);
    void StopMove();
    void ContinueMove();
    void DestroyByPlayer();

    // The share of life the bar shows, and whether the bar is shown (tests).
    float barFill() const { return barFill_; }
    bool isBarShown() const;
    // True once the boss has arrived and its weapons fire.
    bool hasArrived() const { return arrived_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    engine::Routine Entry();
    engine::Routine BossExploreTween();
    engine::Routine BonusHandOver();
    void ShowBar(bool show);
    void SetBarFill(float fill);
    void EnableColliders(bool on);

    engine::Vector3 fillScale_{1, 1, 1};
    engine::Vector3 fillPosition_;
    float fillWidth_ = 0;
    float barFill_ = 1;
    bool arrived_ = false;
    engine::Tween fall_, turn_, shrink_;
};

}  // namespace Game
