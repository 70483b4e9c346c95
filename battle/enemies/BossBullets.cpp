/*
 * Moves the boss's bullets, turns contacts with the plane or its shield into damage and removal,
 * and runs the pool they come from. Enabling a bullet restores the values captured on waking and
 * stamps the start time; the firing code then sets damage and speed, so those writes must come
 * after activation. From there each kind's Update compares game time with its stamps and flies,
 * splits or gives the bullet back through DestroySelf. Split fragments enter through the same
 * SpawnBullet as the weapons' shots.
 */
#include "battle/enemies/BossBullets.h"

#include <cmath>

#include "battle/enemies/BossLinks.h"
#include "battle/player/BulletPool.h"
#include "battle/player/PlayerWeaponTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace Game {

using engine::Vector3;

namespace {
double Now() { return engine::World::Current()->time().time; }
// A wait of `seconds` begun at `since` is over (the routine rule: 1 microsecond of rounding allowed).
bool Passed(double since, double seconds) { return Now() - since + 1e-6 >= seconds; }
}  // namespace

// ---- BossBaseBullet ----

void BossBaseBullet::Awake() {
    // Must run before the first OnEnable, which writes these copies over the live fields;
    // otherwise the class defaults would replace the template's values.
    templateDamage_ = damage;
    templateDir_ = targetDir;
    templateSpeed_ = speed;
}

void BossBaseBullet::OnEnable() {
    damage = templateDamage_;
    targetDir = templateDir_;
    speed = templateSpeed_;
    enabledAt_ = Now();
    // Comes last so that a derived kind finds the template's values and the start time already in
    // place.
    OnSpawned();
}

double BossBaseBullet::Age() const { return Now() - enabledAt_; }

void BossBaseBullet::Fly() {
    transform()->Translate(targetDir * (speed * engine::Time::deltaTime()), engine::Transform::Space::Self);
}

void BossBaseBullet::DestroySelf() {
    BossBulletPool* pool = BossBulletPool::Ins();
    if (pool && pool->IsSpawned(gameObject())) {
        pool->Despawn(gameObject());
    } else {
        engine::Destroy(gameObject());
    }
}

void BossBaseBullet::OnTriggerEnter2D(engine::Collider2D* other) {
    // A bullet already given back in the same physics step must not count again: the pool would no
    // longer list it as spawned, and DestroySelf would destroy an object the pool keeps.
    if (!other || !gameObject()->activeInHierarchy()) return;
    engine::GameObject* go = other->gameObject();
    if (go->CompareTag("Player")) {
        // The link takes a change of HP, so a damage of 10 is passed as -10. Without a link the
        // bullet still goes.
        if (const auto& crush = BossLinks::Current().beCrushByEnemy) crush(-static_cast<float>(damage));
        if (!DontDestroy) DestroySelf();
    } else if (go->CompareTag("Shell")) {
        if (!DontDestroy) DestroySelf();
    }
}

// ---- BossBullet_1 ----

void BossBullet_1::SetTarget() {
    const auto& where = BossLinks::Current().playerPosition;
    if (!where) return;
    const Vector3 d = where() - transform()->position();
    // From (0, 3, 0) with the plane at (3, -1, 0), d is (3, -4, 0) and targetDir becomes (0.6,
    // -0.8, 0). On top of the plane there is no direction to take, so the old one stays.
    if (d.magnitude() > 1e-5f) targetDir = d.normalized();
}

void BossBullet_1::Update() {
    if (AgeReached(kLifeSeconds)) {
        DestroySelf();
        return;
    }
    Fly();
}

// ---- BossBullet_2 ----

float BossBullet_2::FragmentDegrees(int i, int count) {
    // The division is in whole numbers: 12 fragments stand 30 degrees apart, but 7 stand 51 apart,
    // end at 306 and leave a gap of 54.
    return count > 0 ? static_cast<float>((360 / count) * i) : 0.0f;
}

void BossBullet_2::Update() {
    if (AgeReached(kSplitSeconds)) {
        Split();
        return;
    }
    Fly();
}

