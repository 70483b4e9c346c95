/*
 * Slides two transforms in, holds them and slides them out, all in one tween sequence. Start
 * treats their template positions as the resting places and begins from the origin markers.
 * Completion destroys the object, and OnDestroy kills the sequence.
 */
#include "home/boosts/SpeedAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

void SpeedAnimation::Start() {
    engine::Transform* b = bg.get();
    engine::Transform* d = dragon.get();
    engine::Transform* ob = originBg.get();
    engine::Transform* od = originDragon.get();
    if (!b || !d || !ob || !od) {
        engine::Destroy(gameObject());
        return;
    }
    // Read before the SetLocalPosition calls below overwrite the resting places.
    const engine::Vector3 bgAt = b->localPosition();
    const engine::Vector3 dragonAt = d->localPosition();
    const engine::Vector3 bgFrom = ob->localPosition();
    const engine::Vector3 dragonFrom = od->localPosition();
    b->SetLocalPosition(bgFrom);
    d->SetLocalPosition(dragonFrom);
    engine::Ref<engine::GameObject> self(gameObject());
    _sequence = engine::Sequence::Create();
    // Both parts rest from 0.3 s to 0.7 s; an origin of (-800, 50) gives the exit (800, -50).
    _sequence.Insert(0.0f, engine::Tween::LocalMove(b, bgAt, 0.3f))
        .Insert(0.1f, engine::Tween::LocalMove(d, dragonAt, 0.2f))
        .Insert(0.7f, engine::Tween::LocalMove(b, engine::Vector3(-bgFrom.x, -bgFrom.y, 0), 0.3f))
        .Insert(0.7f, engine::Tween::LocalMove(d, engine::Vector3(-dragonFrom.x, -dragonFrom.y, 0), 0.3f))
        .OnComplete([self] {
            if (engine::GameObject* go = self.get()) engine::Destroy(go);
        })
        .SetTarget(gameObject());
}

void SpeedAnimation::OnDestroy() { _sequence.Kill(); }
