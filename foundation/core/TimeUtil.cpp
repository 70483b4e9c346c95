/*
 * Turns Unix seconds into calendar text with integer arithmetic alone. FormatTimeTo does the work
 * for both FormatTime overloads: it checks the range, splits the instant with ToCivil, expands a
 * one-letter format through StandardPattern and lets FormatCustom append the text piece by piece.
 * The formatting path stays in UTC; the time-zone offset enters only in TodayStamp. The range
 * check has to come first, because AppendPadded cannot write a negative year.
 */
#include "foundation/core/TimeUtil.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace UI {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
// 0001-01-01T00:00:00Z and 9999-12-31T23:59:59Z.
constexpr int64_t kMinTimestamp = -62135596800LL;
constexpr int64_t kMaxTimestamp = 253402300799LL;

constexpr std::array<std::string_view, 12> kMonths = {"January", "February", "March",     "April",
                                                      "May",     "June",     "July",      "August",
                                                      "September", "October", "November", "December"};
constexpr std::array<std::string_view, 12> kMonthsShort = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kDaysShort = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

struct Civil {
    int year, month, day, hour, minute, second, weekday;  // weekday 0 = Sunday
};

// Rounds down where "/" rounds towards zero, which matters before 1970: for timestamp -1 the day
// is -1, not 0, and the seconds left are 86399, so it reads 23:59:59 on 1969-12-31.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 to the proleptic Gregorian date (H. Hinnant's civil_from_days).
Civil ToCivil(int64_t ts) {
    int64_t days = FloorDiv(ts, kSecondsPerDay);
    int64_t secs = ts - days * kSecondsPerDay;
    // Counts days from 0000-03-01 instead. With years starting in March the leap day comes last,
    // so it never shifts the months before it.
    int64_t z = days + 719468;
    // The Gregorian calendar repeats every 400 years, which is 146097 days; doe is the day within
    // that cycle, 0 to 146096.
    int64_t era = FloorDiv(z, 146097);
    int64_t doe = z - era * 146097;
    // Takes out the leap days so that dividing by 365 gives the year of the cycle, 0 to 399.
    // Timestamp 0 has z 719468, era 4 and doe 135080, hence yoe 369, y 1969 and doy 306; the steps
    // below make that mp 10, day 1, month 1, and the year becomes 1970.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp is the month counted from March as 0. March to July, like August to December, add up to
    // 153 days, so (153 * mp + 2) / 5 is the number of days before month mp.
    int64_t mp = (5 * doy + 2) / 153;
    int64_t d = doy - (153 * mp + 2) / 5 + 1;
    int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year but belong to the next calendar year.
    if (m <= 2) ++y;
    Civil c;
    c.year = static_cast<int>(y);
    c.month = static_cast<int>(m);
    c.day = static_cast<int>(d);
    c.hour = static_cast<int>(secs / 3600);
    c.minute = static_cast<int>(secs / 60 % 60);
    c.second = static_cast<int>(secs % 60);
    // days % 7 lies between -6 and 6, so adding 11 keeps the sum positive: day 0 gives 4
    // (Thursday), day -1 gives 3 (Wednesday).
    c.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return c;
}

