// Unix-seconds time functions and the date-time pattern formatter.
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/TimeUtil.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using testing_support::ExpectErrors;
using testing_support::LogContains;
using testing_support::TestWorld;
using UI::TimeUtil;

namespace {

// One row of the pattern table. A null format selects the one-argument FormatTime, while an empty
// string goes through the two-argument one; the rows for timestamp 0 expect the same default text
// from both.
struct FormatCase {
    int64_t timestamp;
    const char* format;  // null: the default pattern
    const char* expected;
};

class FormatTimeTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTimeTest, FormatsUnixSecondsInUtc) {
    // Each row runs under four offsets, given in seconds east of UTC, and must give the same text
    // under all of them. The last one, 5 h 30 min, covers zones that are not a whole number of
    // hours away.
    const FormatCase& c = GetParam();
    // The device's time zone must not shift the result.
    for (int tz : {0, 8 * 3600, -5 * 3600, 5 * 3600 + 1800}) {
        TestWorld tw;
        tw.wallClock->SetTimezoneOffset(tz);
        std::string got = c.format ? TimeUtil::FormatTime(c.timestamp, c.format) : TimeUtil::FormatTime(c.timestamp);
        EXPECT_EQ(got, c.expected) << "tz " << tz;
    }
}

// The duration rows work because a small timestamp is a time on the first day of 1970: 3725 = 1 h
// + 2 min + 5 s gives "01:02:05". "mm:ss" drops the hour instead of adding it to the minutes, and
// HH is the hour of the day, so 86400 + 3725 reads the same as 3725. The rows for years 1 and 9999
// hold the first and last second that can be formatted.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatTimeTest,
    ::testing::Values(
        // Countdown labels: durations as clock texts.
        FormatCase{3725, "HH:mm:ss", "01:02:05"}, FormatCase{3725, "mm:ss", "02:05"},
        FormatCase{59, "mm:ss", "00:59"}, FormatCase{3599, "mm:ss", "59:59"},
        FormatCase{86399, "HH:mm:ss", "23:59:59"}, FormatCase{86400 + 3725, "HH:mm:ss", "01:02:05"},
        FormatCase{0, "HH:mm:ss", "00:00:00"},
        // Default and dates.
        FormatCase{0, nullptr, "1970-01-01 00:00:00"}, FormatCase{0, "", "1970-01-01 00:00:00"},
        FormatCase{1767225600, nullptr, "2026-01-01 00:00:00"},
        FormatCase{1709210096, nullptr, "2024-02-29 12:34:56"}, FormatCase{951868800, "yyyy/MM/dd", "2000/03/01"},
        FormatCase{-1, nullptr, "1969-12-31 23:59:59"},
        FormatCase{-62135596800LL, nullptr, "0001-01-01 00:00:00"},
        FormatCase{253402300799LL, nullptr, "9999-12-31 23:59:59"},
        // Field widths, names and the 12-hour clock.
        FormatCase{3725, "H:m:s", "1:2:5"}, FormatCase{13 * 3600 + 300, "hh:mm tt", "01:05 PM"},
        FormatCase{0, "h t", "12 A"}, FormatCase{1709210096, "dddd, dd MMMM yyyy", "Thursday, 29 February 2024"},
        FormatCase{1709210096, "ddd MMM d yy", "Thu Feb 29 24"}, FormatCase{1709210096, "M/d/y", "2/29/24"},
        FormatCase{1709210096, "yyyyy", "02024"}, FormatCase{5, "ss.fff", "05.000"}, FormatCase{5, "ss.FFF", "05"},
        FormatCase{0, "zzz K g", "+00:00 Z A.D."},
        // Literals and escapes.
        FormatCase{3725, "'H' H \"m\" m", "H 1 m 2"}, FormatCase{3725, "\\H\\h H", "Hh 1"},
        FormatCase{3725, "'it''s' s", "its 5"}, FormatCase{3725, "%H", "1"}, FormatCase{3725, "剩余 mm:ss", "剩余 02:05"},
        // One-letter standard patterns.
        FormatCase{1709210096, "T", "12:34:56"}, FormatCase{1709210096, "t", "12:34"},
        FormatCase{1709210096, "d", "02/29/2024"}, FormatCase{1709210096, "s", "2024-02-29T12:34:56"},
        FormatCase{1709210096, "u", "2024-02-29 12:34:56Z"},
        FormatCase{1709210096, "R", "Thu, 29 Feb 2024 12:34:56 GMT"},
        FormatCase{1709210096, "o", "2024-02-29T12:34:56.0000000Z"}));

