#pragma once
// AdShowTime: the weekly window in which the ad feed's ads are hidden, from the server's
// "AdHideTime" [[startDay, endDay], [startHour, endHour]] (days 0 = Sunday .. 6 = Saturday, taken in
// a Monday-first week that may wrap past Sunday; hours as clock hours, the end excluded). Ads hide
// on a window day from StartHour up to, not including, EndHour, in the device's local time.
//
// A value of another shape (not two pairs of whole numbers, a day outside 0..6) hides nothing and is
// logged once when read. A plain value; main thread only (IsShow reads the world's wall clock).
#include <cstdint>
#include <vector>

#include "foundation/json/JArray.h"

namespace GameClient {

class AdShowTime {
public:
    int32_t StartDate = 0;
    int32_t EndDate = 0;
    int32_t StartDay = 0;
    int32_t EndDay = 0;
    int32_t StartHour = 0;
    int32_t EndHour = 0;
    bool IsSatShow = false;
    bool IsSunShow = false;
    std::vector<int32_t> weekDays;
    std::vector<int32_t> allWeekDays{1, 2, 3, 4, 5, 6, 0};

    explicit AdShowTime(const QuibPlugin::Data::Json::JArrayPtr& window);

    // Whether the window was read (a malformed one hides nothing).
    bool Valid() const { return valid_; }
    // False only inside the window, at the world's local day and hour.
    bool IsShow();
    // The same at a given local week day (0 = Sunday) and hour.
    bool IsShowAt(int weekDay, int hour);
    // The window's days, Monday first, into weekDays.
    void GetWeekDays(int32_t startDay, int32_t endDay);

private:
    bool valid_ = false;
};

}  // namespace GameClient
