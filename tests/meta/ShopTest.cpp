// The plane and buff shop and the diamond shop: the buff offers as a table of levels, and both shops
// in the running home scene, opened from the HUD, paying and charging through their buttons, with
// purchases answered by the recording native plug-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/events/CurrencyController.h"
#include "data/record/GameData.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "home/board/GiftBoxController.h"
#include "home/board/PackButton.h"
#include "data/services/Services.h"
#include "meta/shop/AdButton.h"
#include "meta/shop/AirlineItem.h"
#include "ui/widgets/GraphicGrey.h"
#include "meta/shop/RubyShop.h"
#include "meta/shop/ShopBuffs.h"
#include "meta/shop/ShopDialog.h"
#include "tests/home/controller/HomeSceneTest.h"
#include "ui/framework/ModMenu.h"

namespace {

using Meta::AirlineInfo;
using Meta::AirlineType;
using Meta::BuffLevels;
using Meta::ShopDialog;

// Joins the unlock states into one digit per offer, in list order, so that a whole table compares
// against a single literal. Adding the state to '0' gives one character only while states stay
// below ten; here they run from 0 to 2.
std::string States(const std::vector<AirlineInfo>& infos) {
    std::string s;
    for (const AirlineInfo& i : infos) s += static_cast<char>('0' + i.UnlockType);
    return s;
}

// Unlock states of the twenty offers (level by level, four types each; 0 owned, 1 buyable, 2
// locked) and the buff tab's scroll target, for the stored buff levels.
TEST(ShopBuffOffers, UnlockStatesAndScrollTargetFollowTheLevels) {
    struct Case {
        BuffLevels levels;
        const char* states;
        int scroll;
    };
    // Each group of four digits is one level. Stored {2, 1, 1, 1} completes level 1, so level 2
    // opens and reads 0111, with the rest locked. In the last row the second type is still at 0,
    // so level 1 is incomplete and later levels read 2 even for the types stored at 5. The scroll
    // value is the index of the first offer in the row to show: level 2 starts at 4.
    const Case cases[] = {
        {{{0, 0, 0, 0}}, "11112222222222222222", 0},   // new player: level 1 open
        {{{1, 1, 1, 0}}, "00012222222222222222", 0},   // three of four: level 2 stays shut
        {{{1, 1, 1, 1}}, "00001111222222222222", 4},   // the fourth opens level 2
        {{{2, 1, 1, 1}}, "00000111222222222222", 4},
        {{{4, 4, 4, 4}}, "00000000000000001111", 16},  // nothing locked
        {{{5, 5, 5, 5}}, "00000000000000000000", 16},  // all owned: the last row
        {{{5, 0, 5, 5}}, "01002222222222222222", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.states);
        const std::vector<AirlineInfo> infos = ShopDialog::BuildAirlineInfos(c.levels);
        ASSERT_EQ(infos.size(), 20u);
        EXPECT_EQ(States(infos), c.states);
        EXPECT_EQ(ShopDialog::AirlineScrollIndex(infos), c.scroll);
        // The list runs level by level with the four types inside each: index 7 must be level 7 /
        // 4 + 1 = 2 and type 7 % 4 = 3. The cell lookups in the scene tests rest on this order.
        for (size_t i = 0; i < infos.size(); ++i) {
            EXPECT_EQ(infos[i].Level, static_cast<int>(i / 4) + 1);
            EXPECT_EQ(static_cast<int>(infos[i].Type), static_cast<int>(i % 4));
        }
    }
}

TEST(ShopBuffOffers, PricesAndShownPercentPerLevel) {
    // The tables are indexed by level - 1. The price depends on the level alone, while the shown
    // percent depends on the kind as well: level 3 costs 800 for each type, but shows 150 for the
    // first pair and 15 for the discounts.
    const int cost[] = {150, 400, 800, 1500, 3000};
    const int earnings[] = {110, 120, 150, 200, 300};
    const int discount[] = {5, 10, 15, 20, 25};
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        for (AirlineType t : {AirlineType::Online, AirlineType::Offline}) {
            AirlineInfo i(t, level, AirlineInfo::kBuyable);
            EXPECT_EQ(i.Cost, cost[level - 1]);
            EXPECT_EQ(i.IncreaseVal, earnings[level - 1]);
        }
        for (AirlineType t : {AirlineType::CoinDiscount, AirlineType::DiamondDiscount}) {
            AirlineInfo i(t, level, AirlineInfo::kBuyable);
            EXPECT_EQ(i.Cost, cost[level - 1]);
            EXPECT_EQ(i.IncreaseVal, discount[level - 1]);
        }
    }
}

