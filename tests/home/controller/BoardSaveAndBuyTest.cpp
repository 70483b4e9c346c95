// The home screen's board is saved once per pause, and a plane bought for coins takes the board's
// one purchase path from the HUD's buy button and from the shop's rows alike.
#include <gtest/gtest.h>

#include <string>

#include "data/economy/Utils.h"
#include "data/record/GameData.h"
#include "foundation/localization/LocalizedUtil.h"
#include "tests/home/controller/HomeSceneTest.h"
#include "tests/support/LogCapture.h"

namespace {

class BoardSaveAndBuyTest : public home_scene_test::HomeSceneTest {
protected:
    static int Planes() {
        int n = 0;
        for (int id = 0; id < 15; ++id) n += LevelAt(id) != 0;
        return n;
    }
    void SetUp() override {
        Boot();
        ASSERT_TRUE(HomeController::Ins() && Board() && GameData::Ins());
        GameData::Ins()->BuyHelp2 = true;  // the buy tutorial is over
        GameData::Ins()->CombatHelp = true;
    }
};

TEST_F(BoardSaveAndBuyTest, APauseSavesTheBoardOnce) {
    for (int pause = 1; pause <= 2; ++pause) {
        testing_support::ClearCapturedLogs();
        tw->world->SendApplicationPause(true);
        EXPECT_EQ(testing_support::CountLogs("board saved"), 1) << "pause " << pause;
        tw->world->SendApplicationPause(false);
        Frames(2);
    }
}

TEST_F(BoardSaveAndBuyTest, HudAndShopRowBuyTheSameWay) {
    GameData* data = GameData::Ins();
    HomeController* home = HomeController::Ins();
    struct Buy {
        const char* who;
        bool fromShop;
    };
    for (const Buy& b : {Buy{"HUD", false}, Buy{"shop row", true}, Buy{"HUD", false}}) {
        SCOPED_TRACE(b.who);
        const engine::Decimal before = data->GetTotalCoin();
        const engine::Decimal price = Vorlash::Utils::GetPrice(0);
        const int buys = Vorlash::Utils::GetBuyNum(0);
        const int planes = Planes();
        if (b.fromShop) home->CheckAndSpawnNewPlane(0, false, false, false);
        else home->OnBuyClick();
        Frames(2);
        EXPECT_EQ(data->GetTotalCoin(), before - price);
        EXPECT_GT(Vorlash::Utils::GetPrice(0), price) << "the price grows with every purchase";
        EXPECT_EQ(Vorlash::Utils::GetBuyNum(0), buys) << "a coin purchase is not a shop purchase";
        EXPECT_EQ(Planes(), planes + 1);
    }
    // Too few coins: the same refusal from both, nothing spent or placed.
    data->DecreaseCoin(data->GetTotalCoin());
    const std::string board = Levels();
    for (bool fromShop : {false, true}) {
        if (fromShop) home->CheckAndSpawnNewPlane(0, false, false, false);
        else home->OnBuyClick();
        EXPECT_EQ(ToastText(), LocalizedUtil::t("CoinNotEnough")) << fromShop;
        EXPECT_EQ(Levels(), board) << fromShop;
        EXPECT_EQ(data->GetTotalCoin(), engine::Decimal(0)) << fromShop;
    }
}

}  // namespace
