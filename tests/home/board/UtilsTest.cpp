// Prices, purchase counters, diamond prices, coin text, chances and the video wrappers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/localization/LocalizedUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "tests/home/board/BoardTestSupport.h"
#include "tests/support/LogCapture.h"
#include "ui/widgets/CommonTip.h"

using engine::Decimal;
using Vorlash::Utils;

namespace {

// Checks the static functions of Utils against expected values, mostly tables of rows run in one
// loop. Utils keeps state between calls: a price cache, encrypted preferences behind it, and the
// hooks in Utils::Links(). The tests swap those hooks for lambdas to set discounts or to play the
// part of the ad provider. Row order matters in the price tests, because each purchase grows the
// price that the previous one left.
class UtilsTest : public board_test::BoardTest {};

// Parsing from text keeps expected values such as 98.8 exact, with no binary rounding from a float
// literal.
Decimal D(const char* text) { return Decimal::Parse(text); }

TEST_F(UtilsTest, PriceGrowsByTheBuyRateTruncatedAndOnlyShopPurchasesCount) {
    // Table price 100 for level 1; index 0 always grows by 1.04.
    struct Row {
        bool byShop;
        const char* priceAfter;
        int buyNumAfter;
    };
    // Each step grows the already truncated price: 104 x 1.04 = 108.16 gives 108, then 112.32
    // gives 112, then 116.48 gives 116. The price rises on every row, the counter only where
    // byShop is true.
    const std::vector<Row> rows = {{false, "104", 0}, {true, "108", 1}, {true, "112", 2}, {false, "116", 2}};
    EXPECT_EQ(Utils::GetPrice(0), D("100"));
    for (const Row& r : rows) {
        Utils::SetPrice(0, r.byShop);
        EXPECT_EQ(Utils::GetPrice(0), D(r.priceAfter));
        EXPECT_EQ(Utils::GetBuyNum(0), r.buyNumAfter);
    }
    // Stored at once: a new run (empty cache) reads the grown base and the counter back.
    Utils::ClearCache();
    EXPECT_EQ(Utils::GetPrice(0), D("116"));
    EXPECT_EQ(Utils::GetBuyNum(0), 2);
    EXPECT_EQ(QuibPlugin::PlayerPrefsAES::GetString("plane_price_0", ""), "116");
}

TEST_F(UtilsTest, OtherPlanesGrowByTheConfiguredRateAndTheDiscountIsNeverStored) {
    GameData::Config().BuyRate = 1.5f;
    EXPECT_EQ(Utils::GetPrice(1), D("195"));
    Utils::SetPrice(1, false);
    EXPECT_EQ(Utils::GetPrice(1), D("292")) << "195 x 1.5 = 292.5, truncated";

    // The hook returns the fraction taken off, not a multiplier: 100 x (1 - 0.25) = 75. Index 0
    // still grows to 104 below although BuyRate is 1.5, so its rate does not come from the config.
    Utils::Links().coinRate = [] { return 0.25f; };
    EXPECT_EQ(Utils::GetPrice(0), D("75"));
    Utils::SetPrice(0, true);
    EXPECT_EQ(Utils::GetBasePrice(0), D("104")) << "the stored base grows from the undiscounted price";
    EXPECT_EQ(Utils::GetPrice(0), D("78"));
    Utils::Links().coinRate = [] { return 0.05f; };
    EXPECT_EQ(Utils::GetPrice(0), D("98.8")) << "the discounted price is not truncated";
}

TEST_F(UtilsTest, ACorruptStoredPriceFallsBackToTheTable) {
    // Text that is no number stands in for a damaged entry. The read must survive it, return the
    // table price and name the key in the log.
    QuibPlugin::PlayerPrefsAES::SetString("plane_price_2", "lots");
    testing_support::ExpectErrors guard;
    EXPECT_EQ(Utils::GetBasePrice(2), D("380"));
    EXPECT_TRUE(testing_support::LogContains("plane_price_2"));
}

TEST_F(UtilsTest, DiamondPriceInSinglePrecision) {
    struct Row {
        int index;
        float discount;
        int price;
    };
    const std::vector<Row> rows = {
        {0, 0.0f, 20}, {5, 0.0f, 20}, {6, 0.0f, 24}, {7, 0.0f, 28}, {8, 0.0f, 34},
        // 20 x (1 - 0.1f) is exactly 18 in single precision; in double it would truncate to 17.
        {0, 0.1f, 18}, {10, 0.25f, 37}};
    for (const Row& r : rows) {
        // The discount is copied into the lambda, so the installed hook holds no reference to the
        // row.
        Utils::Links().diamondRate = [d = r.discount] { return d; };
        EXPECT_EQ(Utils::GetPriceRuby(r.index), r.price) << "index " << r.index << " discount " << r.discount;
    }
}

TEST_F(UtilsTest, CoinSuffixLadder) {
    struct Row {
        const char* coin;
        const char* text;
    };
    // The suffix is chosen before rounding, so 999999 stays in K and reads 1000.00K. Below 1000
    // the value is rounded to a whole number, whatever decimals are asked for. Steps are a factor
    // of 1000 up to ad, but ae already starts at 100 ad.
    const std::vector<Row> rows = {
        {"0", "0"},
        {"999", "999"},
        {"98.8", "99"},
        {"1000", "1.00K"},
        {"1234", "1.23K"},
        {"1005", "1.01K"},  // half away from zero
        {"999999", "1000.00K"},
        {"2500000", "2.50M"},
        {"1000000000", "1.00B"},
        {"1000000000000", "1.00T"},
        {"1000000000000000", "1.00aa"},
        {"1000000000000000000", "1.00ab"},
        {"1000000000000000000000", "1.00ac"},
        {"1000000000000000000000000", "1.00ad"},
        {"50000000000000000000000000", "50.00ad"},
        {"100000000000000000000000000", "1.00ae"},
        {"12345678900000000000000000000", "123.46ae"},
    };
    for (const Row& r : rows) EXPECT_EQ(Utils::FormatCoin(D(r.coin), 2), r.text) << r.coin;
    // The last argument places the extra text: false puts it in front, true behind.
    EXPECT_EQ(Utils::FormatCoin(D("1500"), 1, std::string("+"), false), "+1.5K");
    EXPECT_EQ(Utils::FormatCoin(D("15"), 2, std::string("/s"), true), "15/s");
}

TEST_F(UtilsTest, ChanceSpeedAndPositionTests) {
    for (int i = 0; i < 500; ++i) {
        EXPECT_FALSE(Utils::GetRandom(0));
        EXPECT_TRUE(Utils::GetRandom(100));
    }
    // At 20 percent, 2000 draws give 400 hits on average with a deviation of about 18, so the
    // bounds lie over five deviations away and a chance failure is very unlikely.
    int hits = 0;
    for (int i = 0; i < 2000; ++i) hits += Utils::GetRandom(20) ? 1 : 0;
    EXPECT_GT(hits, 300);
    EXPECT_LT(hits, 500);
    EXPECT_FLOAT_EQ(Utils::GetSpeed(0), 7.75f);
    EXPECT_FLOAT_EQ(Utils::GetSpeed(10), 6.5f);
    // The z distance of 5 is ignored; x and y each have their own limit, and both must be met.
    EXPECT_TRUE(Utils::ComparePosition({0, 0, 0}, {0.79f, -0.79f, 5}, 0.8f, 0.8f));
    EXPECT_FALSE(Utils::ComparePosition({0, 0, 0}, {0.5f, 0, 0}, 0.5f, 0.8f)) << "strict";
    EXPECT_FALSE(Utils::ComparePosition({0, 0, 0}, {0, -0.5f, 0}, 0.8f, 0.5f));
}

TEST_F(UtilsTest, TutorialGate) {
    data->CombatHelp = false;
    EXPECT_FALSE(Utils::IsGuideDone());
    // CombatHelp is still false here, so CombatHelp3 alone is enough.
    data->CombatHelp3 = true;
    EXPECT_TRUE(Utils::IsGuideDone());
}

// The rewarded video: not ready, closed early, watched.
TEST_F(UtilsTest, RewardedVideoOutcomes) {
    bool ready = false;
    std::function<void()> started;
    Utils::AdFinish finish;
    int adStarts = 0, adFinishes = 0, paid = 0, startCbs = 0;
    std::vector<std::pair<int, int>> counted;
    std::vector<int> achievements;
    Utils::Hooks& h = Utils::Links();
    h.isVideoReady = [&](std::string_view) { return ready; };
    // Keeps both callbacks instead of running them, so the test decides when the ad starts and how
    // it ends.
    h.showVideo = [&](std::string_view, std::function<void()> s, Utils::AdFinish f) {
        started = std::move(s);
        finish = std::move(f);
    };
    h.adStart = [&] { ++adStarts; };
    h.adFinish = [&] { ++adFinishes; };
    h.addTask = [&](int type, int n) { counted.push_back({type, n}); };
    h.addAchievement = [&](int id, int, int) { achievements.push_back(id); };
    // The screen module's toast, as it installs it in the game.
    h.toast = [](std::string_view text) { CommonTip::Show(text); };

    Utils::ShowVideo([&] { ++paid; }, [&] { ++startCbs; });
    EXPECT_EQ(ToastText(), LocalizedUtil::t("WatchAd_NoVideo"));
    EXPECT_FALSE(finish);

    ready = true;
    // An answer without a Status field counts as not watched.
    const std::vector<std::pair<const char*, bool>> answers = {{"{\"Status\":false}", false}, {"{}", false},
                                                                {"{\"Status\":true}", true}};
    int expectedPaid = 0;
    for (const auto& [json, watched] : answers) {
        // Cleared on each pass, so the check after started() cannot succeed on a flag left by the
        // previous ad.
        data->AdPause = false;
        Utils::ShowVideo(
            [&] {
                ++paid;
                data->AddCoin(10);
            },
            [&] { ++startCbs; });
        ASSERT_TRUE(started && finish);
        started();
        EXPECT_TRUE(data->AdPause) << "the return from the ad offers no offline earnings";
        // Empties the toast, otherwise the "not complete" text of an earlier pass would still be
        // there when the watched pass expects none.
        CommonTip::Ins()->Content->SetText("");
        finish(QuibPlugin::Data::Json::JObject::OptParse(json));
        if (watched) ++expectedPaid;
        EXPECT_EQ(paid, expectedPaid) << json;
        // A watched reward is on disk at once.
        if (watched) {
            EXPECT_FALSE(engine::PlayerPrefs::Store().dirty());
        }
        EXPECT_EQ(ToastText(), watched ? "" : LocalizedUtil::t("Watch_Ad_Not_Complete")) << json;
    }
    // The call with no video ready adds to none of these counters. Videos closed early count as
    // started and finished, but only the watched one reaches the task and the achievement.
    EXPECT_EQ(adStarts, 3);
    EXPECT_EQ(adFinishes, 3);
    EXPECT_EQ(startCbs, 3);
    EXPECT_EQ(counted, (std::vector<std::pair<int, int>>{{1002, 1}}));
    EXPECT_EQ(achievements, std::vector<int>{1002});
}

TEST_F(UtilsTest, InterstitialWithPredicateAndLog) {
    int shown = 0, finished = 0;
    // Plays the whole ad inside the call and finishes with a null result, which the wrapper has to
    // accept.
    Utils::Links().showInter = [&](std::string_view, std::function<void()> s, Utils::AdFinish f) {
        ++shown;
        s();
        f(nullptr);
    };
    // A false predicate skips the ad and the finish callback too, as the total of 2 below
    // confirms.
    Utils::ShowInter([] { return false; }, [&] { ++finished; });
    EXPECT_EQ(shown, 0);
    Utils::ShowInter([] { return true; }, [&] { ++finished; });
    Utils::ShowInter("Pause", {}, [&] { ++finished; });
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(finished, 2) << "the finish runs whatever the result";
    EXPECT_TRUE(testing_support::LogContains("=>[Pause]ShowInter"));
}

}  // namespace