// Works the shop through the scene's own controls; the lookup helpers answer null for what is not
// on screen.
class ShopSceneTest : public home_scene_test::HomeSceneTest {
protected:
    // A player past the tutorial (its first step lets only the buy button answer).
    ShopSceneTest() {
        Boot();
        GameData::Ins()->CombatHelp = true;
    }

    void TapHud(const char* path) {
        HomeController* home = HomeController::Ins();
        ASSERT_NE(home, nullptr);
        engine::Transform* t = home->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        Tap(t);
    }
    void OpenShop() {
        // The day's sign-in opens by itself half a second into a start of a player past the tutorial.
        Seconds(1.0);
        CloseDialogs();
        PackButton* pack = PackButton::Ins();
        ASSERT_NE(pack, nullptr);
        TapHud("Pack/PackBtn");
        // Waits for the last button's move time plus a 0.1 s margin; with n buttons the last index
        // is n - 1. Tap aims at the rectangle as it is at that moment, so the buttons have to be
        // at rest before Shop is pressed.
        Seconds(PackButton::MoveTime(static_cast<int>(pack->buttons.size()) - 1) + 0.1);
        TapHud("Pack/Buttons/Shop");
        Frames(2);
        ASSERT_NE(ShopDialog::Ins(), nullptr);
    }
    // A tap in the middle of a UI object's rectangle (its position is its pivot, maybe a corner).
    void Tap(engine::Transform* t) {
        // The cast gives null both for a null transform and for one without a rectangle, and the
        // ASSERT then ends the tap before the pointer moves.
        auto* r = dynamic_cast<engine::RectTransform*>(t);
        ASSERT_NE(r, nullptr);
        const engine::Vector2 c = r->WorldRect().center();
        PointerAt(c, true);
        PointerAt(c, false);
    }
    static engine::Transform* InShop(const char* path) {
        ShopDialog* shop = ShopDialog::Ins();
        return shop ? shop->transform()->Find(path) : nullptr;
    }
    // The buff cell showing offer `index`, when it is on screen.
    static Meta::AirlineItem* BuffCell(int index) {
        ShopDialog* shop = ShopDialog::Ins();
        if (!shop || !shop->airlineScroller) return nullptr;
        // Only visible rows have a holder, so an offer scrolled out of view gives null. The index
        // counts through the whole offer list: 4 is the first offer of level 2.
        engine::CellViewsHolder* h = shop->airlineScroller->GetItemViewsHolderIfVisible(index);
        return h ? h->root()->gameObject()->GetComponent<Meta::AirlineItem>() : nullptr;
    }
};

TEST_F(ShopSceneTest, OpensFromTheHudOnThePlaneListAndSuspendsTheFreeBoxes) {
    GameData::Ins()->SetShopRedPoint(true);
    OpenShop();
    ShopDialog* shop = ShopDialog::Ins();
    EXPECT_TRUE(GiftBoxController::pause());
    EXPECT_FALSE(GameData::Ins()->ShopRedPoint());
    EXPECT_TRUE(shop->planeScroller->gameObject()->activeSelf());
    EXPECT_FALSE(shop->airlineScroller->gameObject()->activeSelf());
    EXPECT_EQ(shop->planeScroller->GetItemsCount(), static_cast<int>(GameData::Ins()->PlaneInfos.size()));
    EXPECT_GT(shop->planeScroller->VisibleItemsCount(), 3);

    Tap(InShop("Panel/Tabs/BuffTab"));
    EXPECT_TRUE(shop->airlineScroller->gameObject()->activeSelf());
    EXPECT_EQ(shop->airlineScroller->GetItemsCount(), 20);

    Tap(InShop("Panel/Close"));
    Frames(2);
    EXPECT_EQ(ShopDialog::Ins(), nullptr);
    EXPECT_FALSE(GiftBoxController::pause());
    EXPECT_FALSE(HomeController::IsDialogShowed());
}

