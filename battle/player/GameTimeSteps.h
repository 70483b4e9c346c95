#pragma once
// GameTimeSteps: a fixed-period step of a pooled bullet, driven from its Update with the same rule
// as a routine's WaitForSeconds: a step is due on the first frame at which `period` seconds of game
// time have passed since the previous step (1 microsecond of rounding tolerated), and the next
// period starts with that frame. Bullets use it instead of routines because a routine started on an
// object that is pooled and reused reaches the heap on every reuse. A plain value, owned by its
// bullet; main thread only.
#include "engine/core/World.h"

namespace Game {

class GameTimeSteps {
public:
    void Start(double period) {
        period_ = period;
        since_ = Now();
        running_ = true;
    }
    void Stop() { running_ = false; }
    bool running() const { return running_; }
    // True once per due step.
    bool Due() {
        if (!running_ || Now() - since_ + 1e-6 < period_) return false;
        since_ = Now();
        return true;
    }

private:
    static double Now() { return engine::World::Current()->time().time; }
    double period_ = 0;
    double since_ = 0;
    bool running_ = false;
};

}  // namespace Game
