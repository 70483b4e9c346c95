/*
 * Maps each name to its start time: Start inserts an entry, and Stop subtracts, logs and erases
 * it, after which the name can be started again. Both read the time through Now().
 */
#include "foundation/utility/StopWatchUtil.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {
constexpr std::string_view kCat = "stopwatch";
}

StopWatchUtil& StopWatchUtil::Current() { return engine::World::Current()->Service<StopWatchUtil>(); }

int64_t StopWatchUtil::Now() const {
    if (clock_) return clock_();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Watches already running keep start times read from the earlier clock.
void StopWatchUtil::SetClock(MillisClock clock) { Current().clock_ = std::move(clock); }

void StopWatchUtil::Start(std::string_view name) {
    StopWatchUtil& s = Current();
    // The map's transparent comparison looks the view up without building a string.
    if (s.watchs.find(name) != s.watchs.end()) {
        engine::Log::Error(kCat, "stopwatch \"{}\" is already running", name);
        return;
    }
    s.watchs.emplace(std::string(name), s.Now());
}

int64_t StopWatchUtil::Stop(std::string_view name) {
    StopWatchUtil& s = Current();
    auto it = s.watchs.find(name);
    if (it == s.watchs.end()) {
        engine::Log::Error(kCat, "stopwatch \"{}\" was not started", name);
        return -1;
    }
    // A start at 1000 and a reading of 1250 give 250.
    const int64_t elapsed = s.Now() - it->second;
    engine::Log::Info(kCat, "{} : {}", name, elapsed);
    s.watchs.erase(it);
    return elapsed;
}

bool StopWatchUtil::IsRunning(std::string_view name) {
    StopWatchUtil& s = Current();
    return s.watchs.find(name) != s.watchs.end();
}
