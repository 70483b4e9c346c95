/*
 * Reads the standard clocks: frame times come from the steady clock, which changes to the system
 * date do not disturb, and dates from the system clock.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
int64_t SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

SystemFrameClock::SystemFrameClock() : last_(SteadyNanos()) {}

double SystemFrameClock::Tick() {
    int64_t now = SteadyNanos();
    // Subtracting as integers first keeps full precision: 16000000 ns become 0.016 s.
    double d = static_cast<double>(now - last_) * 1e-9;
    last_ = now;
    return d;
}

int64_t SystemWallClock::UnixMillis() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int SystemWallClock::TimezoneOffsetSeconds() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // If the conversion fails, local time is taken as UTC.
    if (!localtime_r(&now, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace engine
