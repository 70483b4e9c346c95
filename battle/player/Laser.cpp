/*
 * Turns trigger contacts into periodic damage. The enter and exit handlers keep the list and
 * needAttack in step, and Update tests just that flag before it counts time towards the next round
 * of hits.
 */
#include "battle/player/Laser.h"

#include <algorithm>

#include "battle/enemies/BaseEnemy.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace Game {

// Looks the enemy up on the rigid body's object, so a collider on a child object still leads to
// the enemy that carries the body.
BaseEnemy* Laser::BodyEnemy(engine::Collider2D* other) {
    if (!other) return nullptr;
    engine::Rigidbody2D* body = other->attachedRigidbody();
    if (!body || !body->gameObject()->CompareTag(kEnemyTag)) return nullptr;
    return body->gameObject()->GetComponent<BaseEnemy>();
}

// An enemy with several colliders reports several contacts but is listed once, so a round hits it
// once.
void Laser::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other && other->IsAlive())
        if (BaseEnemy* e = BodyEnemy(other))
            if (std::find(attackEnemys.begin(), attackEnemys.end(), engine::Ref<BaseEnemy>(e)) == attackEnemys.end())
                attackEnemys.emplace_back(e);
    needAttack = !attackEnemys.empty();
}

void Laser::OnTriggerExit2D(engine::Collider2D* other) {
    // The other side may be destroyed already; its components still answer until the frame ends.
    if (BaseEnemy* e = BodyEnemy(other)) {
        auto it = std::find(attackEnemys.begin(), attackEnemys.end(), engine::Ref<BaseEnemy>(e));
        if (it != attackEnemys.end()) attackEnemys.erase(it);
    }
    // Destroyed enemies read as null: drop them too.
    std::erase_if(attackEnemys, [](const engine::Ref<BaseEnemy>& r) { return !r; });
    needAttack = !attackEnemys.empty();
}

void Laser::Update() {
    if (!needAttack) {
        // A new contact therefore waits a full damageRate before its first hit.
        timer = 0;
        return;
    }
    timer += engine::Time::deltaTime();
    if (timer < damageRate) return;
    hitScratch_.assign(attackEnemys.begin(), attackEnemys.end());
    for (const auto& ref : hitScratch_) {
        BaseEnemy* e = ref.get();
        // An earlier hit in this round may have destroyed or switched off this enemy, so it is
        // checked again here.
        if (e && e->gameObject()->activeInHierarchy()) e->Hit(this);
        if (!IsAlive()) return;
    }
    // Time beyond the interval is dropped: with damageRate 0.3 and frames of 0.2 s, hits come 0.4
    // s apart.
    timer = 0;
}

void Laser::OnDisable() {
    attackEnemys.clear();
    needAttack = false;
    timer = 0;
}

}  // namespace Game