void BossBullet_2::Split() {
    if (bullet1) {
        BossBulletPool& pool = BossBulletPool::Get();
        const Vector3 at = transform()->position();
        for (int i = 0; i < fireCount; ++i) {
            BossBaseBullet* b = pool.SpawnBullet(bullet1, at, FragmentDegrees(i, fireCount));
            // A null means the template itself is unusable, so the remaining fragments would fail
            // too.
            if (!b) break;
            b->speed = kFragmentSpeed;  // the damage stays the fragment template's
        }
    } else {
        engine::Log::Error("boss", "\"{}\": no fragment template; the bullet vanishes without splitting", name());
    }
    DestroySelf();
}

// ---- BossBullet_3 ----

void BossBullet_3::OnSpawned() {
    // Clears what the last flight left behind; the missile then stands still until MoveBullet is
    // called.
    isWait = true;
    delayTime = 0;
    phase_ = Phase::Idle;
    sliding_ = false;
}

void BossBullet_3::MoveBullet(float targetPosX, int delayIndex) {
    targetX_ = targetPosX;
    sliding_ = true;
    nextSlide_ = Now();
    isWait = false;
    delayTime = static_cast<float>(delayIndex) * kDelayPerIndex;
    phase_ = Phase::Flying;
    // Holds the start of the flight, not the moment of the stop; diveAt_ likewise marks the stop.
    // With delayIndex 3 the dive comes 1 + 1.5 = 2.5 s after this call.
    stopAt_ = Now();
}

void BossBullet_3::Update() {
    if (AgeReached(kLifeSeconds)) {
        DestroySelf();
        return;
    }
    if (sliding_ && Passed(nextSlide_, kSlideStep)) {
        nextSlide_ = Now();
        engine::Transform* t = transform();
        const Vector3 p = t->localPosition();
        if (std::fabs(p.x - targetX_) <= kSlideDone) {
            sliding_ = false;
        } else {
            // Each step covers 15% of what is left: from 0 towards 2 it reaches 0.3, then 0.555.
            // At most one step is made per frame, so long frames lengthen the slide.
            t->SetLocalPosition({p.x + (targetX_ - p.x) * kSlideFraction, p.y, 0});
        }
    }
    if (phase_ == Phase::Flying && Passed(stopAt_, kStopAfter)) {
        isWait = true;
        phase_ = Phase::Stopped;
        diveAt_ = Now();
    } else if (phase_ == Phase::Stopped && Passed(diveAt_, delayTime)) {
        // The weapon set spawns missiles at 180 degrees, so with the default targetDir a negative
        // speed carries them down in the world.
        speed = kDiveSpeed;
        isWait = false;
        phase_ = Phase::Diving;
    }
    if (!isWait) Fly();
}

// ---- BossBulletPool ----

BossBulletPool& BossBulletPool::Get() {
    if (BossBulletPool* p = Ins()) return *p;
    engine::GameObject* go = engine::GameObject::Create("BossBulletPool");
    return *go->AddComponent<BossBulletPool>();
}

void BossBulletPool::OnAwake() {
    PlacePoolAtOrigin(*this);
    ConfigureBossBulletContacts(engine::Physics2D::System().physics());
}

BossBaseBullet* BossBulletPool::SpawnBullet(const std::shared_ptr<engine::Template>& tpl, Vector3 position,
                                            float zDegrees) {
    engine::GameObject* go = Spawn(tpl, position, engine::Quaternion::Euler(0, 0, zDegrees));
    if (!go) return nullptr;
    // Activated before the return, so that OnEnable's reset cannot undo the damage and speed the
    // caller writes next.
    go->SetActive(true);
    BossBaseBullet* b = go->GetComponent<BossBaseBullet>();
    if (!b) {
        engine::Log::Error("boss", "\"{}\" has no boss bullet component; not fired", go->name());
        Despawn(go);
        return nullptr;
    }
    return b;
}

void ConfigureBossBulletContacts(engine::PhysicsWorld2D& physics) {
    engine::TagRegistry& tags = physics.Tags();
    const engine::TagId boss = tags.Intern(BossBaseBullet::kTag);
    for (const char* other : {BossBaseBullet::kTag, kPlayerBulletTag, "Enemy", "DestoryWall", "Untagged"})
        physics.SetTagInteraction(boss, tags.Intern(other), false);
}

}  // namespace Game
