/*
 * Reads a weekly day-and-hour window from JSON and answers whether ads may show at a given time.
 * IsShow turns the world clock into a local week day and hour and passes them to IsShowAt, which
 * rebuilds weekDays through GetWeekDays and tests both. While valid_, set by the constructor, is
 * false, the answer is true.
 */
#include "platform/account/AdShowTime.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace GameClient {

namespace {
using QuibPlugin::Data::Json::JArrayPtr;
using QuibPlugin::Data::Json::JTokenPtr;

// Both whole numbers of a two-element array.
bool ReadPair(const JTokenPtr& token, int32_t& a, int32_t& b) {
    JArrayPtr pair = token ? token->GetArray() : nullptr;
    if (!pair || pair->Count() != 2) return false;
    auto first = pair->Item(0), second = pair->Item(1);
    if (!first->IsNumber() || !second->IsNumber()) return false;
    const double x = first->AsDouble(), y = second->AsDouble();
    // Casting to int32_t and back must give the same number, so 2.5 is refused while 2.0 passes.
    if (x != static_cast<double>(static_cast<int32_t>(x)) || y != static_cast<double>(static_cast<int32_t>(y)))
        return false;
    a = static_cast<int32_t>(x);
    b = static_cast<int32_t>(y);
    return true;
}
}  // namespace

AdShowTime::AdShowTime(const JArrayPtr& window) {
    // The reads stop at the first failure, so the day fields may be filled although valid_ is
    // false; go by valid_, not the fields.
    valid_ = window && window->Count() == 2 && ReadPair(window->Item(0), StartDay, EndDay) &&
             ReadPair(window->Item(1), StartHour, EndHour) && StartDay >= 0 && StartDay <= 6 && EndDay >= 0 &&
             EndDay <= 6;
    if (!valid_)
        engine::Log::Warning("AdShowTime", "the ad hiding window {} is not [[day, day], [hour, hour]]: nothing is hidden",
                             window ? window->ToString() : std::string("(none)"));
}

void AdShowTime::GetWeekDays(int32_t startDay, int32_t endDay) {
    weekDays.clear();
    const auto pos = [&](int32_t day) {
        return static_cast<int>(std::find(allWeekDays.begin(), allWeekDays.end(), day) - allWeekDays.begin());
    };
    const int start = pos(startDay), end = pos(endDay), n = static_cast<int>(allWeekDays.size());
    // find gives the end position, 7, for a day not in the list; weekDays then stays empty.
    if (start >= n || end >= n) return;
    // A wrapping range keeps list order: Friday to Monday (5, 1) has positions 4 and 0, giving 1,
    // 5, 6, 0.
    if (end < start) {
        for (int i = 0; i <= end; ++i) weekDays.push_back(allWeekDays[i]);
        for (int i = start; i < n; ++i) weekDays.push_back(allWeekDays[i]);
    } else {
        for (int i = start; i <= end; ++i) weekDays.push_back(allWeekDays[i]);
    }
}

bool AdShowTime::IsShowAt(int weekDay, int hour) {
    if (!valid_) return true;
    GetWeekDays(StartDay, EndDay);
    const bool dayIn = std::find(weekDays.begin(), weekDays.end(), weekDay) != weekDays.end();
    return !(dayIn && StartHour <= hour && hour < EndHour);
}

bool AdShowTime::IsShow() {
    const engine::WallClock& clock = engine::World::Current()->wallClock();
    const int64_t local = clock.UnixSeconds() + clock.TimezoneOffsetSeconds();
    int64_t days = local / 86400, secs = local % 86400;
    // Division truncates toward zero: local -1 gives day 0 and second -1, corrected to day -1 and
    // second 86399.
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    // 1970-01-01 was a Thursday (4).
    const int weekDay = static_cast<int>(((days % 7) + 7 + 4) % 7);
    return IsShowAt(weekDay, static_cast<int>(secs / 3600));
}

}  // namespace GameClient
