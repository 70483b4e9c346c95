// Reward coin flights: the battle total paid once at the home start, and other rewards clearing it.
#include <gtest/gtest.h>

#include "battle/session/GameManager.h"
#include "home/board/GiftBoxTypes.h"
#include "home/coins/AddCoinFromPlay.h"
#include "battle/drops/FlightItem.h"
#include "tests/home/board/BoardTestSupport.h"

namespace {

// Runs an AddCoinFromPlay component on the test board and compares the player's balance, the
// static battle total and the mask before and after the flights. The component picks the battle
// total up by itself in its first frames, so a test decides which path it takes by setting the
// total before or after those frames. The curve test at the end stands alone and needs no scene.
class CoinFlightTest : public board_test::BoardTest {
protected:
    CoinFlightTest() { RegisterGiftBoxTypes(); }

    // The mask starts inactive, so finding it active later proves that the component switched it
    // on. One counter transform serves as both target and orignal.
    AddCoinFromPlay* MakeFlights() {
        mask = engine::GameObject::Create("Mask");
        mask->SetActive(false);
        engine::GameObject* counter = engine::GameObject::Create("CoinCounter");
        counter->transform()->SetPosition({-3, 8, 0});
        engine::GameObject* go = engine::GameObject::Create("AddCoinFromPlay");
        AddCoinFromPlay* f = go->AddComponent<AddCoinFromPlay>();
        f->Mask = mask;
        f->target = counter->transform();
        f->orignal = counter->transform();
        return f;
    }
    engine::GameObject* mask = nullptr;
};

TEST_F(CoinFlightTest, BattleTotalIsPaidOnceAndCleared) {
    const engine::Decimal before = data->GetTotalCoin();
    Game::GameManager::coinTotalGet() = 1234;
    AddCoinFromPlay* flights = MakeFlights();
    Frames(2);
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_EQ(data->GetTotalCoin(), before);  // nothing before the last burst has gone
    Seconds(1.0);
    EXPECT_EQ(data->GetTotalCoin(), before + engine::Decimal(1234));
    EXPECT_EQ(Game::GameManager::coinTotalGet(), engine::Decimal(0));
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_GE(flights->itemsSent(), 16);
    EXPECT_LE(flights->itemsSent(), 36);
    Seconds(3);  // every item ends its own flight; nothing is paid twice
    EXPECT_EQ(data->GetTotalCoin(), before + engine::Decimal(1234));
}

TEST_F(CoinFlightTest, NoBattleCoinsNoMaskAndARewardClearsAPendingTotal) {
    const engine::Decimal before = data->GetTotalCoin();
    AddCoinFromPlay* flights = MakeFlights();
    Frames(2);
    EXPECT_FALSE(mask->activeSelf());
    // Set after the first two frames, when the component has already found no total to pay, so the
    // 50 is still there as the reward starts.
    Game::GameManager::coinTotalGet() = 50;  // a total still pending when a video reward flies
    flights->AddCoinByTween(300, {0, 0, 0});
    flights->AddCoinByTween(0, {0, 0, 0});  // nothing to fly
    Seconds(1.5);
    // The pending 50 is dropped, not added: a balance higher by 350 would fail here.
    EXPECT_EQ(data->GetTotalCoin(), before + engine::Decimal(300));
    EXPECT_EQ(Game::GameManager::coinTotalGet(), engine::Decimal(0));
}

TEST(FlightCurve, PassesItsKeysAndStaysBetweenEnds) {
    ThreeKeyCurve c{{0, 0.2f, 0.4f}, {1, 3, -2}};
    EXPECT_FLOAT_EQ(c.Evaluate(0), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(0.2f), 3);
    EXPECT_FLOAT_EQ(c.Evaluate(0.4f), -2);
    // Time 1 lies past the last key at 0.4, so the curve holds its end value of -2.
    EXPECT_FLOAT_EQ(c.Evaluate(1), -2);
}

}  // namespace
