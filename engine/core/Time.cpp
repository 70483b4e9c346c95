/*
 * Answers every clock query from the current world, so a world must exist before any call. Frame
 * values come from its shared TimeState and dates from its wall clock. Times are kept as doubles
 * and narrowed to float on return.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {
namespace {
TimeState& T() { return World::Current()->time(); }
}  // namespace

float Time::deltaTime() {
    TimeState& t = T();
    return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::time() { return static_cast<float>(T().time); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
// Past 131072 seconds (about 36 hours) a float can only step by 1/64 s, so long-running timers
// need the double.
double Time::timeAsDouble() { return T().time; }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
void Time::SetTimeScale(float s) { T().timeScale = std::max(0.0f, s); }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
// The floor of 0.0001 s keeps the step above zero; a NaN also ends up there.
void Time::SetFixedDeltaTime(float s) { T().fixedDeltaTime = std::max(1e-4f, s); }
int64_t Time::frameCount() { return T().frameCount; }
int Time::targetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }
int64_t Time::UnixSeconds() { return World::Current()->wallClock().UnixSeconds(); }
int64_t Time::UnixMillis() { return World::Current()->wallClock().UnixMillis(); }
int Time::TimezoneOffsetSeconds() { return World::Current()->wallClock().TimezoneOffsetSeconds(); }

}  // namespace engine
