#pragma once
// The boss's bullets. BossBaseBullet is the common base: the damage it does to the player's plane
// on contact and the flight values (targetDir, speed) that the moving kinds use; the boss's beam is
// made of plain BossBaseBullet parts set DontDestroy. BossBullet_1 flies straight along its local
// axes (or at the plane, SetTarget) for 10 s; BossBullet_2 flies like it and splits into a ring of
// fragments after 2 s; BossBullet_3, the missile, slides into a lane, stops, and dives.
//
// The moving kinds come from BossBulletPool and go back to it when they hit, split or time out, so
// a boss fight builds no bullets once the pool is warm. Each time one is taken from the pool its
// flight values return to those of its template; the pattern then sets damage and speed. Their
// timers run on game time in Update (no routines: a routine on a pooled object reaches the heap on
// every reuse). Contact callbacks may send a bullet back to the pool. Main thread only.
#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "foundation/core/Pool.h"

namespace engine {
class Collider2D;
class PhysicsWorld2D;
}  // namespace engine

namespace Game {

class BossBaseBullet : public engine::MonoBehaviour {
public:
    // Tag of the pooled boss bullet templates.
    static constexpr const char* kTag = "BossBullet";

    int damage = 10;
    engine::Vector3 targetDir{0, -1, 0};
    float speed = 3;
    bool DontDestroy = false;

    // Back to BossBulletPool; without a pool (or for an object the pool did not hand out) the object
    // is destroyed instead.
    void DestroySelf();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // One frame of flight along the local axes: targetDir × speed × frame time.
    void Fly();
    // Game time since the bullet was last enabled.
    double Age() const;
    // At least `seconds` of game time since the bullet was enabled (1 microsecond of rounding allowed).
    bool AgeReached(double seconds) const { return Age() + 1e-6 >= seconds; }
    // Called on every enable after the template's values are back.
    virtual void OnSpawned() {}

private:
    int templateDamage_ = 10;
    engine::Vector3 templateDir_{0, -1, 0};
    float templateSpeed_ = 3;
    double enabledAt_ = 0;
};

class BossBullet_1 : public BossBaseBullet {
public:
    static constexpr double kLifeSeconds = 10;
    // Aims at the player's plane: targetDir = the normalised vector from the bullet to the plane
    // (the bullet is spawned unrotated, so its local axes are the world's).
    void SetTarget();

protected:
    void Update() override;
};

class BossBullet_2 : public BossBaseBullet {
public:
    static constexpr double kSplitSeconds = 2;
    static constexpr float kFragmentSpeed = 2;

    std::shared_ptr<engine::Template> bullet1;  // the fragments' template
    int fireCount = 12;
    float angles = 10;  // kept; nothing reads it

    // The fragments' rotations: fragment i at (360 / fireCount, whole degrees) × i.
    static float FragmentDegrees(int i, int fireCount);

protected:
    void Update() override;

private:
    void Split();
};

class BossBullet_3 : public BossBaseBullet {
public:
    static constexpr double kLifeSeconds = 15;
    static constexpr double kSlideStep = 0.02;
    static constexpr float kSlideFraction = 0.15f;
    static constexpr float kSlideDone = 0.01f;
    static constexpr double kStopAfter = 1;
    static constexpr float kDelayPerIndex = 0.5f;
    static constexpr float kDiveSpeed = -8;

    bool isWait = true;
    float delayTime = 0;

    // Starts the lane slide toward local x `targetPosX` and the flight; the missile stops 1 s later
    // and dives `delayIndex` × 0.5 s after that.
    void MoveBullet(float targetPosX, int delayIndex);

protected:
    void OnSpawned() override;
    void Update() override;

private:
    enum class Phase { Idle, Flying, Stopped, Diving };
    Phase phase_ = Phase::Idle;
    bool sliding_ = false;
    float targetX_ = 0;
    double nextSlide_ = 0;
    double stopAt_ = 0;
    double diveAt_ = 0;
};

// The pool of the boss bullets (a typed Pool, reached through Ins()). It stands at the world origin;
// bullets move in its space as if it were the world. Made by the boss's weapon set on first need
// when the scene has none. When it is destroyed it destroys every bullet it holds.
class BossBulletPool : public VelUtility::Pool<BossBulletPool> {
public:
    // The scene's pool, made at the origin when there is none.
    static BossBulletPool& Get();
    // A bullet of `tpl` at `position` rotated `zDegrees`, activated; null (logged by the pool) when
    // the template could not be built or has no BossBaseBullet at its root.
    BossBaseBullet* SpawnBullet(const std::shared_ptr<engine::Template>& tpl, engine::Vector3 position,
                                float zDegrees);
    void OnDestroy() override { Clean(true); }

protected:
    void OnAwake() override;
};

// Boss bullets meet only the player's plane and its shield: their pairs with each other, with player
// bullets, with enemies and with the wall are switched off in the contact filter.
void ConfigureBossBulletContacts(engine::PhysicsWorld2D& physics);

}  // namespace Game
