/*
 * Accumulates frame time and runs an action at each interval.
 */
#include "foundation/core/GameTimer.h"

#include "engine/core/Time.h"

void GameTimer::Update() {
    timer_ += timeScale_ ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
    if (time_ <= timer_) {
        // Reset first, so the action sees elapsed() as 0.
        timer_ = 0;
        if (action_) action_();
    }
}
