#pragma once
// Time: the frame's clocks, read by game code through static accessors of the current world.
// `deltaTime` is scaled by `timeScale`; `unscaledDeltaTime` is not. A frame's real delta is capped at
// `maximumDeltaTime` so that a stall (a breakpoint, a slow load) does not leap the game forward.
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;              // scaled seconds since start, at the start of this frame
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    double maximumDeltaTime = 1.0 / 3.0;
    int64_t frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime();           // in a fixed step: fixedDeltaTime
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float s);  // negative values are clamped to 0
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float s);
    static int64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);  // <= 0 means uncapped
    // Date from the world's wall clock.
    static int64_t UnixSeconds();
    static int64_t UnixMillis();
    static int TimezoneOffsetSeconds();
};

}  // namespace engine
