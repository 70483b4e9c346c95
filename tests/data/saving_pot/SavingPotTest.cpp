// The saving pot over the real rank table: filling to the cap (and only a first filling asks for
// the dialog), the take-out paying once or twice and taking the current rank's cap, the cap that
// follows the rank only at take-out, and the stored state across restarts, unreadable values too.
#include <gtest/gtest.h>

#include "data/rank/RankManager.h"
#include "data/saving_pot/SavingPot.h"
#include "data/tables/RankData.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "tests/data/MetaStateSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Decimal;
using QuibPlugin::PlayerPrefsAES;
using meta_state_test::kDay0;

class SavingPotTest : public meta_state_test::MetaStateTest {
protected:
    SavingPotTest() { Start(); }
    void Start() {
        rank = Make<RankManager>("RankManager");
        pot = Make<SavingPot>("SavingPot");
        Step();
        filled = 0;
        pot->filled.Subscribe([this] { ++filled; });
    }
    int64_t Bank(int level) const { return rank->GetRankData(level)->Bank; }
    RankManager* rank = nullptr;
    SavingPot* pot = nullptr;
    int filled = 0;
};

TEST_F(SavingPotTest, FillingStopsAtTheCapAndAsksForTheDialogOncePerFilling) {
    const int64_t cap = Bank(1);
    EXPECT_EQ(pot->upperLimit(), cap);
    EXPECT_EQ(pot->NowAmount, 0);
    pot->AddMoney(cap - 10);
    EXPECT_FALSE(pot->IsFull());
    EXPECT_EQ(filled, 0);
    pot->AddMoney(25);
    EXPECT_EQ(pot->NowAmount, cap);
    EXPECT_TRUE(pot->IsFull());
    EXPECT_EQ(pot->Ratio(), 1.0f);
    EXPECT_EQ(filled, 1);
    // Once the full pot has opened its dialog, further hits only keep it full.
    data->AlreadyShowSavingDialog = true;
    pot->AddMoney(1000);
    EXPECT_EQ(pot->NowAmount, cap);
    EXPECT_EQ(filled, 1);
    // While the dialog is open, a filling marks itself shown instead of asking.
    pot->TakeOut(false);
    pot->DialogIsShow = true;
    pot->AddMoney(cap * 3);
    EXPECT_EQ(filled, 1);
    EXPECT_TRUE(data->AlreadyShowSavingDialog);
    // Nothing or less than nothing is not a pay-in; a huge one does not overflow.
    pot->TakeOut(false);
    pot->AddMoney(0);
    pot->AddMoney(-50);
    EXPECT_EQ(pot->NowAmount, 0);
    pot->AddMoney(INT64_MAX);
    EXPECT_EQ(pot->NowAmount, pot->upperLimit());
}

TEST_F(SavingPotTest, TakeOutPaysOnceOrTwiceAndEmptiesThePot) {
    struct Case {
        bool isDouble;
        int64_t paid;
    };
    for (const Case& c : {Case{false, 1000}, Case{true, 2000}}) {
        SCOPED_TRACE(c.isDouble);
        pot->AddMoney(1000);
        data->AlreadyShowSavingDialog = true;
        const Decimal before = data->GetTotalCoin();
        EXPECT_EQ(pot->TakeOut(c.isDouble), c.paid);
        EXPECT_EQ(data->GetTotalCoin(), before + Decimal(c.paid));
        EXPECT_EQ(pot->NowAmount, 0);
        EXPECT_FALSE(data->AlreadyShowSavingDialog);
        // An empty pot pays nothing.
        EXPECT_EQ(pot->TakeOut(c.isDouble), 0);
        EXPECT_EQ(data->GetTotalCoin(), before + Decimal(c.paid));
    }
}

TEST_F(SavingPotTest, TheCapFollowsTheRankOnlyAtTakeOut) {
    while (!rank->IsComplete()) rank->AddProgress(1);
    rank->UpgradeLevel();
    ASSERT_EQ(rank->RankLevel, 2);
    ASSERT_NE(Bank(2), Bank(1));
    pot->AddMoney(Bank(2));
    EXPECT_EQ(pot->NowAmount, Bank(1));  // the old cap still holds
    pot->TakeOut(false);
    EXPECT_EQ(pot->upperLimit(), Bank(2));
    rank->LowerLevel();
    pot->AddMoney(Bank(2));
    EXPECT_EQ(pot->NowAmount, Bank(2));
    pot->TakeOut(true);
    EXPECT_EQ(pot->upperLimit(), Bank(1));
}

TEST_F(SavingPotTest, StateSurvivesARestartAndBadValuesAreMended) {
    pot->AddMoney(1234);
    Restart(kDay0 + 60);
    Start();
    EXPECT_EQ(pot->NowAmount, 1234);
    EXPECT_EQ(pot->upperLimit(), Bank(1));

    struct Case {
        const char* what;
        const char* limit;
        const char* amount;
        int64_t wantLimit, wantAmount;
    };
    const Case cases[] = {
        {"unreadable", "x", "y", Bank(1), 0},
        {"no cap", "0", "500", Bank(1), 500},
        {"negative amount", "50000", "-7", 50000, 0},
        {"amount above the cap", "50000", "90000", 50000, 50000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefsAES::SetString("UpperLimit", c.limit);
        PlayerPrefsAES::SetString("SavingPotNowAmount", c.amount);
        Reopen();
        Start();
        EXPECT_EQ(pot->upperLimit(), c.wantLimit);
        EXPECT_EQ(pot->NowAmount, c.wantAmount);
    }
}

}  // namespace
