#pragma once
// StopWatchUtil: named stopwatches for timing code by hand. Start(name) starts one; Stop(name) logs
// "<name> : <elapsed ms>" (info), stops it and forgets it. The watches live in the current world (a
// world service) and read a steady millisecond clock, which a test may replace. Main thread only.
// A name already running (Start) or not running (Stop) is a caller's mistake: logged, nothing changes.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class StopWatchUtil {
public:
    using MillisClock = std::function<int64_t()>;

    static void Start(std::string_view name);
    // The elapsed milliseconds, or -1 for a name that is not running.
    static int64_t Stop(std::string_view name);
    static bool IsRunning(std::string_view name);
    // Null restores the steady clock.
    static void SetClock(MillisClock clock);

private:
    static StopWatchUtil& Current();
    int64_t Now() const;
    std::map<std::string, int64_t, std::less<>> watchs;  // name -> start time
    MillisClock clock_;
};
