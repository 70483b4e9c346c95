#pragma once
// A headless world for tests: a manual frame clock (fixed step), a fake wall clock and a fixed
// random seed. Step() runs whole frames. Everything is torn down with the fixture.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace testing_support {

// The frame rate the game targets, and so the step of the test worlds.
inline constexpr double kFrameStep = 1.0 / 60.0;

// Whole frames of `step` seconds that cover `seconds` of game time: rounded up, except that a
// rounding error's worth past a whole frame does not count as one more.
inline int FramesFor(double seconds, double step = kFrameStep) {
    return static_cast<int>(std::ceil(seconds / step - 1e-6));
}

class TestWorld {
public:
    explicit TestWorld(double step = kFrameStep, int64_t unixMillis = 1767225600000LL, uint64_t seed = 1) {
        auto clock = std::make_unique<engine::ManualFrameClock>(step);
        frameClock = clock.get();
        auto wall = std::make_unique<engine::FakeWallClock>(unixMillis, 0);
        wallClock = wall.get();
        world = std::make_unique<engine::World>(std::move(clock), std::move(wall), seed);
    }
    ~TestWorld() { world.reset(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Frame();
    }
    // Frames until `seconds` of game time have passed at the current step.
    void StepSeconds(double seconds) { Step(FramesFor(seconds, frameClock->step())); }

    std::unique_ptr<engine::World> world;
    engine::ManualFrameClock* frameClock = nullptr;
    engine::FakeWallClock* wallClock = nullptr;
};

class WorldTest : public ::testing::Test {
protected:
    TestWorld tw;
    engine::World& world() { return *tw.world; }
    void Step(int frames = 1) { tw.Step(frames); }
};

}  // namespace testing_support
