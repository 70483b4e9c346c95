#pragma once
// Laser: a player laser beam. It lists the enemies its trigger touches (the other collider's
// attached rigid body tagged "Enemy") and, while the list is not empty, hits every listed enemy once
// each `damageRate` seconds of game time; when nothing is touched the accumulated time is dropped.
// A beam is a child object of its FireSingleLaser pattern, which switches it on and off and sets
// Power and damageRate; it never goes to the pool, not even when it leaves the view.
//
// Switching the beam off ends all its contacts (the physics layer reports the overlaps again when
// it is switched back on), so the list is emptied then: an enemy that left meanwhile is not hit
// from afar. Hits may despawn or destroy enemies: they are applied to a copy of the list.
#include <vector>

#include "battle/player/BaseBullet.h"
#include "engine/core/Object.h"

namespace Game {

class Laser : public BaseBullet {
public:
    float timer = 0;
    float damageRate = 0.3f;
    std::vector<engine::Ref<BaseEnemy>> attackEnemys;
    bool needAttack = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void Update() override;
    void OnDisable() override;
    // Beams stay where their pattern holds them.
    void OnBecameInvisible() override {}

private:
    static BaseEnemy* BodyEnemy(engine::Collider2D* other);
    std::vector<engine::Ref<BaseEnemy>> hitScratch_;
};

}  // namespace Game
