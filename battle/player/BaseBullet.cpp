#include "battle/player/BaseBullet.h"

#include "battle/enemies/BaseEnemy.h"
#include "battle/player/BulletPool.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace Game {

void BaseBullet::DestroySelf() {
    CancelInvoke();
    StopAllCoroutines();
    PutToPool();
}

void BaseBullet::PutToPool() {
    if (BulletPool* pool = BulletPool::Ins()) {
        pool->Despawn(gameObject());
        return;
    }
    engine::Log::Error("bullet", "\"{}\": no BulletPool in the scene; the bullet is destroyed", name());
    engine::Destroy(gameObject());
}

void BaseBullet::OnBecameInvisible() {
    if (gameObject()->activeInHierarchy()) DestroySelf();
}

BaseEnemy* BaseBullet::EnemyOf(engine::Collider2D* other, bool onBody) {
    if (!other || !other->IsAlive()) return nullptr;
    engine::GameObject* target = other->gameObject();
    if (onBody) {
        engine::Rigidbody2D* body = other->attachedRigidbody();
        if (!body) return nullptr;
        target = body->gameObject();
    }
    // An enemy already taken off the board earlier in this step is not hit again, so two hits in one
    // step cannot count its kill twice.
    if (!target->activeInHierarchy() || !target->CompareTag(kEnemyTag)) return nullptr;
    return target->GetComponent<BaseEnemy>();
}

bool BaseBullet::ReturnAtWall(engine::Collider2D* other) {
    if (!other || !other->IsAlive() || !other->gameObject()->CompareTag(kWallTag)) return false;
    DestroySelf();
    return true;
}

void BaseBullet::HitAndReturn(engine::Collider2D* other, bool onBody) {
    // A pooled (inactive) bullet hits nothing.
    if (!gameObject()->activeInHierarchy()) return;
    if (ReturnAtWall(other)) return;
    BaseEnemy* enemy = EnemyOf(other, onBody);
    if (!enemy) return;
    enemy->Hit(this);
    // Hit may have ended the scene or the pool; only a bullet still out goes back.
    if (IsAlive() && gameObject()->activeInHierarchy()) DestroySelf();
}

}  // namespace Game