// Expects a value of 0 or more. The width is a minimum: 7 at width 2 gives "07", while 1970 at
// width 3 stays "1970".
void AppendPadded(std::string& out, int value, int width) {
    char buf[16];
    int n = 0;
    // Digits come out lowest first and are written back in reverse below; testing at the end lets
    // 0 still produce one digit.
    do {
        buf[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 16);
    for (int i = n; i < width; ++i) out.push_back('0');
    while (n > 0) out.push_back(buf[--n]);
}

int RunLength(std::string_view f, size_t i) {
    size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

// The one-letter standard patterns of the invariant culture; empty for an unknown letter.
std::string_view StandardPattern(char c) {
    // Case matters for most letters ('d' is the short date, 'D' the long one). The views point at
    // string literals, so they stay valid after the return.
    switch (c) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'M': case 'm': return "MMMM dd";
        case 'O': case 'o': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'R': case 'r': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'Y': case 'y': return "yyyy MMMM";
        default: return {};
    }
}

// Appends `f` formatted for `c`; false for a malformed pattern.
bool FormatCustom(std::string& out, const Civil& c, std::string_view f) {
    // Each turn handles one specifier or literal, and len says how many pattern characters it used
    // up. On false, out keeps the text written so far, so the caller has to discard it.
    size_t i = 0;
    while (i < f.size()) {
        char ch = f[i];
        int len = 1;
        switch (ch) {
            case 'y':
                len = RunLength(f, i);
                // One or two letters give the year within its century: 2005 is "5" with y and "05"
                // with yy.
                if (len <= 2) AppendPadded(out, c.year % 100, len);
                else AppendPadded(out, c.year, len);
                break;
            case 'M':
                len = RunLength(f, i);
                if (len <= 2) AppendPadded(out, c.month, len);
                else out += (len == 3 ? kMonthsShort : kMonths)[static_cast<size_t>(c.month - 1)];
                break;
            case 'd':
                len = RunLength(f, i);
                if (len <= 2) AppendPadded(out, c.day, len);
                else out += (len == 3 ? kDaysShort : kDays)[static_cast<size_t>(c.weekday)];
                break;
            case 'H':
            case 'h':
            case 'm':
            case 's': {
                len = RunLength(f, i);
                // On the 12-hour clock, hours 0 and 12 both show as 12, and 13 shows as 1.
                int v = ch == 'H' ? c.hour : ch == 'm' ? c.minute : ch == 's' ? c.second : (c.hour % 12 == 0 ? 12 : c.hour % 12);
                // Runs longer than two letters still give two digits.
                AppendPadded(out, v, len >= 2 ? 2 : 1);
                break;
            }
            case 'f':
            case 'F':
                len = RunLength(f, i);
                if (len > 7) return false;
                // Whole seconds: the fraction is zero. 'F' then writes nothing and drops a '.' before it.
                if (ch == 'f') out.append(static_cast<size_t>(len), '0');
                else if (!out.empty() && out.back() == '.') out.pop_back();
                break;
            case 't':
                len = RunLength(f, i);
                out += c.hour < 12 ? (len == 1 ? "A" : "AM") : (len == 1 ? "P" : "PM");
                break;
            case 'g':
                len = RunLength(f, i);
                out += "A.D.";
                break;
            case 'z':
                len = RunLength(f, i);
                out += len == 1 ? "+0" : len == 2 ? "+00" : "+00:00";
                break;
            case 'K': out += 'Z'; break;
            case ':': out += ':'; break;
            case '/': out += '/'; break;
            case '\'':
            case '"': {
                size_t j = i + 1;
                // A backslash inside the quotes takes the next character literally, so the quote
                // character itself can be part of the text.
                for (;; ++j) {
                    if (j >= f.size()) return false;  // unterminated literal
                    if (f[j] == ch) break;
                    if (f[j] == '\\') {
                        if (++j >= f.size()) return false;
                    }
                    out += f[j];
                }
                // Covers both quote marks: for 'T', j - i is 2 and len is 3.
                len = static_cast<int>(j - i + 1);
                break;
            }
            case '\\':
                if (i + 1 >= f.size()) return false;
                out += f[i + 1];
                len = 2;
                break;
            case '%':
                if (i + 1 >= f.size() || f[i + 1] == '%') return false;
                // Formats the single character as a custom specifier. That is how "%d" gives the
                // bare day number, whereas "d" alone is expanded to a whole date by FormatTimeTo.
                if (!FormatCustom(out, c, f.substr(i + 1, 1))) return false;
                len = 2;
                break;
            default: out += ch; break;
        }
        i += static_cast<size_t>(len);
    }
    return true;
}

}  // namespace

int64_t TimeUtil::Timestamp() { return engine::Time::UnixSeconds(); }

int64_t TimeUtil::TodayStamp() {
    int64_t now = engine::Time::UnixSeconds();
    int64_t offset = engine::Time::TimezoneOffsetSeconds();
    // Rounds down to midnight in local time, then shifts back to UTC. With an offset of 7200, now
    // = 946800 becomes 954000, rounds down to 950400 and returns 943200.
    return FloorDiv(now + offset, kSecondsPerDay) * kSecondsPerDay - offset;
}

std::string TimeUtil::FormatTime(int64_t timestamp) { return FormatTime(timestamp, kDefaultFormat); }

std::string TimeUtil::FormatTime(int64_t timestamp, std::string_view format) {
    std::string out;
    FormatTimeTo(out, timestamp, format);
    return out;
}

void TimeUtil::FormatTimeTo(std::string& out, int64_t timestamp, std::string_view format) {
    // Clearing before the range check makes a rejected timestamp give an empty text. The format
    // must not be a view into out, since it is read after this.
    out.clear();
    if (timestamp < kMinTimestamp || timestamp > kMaxTimestamp) {
        engine::Log::Error("time", "FormatTime: {} is outside the years 1 to 9999", timestamp);
        return;
    }
    Civil c = ToCivil(timestamp);
    if (format.empty()) format = kDefaultFormat;
    // A single character is looked up as a standard pattern only, so a lone custom specifier such
    // as H needs the form "%H".
    if (format.size() == 1) {
        std::string_view standard = StandardPattern(format[0]);
        if (standard.empty()) {
            engine::Log::Error("time", "FormatTime: \"{}\" is not a date-time pattern", format);
            FormatCustom(out, c, kDefaultFormat);
            return;
        }
        format = standard;
    }
    if (!FormatCustom(out, c, format)) {
        engine::Log::Error("time", "FormatTime: malformed date-time pattern \"{}\"", format);
        // Drops what the malformed pattern wrote before it failed, so the default text does not
        // follow a fragment.
        out.clear();
        FormatCustom(out, c, kDefaultFormat);
    }
}

}  // namespace UI
