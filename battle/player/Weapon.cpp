/*
 * Computes a pattern's damage and firing interval, and supplies its bullets from the shared pool.
 * InitWeapon must run before the first volley and again after a change of speed mode, because
 * SpawnBullet copies the stored Power.
 */
#include "battle/player/Weapon.h"

#include <cmath>

#include "battle/player/BaseBullet.h"
#include "battle/player/BulletPool.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Game {

// Example: shootrate 0.2 at level 3 gives 0.2 x 0.9604 = 0.192, and about 0.128 with speed x2.
// Levels of 1 or less leave the rate unscaled.
float Weapon::IntervalFor(float shootrate, int level, bool isSpeedX2) {
    float interval = shootrate;
    if (level > 1) interval *= std::pow(0.98f, static_cast<float>(level - 1));
    if (isSpeedX2) interval /= 1.5f;
    return interval;
}

void Weapon::InitWeapon(const GameClient::BasePlayerData& playerData, bool isSpeedX2) {
    Power = playerData.damage;
    ShootInterval = IntervalFor(playerData.shootrate, Level, isSpeedX2);
}

BaseBullet* Weapon::SpawnBullet(engine::Vector3 offset, float zDegrees) {
    BulletPool* pool = BulletPool::Ins();
    if (!pool || !baseBullet) {
        if (!reportedMissing_)
            engine::Log::Error("weapon", "\"{}\" (type {}, level {}): {}; the volley is skipped", name(),
                               static_cast<int>(weaponType), Level,
                               pool ? "no bullet template" : "no BulletPool in the scene");
        reportedMissing_ = true;
        return nullptr;
    }
    engine::GameObject* go = pool->Spawn(baseBullet, transform()->position() + offset,
                                         engine::Quaternion::Euler(0, 0, zDegrees));
    if (!go) return nullptr;
    go->SetActive(true);
    BaseBullet* bullet = go->GetComponent<BaseBullet>();
    if (!bullet) {
        if (!reportedMissing_)
            engine::Log::Error("weapon", "\"{}\": the bullet template has no bullet component", name());
        reportedMissing_ = true;
        // The object is handed back to the pool, so a wrong template does not leave a stray active
        // object behind at each volley.
        pool->Despawn(go);
        return nullptr;
    }
    // Set on every spawn, since a reused bullet may still carry the Power of an earlier shot.
    bullet->Power = Power;
    return bullet;
}

}  // namespace Game
