// The seven-day sign-in chain against the local date: the status of a last sign-in (never, today,
// yesterday, a missed day), a week of consecutive days and the eighth, a sign-in at 23:59 followed
// by one at 00:01, the configuration's rewards, and the stored state across restarts.
#include <gtest/gtest.h>

#include "data/sign_in/DailySign.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "tests/data/MetaStateSupport.h"

namespace {

using QuibPlugin::PlayerPrefsAES;
using meta_state_test::kDay;
using meta_state_test::kDay0;

class DailySignTest : public meta_state_test::MetaStateTest {
protected:
    DailySignTest() { Start(); }
    void Start() { sign = Make<DailySign>("DailySign"); }
    // A sign-in at `t` (what the dialog does), then the game started again at `next`.
    void SignAt(int64_t t, int64_t next) {
        At(t);
        sign->CheckSign();
        if (sign->DailyStatus() == DailySign::kMissed) sign->SetDayNum(0);
        sign->SetLastSignTime(t);
        Restart(next);
        Start();
    }
    DailySign* sign = nullptr;
};

TEST_F(DailySignTest, StatusOfTheLastSignIn) {
    struct Case {
        const char* what;
        int64_t last;  // 0: never
        int status;
        bool canSign;
    };
    const int64_t now = kDay0 + 10 * kDay + 12 * 3600;
    const int64_t midnight = kDay0 + 10 * kDay;
    const Case cases[] = {
        {"never", 0, DailySign::kContinue, true},
        {"today, just after midnight", midnight, DailySign::kSigned, false},
        {"yesterday 00:00", midnight - kDay, DailySign::kContinue, true},
        {"yesterday 23:59", midnight - 60, DailySign::kContinue, true},
        {"the day before yesterday 23:59", midnight - kDay - 60, DailySign::kMissed, true},
        {"a week ago", midnight - 7 * kDay, DailySign::kMissed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefsAES::SetLong("LastSignTime", c.last);
        PlayerPrefsAES::SetInt("SignDayNum", c.last ? 3 : 0);
        At(now);
        sign->Load();
        EXPECT_EQ(sign->DailyStatus(), c.status);
        EXPECT_EQ(sign->CanSignToday(), c.canSign);
        EXPECT_EQ(DailySign::CanSign(), c.canSign);
    }
}

TEST_F(DailySignTest, AWeekOfDaysThenTheChainStartsAgain) {
    for (int d = 1; d <= 7; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(sign->DayNum(), d - 1);
        SignAt(kDay0 + (d - 1) * kDay + 9 * 3600, kDay0 + d * kDay + 8 * 3600);
    }
    // The eighth day: the complete week starts again, nothing ticked.
    EXPECT_EQ(sign->DayNum(), 0);
    EXPECT_TRUE(sign->CanSignToday());
    EXPECT_EQ(sign->DailyStatus(), DailySign::kContinue);
    // Signing the eighth day is day 1 of the new week.
    SignAt(kDay0 + 7 * kDay + 9 * 3600, kDay0 + 7 * kDay + 20 * 3600);
    EXPECT_EQ(sign->DayNum(), 1);
}

TEST_F(DailySignTest, LateAndEarlySignInsAreConsecutiveAndAMissedDayRestarts) {
    SignAt(kDay0 + 9 * 3600, kDay0 + kDay - 120);
    SignAt(kDay0 + 2 * kDay - 60, kDay0 + 2 * kDay + 60);  // 23:59
    EXPECT_EQ(sign->DayNum(), 2);
    EXPECT_EQ(sign->DailyStatus(), DailySign::kContinue);  // 00:01 the next day
    SignAt(kDay0 + 2 * kDay + 60, kDay0 + 4 * kDay + 60);
    EXPECT_EQ(sign->DayNum(), 3);
    // A whole day skipped: the chain restarts at day 1.
    EXPECT_EQ(sign->DailyStatus(), DailySign::kMissed);
    SignAt(kDay0 + 4 * kDay + 120, kDay0 + 4 * kDay + 3600);
    EXPECT_EQ(sign->DayNum(), 1);
    EXPECT_EQ(sign->DailyStatus(), DailySign::kSigned);
}

TEST_F(DailySignTest, RewardsComeFromTheConfiguration) {
    const int expected[] = {0, 10, 15, 20, 25, 30, 40, 60, 0};
    for (int d = 0; d <= 8; ++d) EXPECT_EQ(sign->GetReward(d), expected[d]) << d;
}

}  // namespace