TEST_F(ShopSceneTest, BuyingABuffChargesOnceStoresTheLevelAndOpensTheNextLevelAfterAllFour) {
    OpenShop();
    Tap(InShop("Panel/Tabs/BuffTab"));
    Frames(2);
    Meta::AirlineItem* online = BuffCell(0);
    ASSERT_NE(online, nullptr);

    // Too few diamonds: the toast, nothing charged or bought.
    Game::CurrencyController::SetRuby(149);
    // 149 is one short of the level 1 price of 150, which pins the boundary.
    Tap(online->buyObj->transform());
    EXPECT_EQ(ToastText(), LocalizedUtil::t("NoEnoughDiamonds"));
    EXPECT_EQ(Game::CurrencyController::GetRuby(), 149);
    EXPECT_EQ(Meta::ShopBuffs::Read()[AirlineType::Online], 0);

    // Enough: charged once, however often the button is pressed.
    Game::CurrencyController::SetRuby(1000);
    Tap(online->buyObj->transform());
    // The tap has already hidden the buy button, so the handler is called directly to play a
    // second press. The balance must stay at 1000 - 150 = 850.
    online->OnBuyClick();
    EXPECT_EQ(Game::CurrencyController::GetRuby(), 850);
    EXPECT_EQ(Meta::ShopBuffs::Read()[AirlineType::Online], 1);
    // Reads the preference by its literal key, so renaming the key, which would lose players'
    // stored levels, fails here.
    EXPECT_EQ(QuibPlugin::PlayerPrefsAES::GetInt("unlocked_airline", 0), 1);
    EXPECT_TRUE(online->ownObj->activeSelf());
    EXPECT_FALSE(online->buyObj->activeSelf());
    EXPECT_EQ(States(ShopDialog::Ins()->airlineInfos()).substr(0, 8), "01112222");

    // Three more level 1 offers take the balance to 850 - 3 * 150 = 400. Completing all four turns
    // the second group of digits from locked to buyable.
    for (int i = 1; i < 4; ++i) Tap(BuffCell(i)->buyObj->transform());
    EXPECT_EQ(Game::CurrencyController::GetRuby(), 400);
    EXPECT_EQ(States(ShopDialog::Ins()->airlineInfos()).substr(0, 8), "00001111");
    Meta::AirlineItem* next = BuffCell(4);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->buyObj->activeSelf());
    EXPECT_EQ(next->price->text(), "400");
    EXPECT_EQ(next->increaseText->text(), "120%");

    // A restart reads the levels back.
    Restart();
    OpenShop();
    EXPECT_EQ(States(ShopDialog::Ins()->airlineInfos()).substr(0, 8), "00001111");
}

class RubyShopSceneTest : public ShopSceneTest {
protected:
    // Shows the diamond shop directly, without the HUD, then searches the world for it. Inactive
    // objects are skipped; the result is null if no active one is found, so callers assert on it.
    Meta::RubyShop* OpenRubyShop() {
        Meta::RubyShop::Show();
        Frames(2);
        Meta::RubyShop* shop = nullptr;
        tw->world->ForEachObject([&shop](engine::GameObject* go) {
            if (auto* s = go->GetComponent<Meta::RubyShop>(); s && go->activeInHierarchy()) shop = s;
        });
        return shop;
    }
    static Meta::RubyItem* Pack(Meta::RubyShop* shop, int index) {
        engine::CellViewsHolder* h = shop->scroller->GetItemViewsHolderIfVisible(index);
        return h ? h->root()->gameObject()->GetComponent<Meta::RubyItem>() : nullptr;
    }
    // The callback id of the last "order" request.
    int LastOrderId() const {
        const auto* call = plugin->Last("order");
        return call ? static_cast<int>(engine::ArgInt(call->args, 1)) : -1;
    }
};

TEST_F(RubyShopSceneTest, ListsThePacksInShopOrderWithTheirPrices) {
    Meta::RubyShop* shop = OpenRubyShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->scroller->GetItemsCount(), 6);
    Meta::RubyItem* first = Pack(shop, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->goodsCount->text(), "+60");
    EXPECT_EQ(first->prize->text(), "$ 0.99");
    EXPECT_NE(first->icon->sprite(), nullptr);
    EXPECT_EQ(Pack(shop, 1)->goodsCount->text(), "+330");
}

