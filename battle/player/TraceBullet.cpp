/*
 * Steers a bullet in timed steps: StartTracePlane picks the target once and arms the timer, and
 * Update runs TraceStep when the timer is due. A target that is lost is not replaced.
 */
#include "battle/player/TraceBullet.h"

#include "battle/enemies/BaseEnemy.h"
#include "battle/player/WeaponLinks.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/core/PluginExtension.h"

namespace Game {

BaseEnemy* TraceBullet::target() const { return target_.get(); }

void TraceBullet::StartTracePlane() {
    WeaponLinks& links = WeaponLinks::Current();
    BaseEnemy* chosen = nullptr;
    // When the home link is set, the boss and battle links are not consulted, even if the home
    // link yields no enemy.
    if (links.homeRandomEnemy) {
        if (!isMain) chosen = links.homeRandomEnemy();
    } else if (BaseEnemy* boss = links.boss ? links.boss() : nullptr) {
        chosen = boss;  // whatever isMain says
    } else if (!isMain && links.battleRandomEnemy) {
        chosen = links.battleRandomEnemy();
    }
    target_ = chosen;
    // The first step at once, then one per period (as a routine running up to its first wait).
    TraceStep();
    trace_.Start(kStep);
}

void TraceBullet::Update() {
    if (trace_.Due()) TraceStep();
}

void TraceBullet::TraceStep() {
    engine::Transform* t = transform();
    const float step = kSpeed * engine::Time::deltaTime();
    BaseEnemy* enemy = target_.get();
    // OnEnable zeroes _timer for each reuse. With the default 0.04, steps at 0 and 0.02 fly
    // straight and the third, at 0.04, may home.
    if (_timer < defaultFlyTime) {
        t->Translate(engine::Vector3::up() * step);
        _timer += 0.02f;
    } else if (enemy && enemy->gameObject()->activeInHierarchy() && enemy->isInSceneView) {
        const engine::Vector3 goal = enemy->transform()->position();
        t->SetPosition(engine::Vector3::MoveTowards(t->position(), goal, step));
        PluginExtension::LookAt2D(t, goal, 0);
    } else {
        t->Translate(engine::Vector3::up() * step);
    }
}

}  // namespace Game
