// Plane shop rows: how each level is sold, as a table, and what a row shows for it.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <tuple>
#include <vector>

#include "data/events/CurrencyController.h"
#include "home/board/BoardLinks.h"
#include "home/board/GiftBoxTypes.h"
#include "home/board/HomeController.h"
#include "home/shop/PlaneItem.h"
#include "ui/widgets/SimpleScroller.h"
#include "tests/home/board/BoardTestSupport.h"

namespace {

// Checks the rule that picks a selling mode from the unlock level, the purchases made and the ad
// index, then binds one real row to several levels and clicks it. The mode comes from the static
// PlaneItem::Visible, which reads stored purchases and a static ad index, so each table case has
// to reset that state first. Levels count from 1 in the tables, while the code under test takes
// indexes from 0, hence the level - 1 throughout.
class PlaneShopRowTest : public board_test::BoardTest {
protected:
    PlaneShopRowTest() { RegisterGiftBoxTypes(); }
};

// UpdateCell takes its data as std::any, so the PlaneInfo is wrapped here. The same row may be
// bound again and again, each time to another level.
void Bind(PlaneItem* row, const PlaneInfo& info) {
    SimpleViewHolder holder;
    row->UpdateCell(holder, std::any(info));
}

// adIndex counts from 0, unlike level: 8 means level 9, and -1 matches no level.
struct RowCase {
    int unlock;
    int level;
    int shopBuys;  // shop purchases of the level
    int adIndex;
    BuyPlaneType expected;
};

TEST_F(PlaneShopRowTest, BuyModePerLevel) {
    // With unlock level 10, levels up to 6 cost coins, 7 and 8 diamonds, and 9 and 10 are locked.
    // One purchase turns level 6 to an ad and a second turns it back to coins, while level 5 stays
    // on coins. The ad index opens even a locked level.
    const RowCase cases[] = {
        {10, 1, 0, -1, BuyPlaneType::Coin},    {10, 6, 0, -1, BuyPlaneType::Coin},
        {10, 7, 0, -1, BuyPlaneType::Diamond}, {10, 8, 0, -1, BuyPlaneType::Diamond},
        {10, 9, 0, -1, BuyPlaneType::Lock},    {10, 10, 0, -1, BuyPlaneType::Lock},
        {10, 6, 1, -1, BuyPlaneType::Ad},      {10, 6, 2, -1, BuyPlaneType::Coin},
        {10, 5, 1, -1, BuyPlaneType::Coin},    {10, 9, 0, 8, BuyPlaneType::Ad},
        {3, 1, 0, -1, BuyPlaneType::Coin},     {3, 2, 0, -1, BuyPlaneType::Lock},
        {3, 3, 0, -1, BuyPlaneType::Lock},     {1, 1, 0, -1, BuyPlaneType::Coin},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "U " << c.unlock << " level " << c.level << " buys " << c.shopBuys);
        // Purchases would otherwise carry over: the level 6 case with 2 buys would start from the
        // 1 made by the case before it.
        Vorlash::Utils::ClearCache();
        engine::PlayerPrefs::DeleteAll();
        for (int i = 0; i < c.shopBuys; ++i) Vorlash::Utils::SetPrice(c.level - 1, true);
        PlaneItem::AdPlaneIndex() = c.adIndex;
        EXPECT_EQ(PlaneItem::Visible(c.level - 1, c.unlock), c.expected);
    }
}

TEST_F(PlaneShopRowTest, RowShowsPriceAndLockForItsMode) {
    data->SetUnlockPlaneLevel(10);
    engine::GameObject* go = engine::CreateUIObject("Row");
    PlaneItem* row = go->AddComponent<PlaneItem>();
    engine::GameObject* priceGo = engine::CreateUIObject("Price", go->transform());
    row->price = priceGo->AddComponent<engine::Text>();
    row->locked = engine::CreateUIObject("Locked", go->transform());
    row->buyBtn = engine::CreateUIObject("Buy", go->transform());
    row->adBtn = engine::CreateUIObject("Ad", go->transform());
    struct Shown {
        int level;
        std::string price;
        bool locked, buy, ad;
    };
    // The diamond price is a plain number, the coin price a formatted one. A locked row still
    // shows its coin price and keeps its buy button active.
    const Shown cases[] = {
        {1, Vorlash::Utils::FormatCoin(Vorlash::Utils::GetPrice(0), 2), false, true, false},
        {7, std::to_string(Vorlash::Utils::GetPriceRuby(6)), false, true, false},
        {9, Vorlash::Utils::FormatCoin(Vorlash::Utils::GetPrice(8), 2), true, true, false},
    };
    // One row goes through all cases, so each binding must also undo what the previous one showed.
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.level);
        PlaneInfo info(c.level - 1, 0.5f);
        Bind(row, info);
        EXPECT_EQ(row->price->text(), c.price);
        EXPECT_EQ(row->locked->activeSelf(), c.locked);
        EXPECT_EQ(row->buyBtn->activeSelf(), c.buy);
        EXPECT_EQ(row->adBtn->activeSelf(), c.ad);
    }
    // The rows buy through the home screen controller: a locked row does nothing when clicked; a
    // diamond row pays its diamonds and drops a box of its plane.
    engine::GameObject::Create("HomeController")->AddComponent<HomeController>();
    std::vector<int> boxes;
    // A box stands on the place, as the gift-box feature puts one there: only then is it paid for.
    BoardLinks::Get().spawnBox = [&](ParkingPlace* place, int index, bool, float) {
        boxes.push_back(index);
        if (place) engine::GameObject::Create("Box", place->transform())->SetTag(ParkingPlace::kBoxTag);
    };
    const int price = Vorlash::Utils::GetPriceRuby(6);
    // Enough diamonds are set before the locked row is clicked, so its refusal cannot come from a
    // lack of money. The 3 left at the end show that the price was taken exactly once.
    Game::CurrencyController::SetRuby(price + 3);
    // The row is still bound to level 9, the last case of the loop above.
    row->BuyPlaneClick();
    EXPECT_TRUE(boxes.empty());
    Bind(row, PlaneInfo(6, 0.5f));
    row->BuyPlaneClick();
    EXPECT_EQ(boxes, std::vector<int>{6});
    EXPECT_EQ(Game::CurrencyController::GetRuby(), 3);
}

}  // namespace