TEST_F(RubyShopSceneTest, APurchaseIsCreditedOnceWhenTheStoreAnswersAndARefusalPaysNothing) {
    Meta::RubyShop* shop = OpenRubyShop();
    ASSERT_NE(shop, nullptr);
    Game::CurrencyController::SetRuby(5);
    Meta::RubyItem* pack = Pack(shop, 1);
    ASSERT_NE(pack, nullptr);

    Tap(pack->transform());
    ASSERT_NE(plugin->Last("order"), nullptr);
    EXPECT_NE(plugin->Last("order")->text.find("\"ID\":102"), std::string::npos) << plugin->Last("order")->text;
    EXPECT_TRUE(GameData::Ins()->AdPause);
    EXPECT_EQ(Game::CurrencyController::GetRuby(), 5);  // nothing before the store answers
    // The id is kept because the second answer has to go to the same order; the next tap sends a
    // new one, whose id is read afresh.
    const int paid = LastOrderId();
    plugin->Answer(paid, R"({"Result":"ok"})");
    plugin->Answer(paid, R"({"Result":"ok"})");  // a repeated answer finds no callback
    EXPECT_EQ(Game::CurrencyController::GetRuby(), 335);
    EXPECT_EQ(ToastText(), LocalizedUtil::t("Purchase_Success"));

    Tap(pack->transform());
    // An answer that is not the ok result counts as a refusal: the balance stays, the failure is
    // toasted and AdPause, raised when the order went out, is lowered again.
    plugin->Answer(LastOrderId(), "declined");
    EXPECT_EQ(Game::CurrencyController::GetRuby(), 335);
    EXPECT_EQ(ToastText(), LocalizedUtil::t("Purchase_Fail"));
    EXPECT_FALSE(GameData::Ins()->AdPause);
}

TEST_F(RubyShopSceneTest, AStoreAnswerAfterTheShopClosedStillPays) {
    Meta::RubyShop* shop = OpenRubyShop();
    ASSERT_NE(shop, nullptr);
    Game::CurrencyController::SetRuby(0);
    Tap(Pack(shop, 0)->transform());
    // The id is taken before the shop closes, and the shop pointer is not used after CloseClick.
    // The credit has to come from the order's callback alone: 0 + 60.
    const int id = LastOrderId();
    shop->CloseClick();
    Frames(2);
    EXPECT_FALSE(HomeController::IsDialogShowed());
    plugin->Answer(id, R"({"Result":"ok"})");
    EXPECT_EQ(Game::CurrencyController::GetRuby(), 60);
}

TEST_F(RubyShopSceneTest, TheFreeDiamondVideosPayTwentyToFortyAndTheButtonGreysAfterTheFifth) {
    int videos = 0;
    Vorlash::Utils::Hooks& h = Vorlash::Utils::Links();
    h.isVideoReady = [](std::string_view) { return true; };
    // This video hook starts and finishes inside the call with a true Status, so AdBtnClick
    // returns with the reward already paid and the loop needs no frames in between.
    h.showVideo = [&videos](std::string_view, std::function<void()> start, Vorlash::Utils::AdFinish finish) {
        ++videos;
        if (start) start();
        finish(QuibPlugin::Data::Json::JObject::Parse(R"({"Status":true})"));
    };
    Meta::RubyShop* shop = OpenRubyShop();
    ASSERT_NE(shop, nullptr);
    Frames(1);
    engine::Transform* t = shop->transform()->Find("Panel/AdButton");
    ASSERT_NE(t, nullptr);
    Meta::AdButton* ad = t->gameObject()->GetComponent<Meta::AdButton>();
    ASSERT_NE(ad, nullptr);
    Game::CurrencyController::SetRuby(0);
    int total = 0;
    // The label names the next reward before the click. Each video pays 5 more than the one
    // before, and the sum is 20 + 25 + 30 + 35 + 40 = 150.
    for (int paid : {20, 25, 30, 35, 40}) {
        SCOPED_TRACE(paid);
        EXPECT_EQ(ad->rewardAmountText->text(), "+" + std::to_string(paid));
        ad->AdBtnClick();
        total += paid;
        EXPECT_EQ(Game::CurrencyController::GetRuby(), total);
        EXPECT_EQ(ToastText(), LocalizedUtil::t("GotDiamondsByFree", paid));
    }
    EXPECT_EQ(ad->amountText->text(), "(0/5)");
    EXPECT_FALSE(ad->adBtn->interactable());
    EXPECT_TRUE(GraphicGrey::IsGrey(ad->adBtn->gameObject()->GetComponent<engine::Image>()));
    // Calling the handler goes round the disabled button, so the count itself must refuse a sixth
    // video: videos stays at 5 and the balance at 150.
    ad->AdBtnClick();
    EXPECT_EQ(videos, 5);
    EXPECT_EQ(Game::CurrencyController::GetRuby(), 150);
    EXPECT_EQ(Services::Ad().AdCount, 0);
}

}  // namespace