// Two outcomes are told apart here. A bad pattern still formats the timestamp, with the default
// pattern, whereas a timestamp one second outside years 1 to 9999 gives an empty string even when
// the pattern is good. Both log an error.
TEST(FormatTimeErrors, MalformedPatternsLogAndFallBackToTheDefault) {
    TestWorld tw;
    struct Case {
        int64_t ts;
        const char* format;
        const char* expected;
    } cases[] = {
        {3725, "HH:mm:ss.ffffffff", "1970-01-01 01:02:05"},
        {3725, "'unterminated", "1970-01-01 01:02:05"},
        {3725, "mm\\", "1970-01-01 01:02:05"},
        {3725, "q", "1970-01-01 01:02:05"},
        {3725, "%%", "1970-01-01 01:02:05"},
        {253402300800LL, "HH:mm:ss", ""},
        {-62135596801LL, nullptr, ""},
    };
    for (const Case& c : cases) {
        ExpectErrors guard;
        // Without clearing, the message of an earlier row would satisfy the log check of this one.
        testing_support::ClearCapturedLogs();
        std::string got = c.format ? TimeUtil::FormatTime(c.ts, c.format) : TimeUtil::FormatTime(c.ts);
        EXPECT_EQ(got, c.expected) << (c.format ? c.format : "(default)");
        EXPECT_TRUE(LogContains("FormatTime", engine::LogLevel::Error)) << (c.format ? c.format : "(default)");
    }
}

TEST(FormatTimeTo, ReusesTheCallersBuffer) {
    // The buffer starts longer than the first result and is then reused for a longer one, so
    // leftovers or appending would show either way.
    std::string out = "stale text";
    TimeUtil::FormatTimeTo(out, 125, "mm:ss");
    EXPECT_EQ(out, "02:05");
    TimeUtil::FormatTimeTo(out, 3725, "HH:mm:ss");
    EXPECT_EQ(out, "01:02:05");
}

TEST(TimeUtilClock, TimestampReadsTheWallClockInWholeSeconds) {
    // The world takes its wall clock in milliseconds. 999 ms into the second must still read as
    // 1767225600: the fraction is cut, not rounded.
    TestWorld tw(1.0 / 60, 1767225600999LL);
    EXPECT_EQ(TimeUtil::Timestamp(), 1767225600);
    tw.wallClock->Set(1767225601000LL);
    EXPECT_EQ(TimeUtil::Timestamp(), 1767225601);
}

// The expected value is the UTC second at which the current local day began: add the offset, cut
// to a whole day, subtract the offset. In the last row, 0 - 3600 falls in the day starting at
// -86400, giving -86400 + 3600. Cutting toward zero instead of downward would give 3600, a moment
// still to come.
TEST(TimeUtilClock, TodayStampIsLocalMidnight) {
    struct Case {
        int64_t nowMillis;
        int tz;
        int64_t expected;
    } cases[] = {
        {1767225600000LL, 0, 1767225600},                  // exactly midnight UTC
        {1767225600000LL + 86399000, 0, 1767225600},       // last second of the day
        {1767225600000LL, 8 * 3600, 1767225600 - 8 * 3600},           // 08:00 local, same date
        {1767225600000LL, -5 * 3600, 1767225600 - 86400 + 5 * 3600},  // 19:00 the day before
        {1767225600000LL - 3600000, 8 * 3600, 1767225600 - 8 * 3600}, // 07:00 local
        {0, -3600, -86400 + 3600},                                    // before the epoch locally
    };
    for (const Case& c : cases) {
        TestWorld tw(1.0 / 60, c.nowMillis);
        tw.wallClock->SetTimezoneOffset(c.tz);
        EXPECT_EQ(TimeUtil::TodayStamp(), c.expected) << c.nowMillis << " tz " << c.tz;
    }
}

}  // namespace
