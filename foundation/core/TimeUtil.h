#pragma once
// TimeUtil: the time functions that give every stored time its Unix-seconds base, and the date
// pattern formatter that countdown labels use. Stateless; reads the current world's wall clock.
#include <cstdint>
#include <string>
#include <string_view>

namespace UI {

class TimeUtil {
public:
    // The current instant as whole Unix seconds (wall clock).
    static int64_t Timestamp();
    // The start of today in the device's local time zone, as Unix seconds.
    static int64_t TodayStamp();

    // The instant `timestamp` (Unix seconds) taken in UTC, with no time-zone shift, formatted with a
    // date-time pattern: yyyy yy y MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s tt t f F K z zz zzz
    // g, ':' and '/', 'quoted' or "quoted" literals, \x escapes, %x single specifiers, and the one-
    // letter standard patterns (d D f F g G M m O o R r s t T u U Y y), all in the invariant culture.
    // Without a format (or with an empty one): "yyyy-MM-dd HH:mm:ss". A remaining duration under a
    // day formatted with "HH:mm:ss" or "mm:ss" reads as a clock text (the hours wrap at a day).
    // A malformed pattern logs an error and uses the default; an instant outside the years
    // 1..9999 logs an error and gives "".
    static std::string FormatTime(int64_t timestamp);
    static std::string FormatTime(int64_t timestamp, std::string_view format);
    // The same into `out` (cleared first), reusing its capacity: for labels updated every frame.
    static void FormatTimeTo(std::string& out, int64_t timestamp, std::string_view format);

    static constexpr std::string_view kDefaultFormat = "yyyy-MM-dd HH:mm:ss";
};

}  // namespace UI
