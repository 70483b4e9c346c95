#pragma once
// BaseBullet: the base of every player projectile (straight, angled and homing bullets, laser
// beams). It carries the damage of one hit and returns its object to the scene's BulletPool; a
// bullet never destroys itself. Owned by its GameObject, which the pool owns the bookkeeping of.
//
// Leaving every camera's view sends the bullet back to the pool (a Laser overrides this to do
// nothing). Touching the bottom wall ("DestoryWall") does the same, so a bullet that never reaches
// the edge of the view cannot stay out of the pool. Contact and visibility callbacks may despawn it.
#include <cstdint>
#include <string_view>

#include "engine/core/GameObject.h"

namespace engine {
class Collider2D;
}

namespace Game {

class BaseEnemy;

class BaseBullet : public engine::MonoBehaviour {
public:
    // Damage of one hit, set by the pattern before the bullet flies.
    int64_t Power = 0;

    // Cancels pending delayed calls, stops every routine, then PutToPool().
    void DestroySelf();
    // Back to BulletPool; without a pool (a scene set up wrongly) the object is destroyed instead.
    void PutToPool();

    // The leave-view handler.
    void OnBecameInvisible() override;

    static constexpr std::string_view kEnemyTag = "Enemy";
    static constexpr std::string_view kWallTag = "DestoryWall";

protected:
    // The enemy to hit for a contact, by the tag of the other collider's object (`onBody` false) or
    // of its attached rigid body (`onBody` true); null when the contact is not with a live enemy.
    static BaseEnemy* EnemyOf(engine::Collider2D* other, bool onBody);
    // True (and the bullet despawned) when `other` is the bottom wall.
    bool ReturnAtWall(engine::Collider2D* other);
    // The common contact rule: hit one enemy once, then go back to the pool.
    void HitAndReturn(engine::Collider2D* other, bool onBody);
};

}  // namespace Game
