#pragma once
// BoostClock: a timed boost's run as stored in the encrypted preferences: its end (Unix seconds)
// under the boost's key and the moment the run began under the key followed by "_start". The seconds
// left are the end minus now, never below 0 and never more than the run was granted (end - start),
// so a clock set back cannot lengthen a boost. A store written before the start was kept has no
// start: the end alone counts. Static; main thread only.
#include <cstdint>
#include <string_view>

class BoostClock {
public:
    // Seconds left of the run stored under `key` at `now`.
    static int64_t Remaining(std::string_view key, int64_t now);
    // The stored end (0 when none).
    static int64_t End(std::string_view key);
    // Stores a run from `start` to `end`.
    static void Store(std::string_view key, int64_t start, int64_t end);
    // "HH:mm:ss" above 3599 s, "mm:ss" otherwise.
    static std::string_view Pattern(int64_t seconds) { return seconds > 3599 ? "HH:mm:ss" : "mm:ss"; }
};
