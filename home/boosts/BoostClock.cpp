/*
 * Reads and writes a boost's stored start and end and derives the capped seconds left.
 */
#include "home/boosts/BoostClock.h"

#include <algorithm>
#include <string>

#include "foundation/security/PlayerPrefsAES.h"

namespace {
std::string StartKey(std::string_view key) { return std::string(key) + "_start"; }
}  // namespace

int64_t BoostClock::End(std::string_view key) { return QuibPlugin::PlayerPrefsAES::GetLong(key, 0); }

int64_t BoostClock::Remaining(std::string_view key, int64_t now) {
    const int64_t end = End(key);
    int64_t left = end - now;
    // A missing start defaults to the end, so start < end fails and the cap is skipped. With
    // nothing stored, 0 - now is negative and becomes 0.
    const int64_t start = QuibPlugin::PlayerPrefsAES::GetLong(StartKey(key), end);
    if (start < end) left = std::min(left, end - start);
    return std::max<int64_t>(0, left);
}

void BoostClock::Store(std::string_view key, int64_t start, int64_t end) {
    QuibPlugin::PlayerPrefsAES::SetLong(key, end);
    QuibPlugin::PlayerPrefsAES::SetLong(StartKey(key), start);
}
