/*
 * Keeps one flag and one callback per world, so every call needs a current world.
 */
#include "foundation/utility/ScreenSleep.h"

#include "engine/core/World.h"

ScreenSleep& ScreenSleep::Current() { return engine::World::Current()->Service<ScreenSleep>(); }

bool ScreenSleep::neverSleep() { return Current().neverSleep_; }

void ScreenSleep::SetNeverSleep(bool value) {
    ScreenSleep& s = Current();
    // Stored first, so an applier that calls neverSleep() reads the new value.
    s.neverSleep_ = value;
    if (s.applier_) s.applier_(value);
}

void ScreenSleep::SetApplier(Applier applier) {
    ScreenSleep& s = Current();
    s.applier_ = std::move(applier);
    if (s.applier_) s.applier_(s.neverSleep_);
}
