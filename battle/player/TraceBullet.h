#pragma once
// TraceBullet: a homing player bullet. StartTracePlane picks a target (the boss when there is one,
// else a random enemy unless `isMain`; on the home screen a random home enemy unless `isMain`) and
// starts homing, which works in steps of 0.02 s of game time: the first two steps fly
// straight along the spawn rotation (so the fan of a volley opens), then it turns toward and
// closes on the target while the target exists and is in view, else keeps its last heading.
// Contacts as ShapeBullet. Owned by its GameObject; the steps (GameTimeSteps, the routines' wait
// rule) end when it is despawned.
#include "battle/player/BaseBullet.h"
#include "battle/player/GameTimeSteps.h"
#include "engine/core/Object.h"

namespace Game {

class TraceBullet : public BaseBullet {
public:
    bool isMain = false;
    float defaultFlyTime = 0.04f;

    void StartTracePlane();

    void OnEnable() override { _timer = 0; }
    void OnDisable() override { trace_.Stop(); }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { HitAndReturn(other, true); }

    static constexpr float kSpeed = 20.0f;
    static constexpr double kStep = 0.02;

    BaseEnemy* target() const;

private:
    void TraceStep();
    float _timer = 0;
    engine::Ref<BaseEnemy> target_;
    GameTimeSteps trace_;
};

}  // namespace Game
