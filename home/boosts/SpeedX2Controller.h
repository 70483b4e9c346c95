#pragma once
// SpeedX2Controller: the speed-x2 boost, as far as the home screen asks it: the seconds it still runs,
// from its stored end time "SpeedX2EndTime" (Unix seconds). Starting and stopping the boost and its
// events belong to the speed-x2 feature. Static; main thread only.
#include <cstdint>

class SpeedX2Controller {
public:
    static constexpr const char* kEndTimeKey = "SpeedX2EndTime";
    // Seconds left (0 when it is not running).
    static int64_t SurplusTime();
};
