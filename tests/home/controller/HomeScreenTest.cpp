// The home screen as the game runs it (HomeSceneTest.h): buying through the HUD, dragging and merging,
// restarts, the return reward, coin flights to the HUD, sounds and the higher box's dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/enemies/EnemyLinks.h"
#include "battle/home_combat/MainEnemySpawn.h"
#include "battle/player/CoinPool.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "home/audio/GamingSoundController.h"
#include "home/audio/Music.h"
#include "home/audio/Sound.h"
#include "battle/session/GameManager.h"
#include "home/board/GiftBox.h"
#include "home/coins/AddCoinFromPlay.h"
#include "battle/drops/FlightItem.h"
#include "home/board/GiftBoxController.h"
#include "home/board/GiftBoxDialog.h"
#include "home/board/PackButton.h"
#include "data/tables/GameConfigLoader.h"
#include "data/record/GameData.h"
#include "data/events/CurrencyController.h"
#include "data/events/EventManager.h"
#include "data/services/Services.h"
#include "data/sign_in/DailySign.h"
#include "data/tasks/DailyTask.h"
#include "foundation/core/TimeUtil.h"
#include "tests/home/controller/HomeSceneTest.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/ModMenu.h"
#include "ui/framework/HudSpace.h"

namespace {

class HomeScreenTest : public home_scene_test::HomeSceneTest {
protected:
    HomeScreenTest() { Boot(); }
    // A tap on a HUD object where it is drawn.
    void Tap(const char* path) {
        HomeController* home = HomeController::Ins();
        ASSERT_NE(home, nullptr);
        engine::Transform* t = home->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        TapUI(t);
    }
    // The coins and diamonds of reward flights now in the air.
    std::vector<FlightItem*> Flying() {
        std::vector<FlightItem*> out;
        tw->world->ForEachObject([&out](engine::GameObject* go) {
            if (auto* f = go->GetComponent<FlightItem>()) out.push_back(f);
        });
        return out;
    }
    // The stored board and record as the file on disk holds them, next to the store in memory.
    static void ExpectOnDisk(const char* what) {
        SCOPED_TRACE(what);
        engine::PrefStore disk(engine::PlayerPrefs::Store().path());
        ASSERT_TRUE(disk.Load());
        for (const char* key : {"saved_list_planes", "DataJson"}) {
            const std::string name = QuibPlugin::PlayerPrefsAES::StoredName(key);
            EXPECT_FALSE(disk.GetString(name).empty()) << key;
            EXPECT_EQ(disk.GetString(name), engine::PlayerPrefs::GetString(name)) << key;
        }
    }
    static int Planes() {
        int n = 0;
        for (int i = 0; i < 15; ++i) n += LevelAt(i) > 0;
        return n;
    }
    std::string PriceText() {
        HomeController* h = HomeController::Ins();
        return h && h->buyPrice ? h->buyPrice->text() : std::string();
    }
};

constexpr const char* kBuy = "Bottom/BuyButton";

TEST_F(HomeScreenTest, SceneStartsWithTheHudTheBoardAndThePrice) {
    HomeController* home = HomeController::Ins();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(Board()->places.size(), 15u);
    ASSERT_NE(GameData::Ins(), nullptr);
    EXPECT_EQ(PriceText(), Vorlash::Utils::FormatCoin(Vorlash::Utils::GetPrice(0), 2));
    EXPECT_FALSE(HomeController::IsDialogShowed());
    // The scene's own start-up object was replaced by the module's.
    EXPECT_NE(engine::GameObject::Find("GameMaster"), nullptr);
    // No banner over the home screen.
    int hidden = 0;
    for (const auto& c : plugin->calls()) hidden += c.name == "hideBannerAds";
    EXPECT_EQ(hidden, 1);
}

TEST_F(HomeScreenTest, TheHudNamesItsMusicAndThePriceRowFitsItsText) {
    HomeController* home = HomeController::Ins();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->music, Music::Type::MainMusic);
    ASSERT_NE(home->buyPrice.get(), nullptr);
    auto* value = static_cast<engine::RectTransform*>(home->buyPrice->transform());
    // The price is as wide as its text, before and after a purchase raises it, so the row stays centred.
    for (int bought = 0; bought < 2; ++bought) {
        SCOPED_TRACE(bought);
        if (bought) {
            const std::string before = PriceText();
            Tap(kBuy);
            Frames(2);
            ASSERT_NE(PriceText(), before);
        }
        EXPECT_GT(value->rect().width, 0.0f);
        EXPECT_NEAR(value->rect().width, home->buyPrice->preferredWidth(), 0.5f);
    }
}

// The sell bin and the battle button say what they are by a picture as well as by their label: the
// picture lies inside the button, above its label, clear of it.
TEST_F(HomeScreenTest, TheBinAndTheBattleButtonCarryTheirPicturesAboveTheirLabels) {
    HomeController* home = HomeController::Ins();
    ASSERT_NE(home, nullptr);
    const std::pair<const char*, const char*> cases[] = {{"Bottom/Bin", "Sprites/UI/Icon/Bin"},
                                                         {"Bottom/Explore", "Sprites/UI/Icon/Battle"}};
    for (const auto& [path, sprite] : cases) {
        SCOPED_TRACE(path);
        auto* button = dynamic_cast<engine::RectTransform*>(home->transform()->Find(path));
        ASSERT_NE(button, nullptr);
        engine::Transform* iconAt = button->Find("Icon");
        engine::Transform* labelAt = button->Find("Label");
        ASSERT_NE(iconAt, nullptr);
        ASSERT_NE(labelAt, nullptr);
        auto* icon = iconAt->gameObject()->GetComponent<engine::Image>();
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->sprite(), nullptr) << "the picture is drawn";
        EXPECT_EQ(icon->sprite()->path(), sprite);
        const engine::Rect b = button->WorldRect();
        const engine::Rect i = static_cast<engine::RectTransform*>(iconAt)->WorldRect();
        const engine::Rect l = static_cast<engine::RectTransform*>(labelAt)->WorldRect();
        EXPECT_TRUE(i.xMin() >= b.xMin() && i.xMax() <= b.xMax() && i.yMin() >= b.yMin() && i.yMax() <= b.yMax());
        EXPECT_GE(i.yMin() + 0.5f, l.yMax()) << "the label lies below the picture";
        EXPECT_GE(l.yMin() + 0.5f, b.yMin());
        auto* text = labelAt->gameObject()->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_LE(text->preferredWidth(), b.width) << "the label fits the button";
        EXPECT_LE(text->preferredHeight(), l.height + 0.5f) << "the label fits its band";
    }
}

TEST_F(HomeScreenTest, BuyMergeRestartKeepsBoardAndBalance) {
    GameData* data = GameData::Ins();
    data->CombatHelp = true;
    data->BuyHelp2 = true;  // the buy tutorial is over
    const engine::Decimal start = data->GetTotalCoin();
    engine::Decimal spent = 0;
    for (int i = 0; i < 4; ++i) {
        spent += Vorlash::Utils::GetPrice(0);
        Tap(kBuy);
    }
    EXPECT_EQ(Levels(), "1,1,1,1,0,0,0,0,0,0,0,0,0,0,0");
    Frames(10);
    EXPECT_EQ(data->GetTotalCoin(), start - spent);
    Drag(0, 1);
    Drag(2, 3);
    EXPECT_EQ(LevelAt(1), 2);
    EXPECT_EQ(LevelAt(3), 2);
    Drag(1, 3);
    EXPECT_EQ(Levels(), "0,0,0,3,0,0,0,0,0,0,0,0,0,0,0");
    const std::string board = Levels();
    const engine::Decimal balance = GameData::Ins()->GetTotalCoin();

    Restart();
    ASSERT_NE(HomeController::Ins(), nullptr);
    EXPECT_EQ(Levels(), board);
    EXPECT_EQ(GameData::Ins()->GetTotalCoin(), balance);
}

// A purchase is on disk at once, not at the next timed save: a crash right after it keeps it.
TEST_F(HomeScreenTest, ABoughtPlaneIsOnDiskAtOnce) {
    GameData::Ins()->BuyHelp2 = true;
    Seconds(3);  // whatever the start changed is written by now
    Tap(kBuy);
    ASSERT_EQ(LevelAt(0), 1);
    ExpectOnDisk("bought with coins");
}

// A box that cannot be made (the gift-box feature makes none) is not paid for, in diamonds or coins.
TEST_F(HomeScreenTest, ABoxThatCannotBeMadeCostsNothing) {
    GameData* data = GameData::Ins();
    data->BuyHelp2 = true;
    Game::CurrencyController::ChangeRuby(1000);
    BoardLinks::Get().spawnBox = [](ParkingPlace*, int, bool, float) {};
    const int32_t diamonds = Game::CurrencyController::GetRuby();
    const engine::Decimal coins = data->GetTotalCoin();
    const engine::Decimal price = Vorlash::Utils::GetPrice(0);
    testing_support::ExpectErrors guard;
    HomeController* home = HomeController::Ins();
    EXPECT_EQ(home->CheckAndSpawnNewPlane(0, false, /*useRuby=*/true, false), nullptr);
    EXPECT_EQ(home->CheckAndSpawnNewPlane(0, /*hasBox=*/true, false, false), nullptr);
    EXPECT_EQ(Game::CurrencyController::GetRuby(), diamonds);
    EXPECT_EQ(data->GetTotalCoin(), coins);
    EXPECT_EQ(Vorlash::Utils::GetPrice(0), price);
    EXPECT_TRUE(testing_support::LogContains("no box could be made", engine::LogLevel::Error));
}

TEST_F(HomeScreenTest, BuyingWithTooFewCoinsShowsTheToastAndChangesNothing) {
    GameData* data = GameData::Ins();
    data->BuyHelp2 = true;
    data->DecreaseCoin(data->GetTotalCoin());
    const std::string price = PriceText();
    Tap(kBuy);
    EXPECT_EQ(ToastText(), LocalizedUtil::t("CoinNotEnough"));
    EXPECT_EQ(Levels(), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(data->GetTotalCoin(), engine::Decimal(0));
    EXPECT_EQ(PriceText(), price);
}

// A new player's tutorial: the buy button is handed back only at the two buy steps and at the end,
// never at once after the second plane of a step.
TEST_F(HomeScreenTest, TheBuyTutorialHandsTheButtonBackAtItsSteps) {
    GameData* data = GameData::Ins();
    HomeController* home = HomeController::Ins();
    ASSERT_FALSE(data->IsGuideDone());
    Seconds(0.5);
    Tap(kBuy);
    Tap(kBuy);
    Seconds(1);
    EXPECT_FALSE(home->CanBuy) << "the merge step";
    Tap(kBuy);
    Seconds(0.5);
    EXPECT_EQ(Levels(), "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0");
    Drag(0, 1);  // the new-plane dialog closes: the first combat step
    Seconds(1);
    EXPECT_FALSE(home->CanBuy) << "the first combat step";
    Drag(1, 10);
    Seconds(1);
    EXPECT_TRUE(home->CanBuy) << "the second buy step";
    Tap(kBuy);
    Tap(kBuy);
    Seconds(1);
    EXPECT_TRUE(data->BuyHelp2);
    EXPECT_FALSE(home->CanBuy) << "the second combat step";
    Drag(0, 11);
    Seconds(1);
    EXPECT_FALSE(home->CanBuy) << "the second combat step, again";
    Drag(1, 12);
    Seconds(1);
    EXPECT_TRUE(data->IsGuideDone());
    EXPECT_TRUE(home->CanBuy) << "the tutorial's end";
    const int planes = Planes();
    Tap(kBuy);
    Seconds(0.5);
    EXPECT_EQ(Planes(), planes + 1);
}

// The controller moves the tutorial along only while no guide screen has taken the link: a guide
// installed later keeps its link when the controller goes, the controller's own goes with it.
TEST_F(HomeScreenTest, TheTutorialLinkIsClearedOnlyWhileItIsTheControllers) {
    // A tutorial under way places the guide screen, which takes the link from the start: begin from
    // a record whose tutorial is over, where the controller holds its own.
    GameData::Ins()->CombatHelp = true;
    Restart();
    for (bool guide : {false, true}) {
        SCOPED_TRACE(guide ? "a guide took the link" : "the controller's link");
        if (!HomeController::Ins()) Restart();
        BoardLinks& links = BoardLinks::Get();
        ASSERT_TRUE(links.guideUpdateAfter);
        int guided = 0;
        if (guide) links.guideUpdateAfter = [&guided](float) { ++guided; };
        engine::Destroy(HomeController::Ins()->gameObject());
        Frames(1);
        ASSERT_EQ(HomeController::Ins(), nullptr);
        EXPECT_EQ(static_cast<bool>(links.guideUpdateAfter), guide);
        if (guide) {
            links.guideUpdateAfter(0.3f);
            EXPECT_EQ(guided, 1);
            links.guideUpdateAfter = nullptr;
        }
    }
}

// The pack button's red point stands for the task, sign-in and spin points: it follows a finished task.
TEST_F(HomeScreenTest, APackedRedPointFollowsTheTaskPoint) {
    PackButton* pack = PackButton::Ins();
    HomeController* home = HomeController::Ins();
    ASSERT_NE(pack, nullptr);
    if (!DailyTask::Ins()) engine::GameObject::Create("DailyTask")->AddComponent<DailyTask>();
    ASSERT_NE(DailyTask::Ins(), nullptr);
    if (DailySign* sign = DailySign::Ins()) sign->SetLastSignTime(UI::TimeUtil::Timestamp());
    Services::LuckySpin().ShowRedPoint = false;
    DailyTask::Ins()->SetTaskCompleteNum(0);
    DailyTask::Ins()->SetAchievementComplete(false);
    PackButton::Recheck();
    ASSERT_FALSE(pack->redPoint->activeSelf());
    Seconds(0.5);  // the controller listens a moment after its start
    DailyTask::Ins()->SetTaskCompleteNum(1);  // raises the task event
    Frames(1);
    EXPECT_TRUE(home->taskRedPoint->activeSelf());
    EXPECT_TRUE(pack->redPoint->activeSelf());
}

TEST_F(HomeScreenTest, ReturnRewardIsPaidOncePerBattle) {
    GameData* data = GameData::Ins();
    HomeController* home = HomeController::Ins();
    const auto* row = GameConfigLoader::Ins()->RankData.Find(1);
    ASSERT_NE(row, nullptr);
    data->PlayGameTime = record_test::kNow - 100;
    const engine::Decimal before = data->GetTotalCoin();
    home->AddReward();
    const engine::Decimal paid = data->GetTotalCoin() - before;
    EXPECT_EQ(paid, engine::Decimal(100) * engine::Decimal(0.2) * row->OfflineEarning);
    home->AddReward();  // the HUD built again: nothing more
    EXPECT_EQ(data->GetTotalCoin() - before, paid);
}

// A kill on the home screen flies its coins to the coin counter and a wall hit to the pot button,
// both HUD objects: the coins end where the icon is drawn, seen through the camera.
TEST_F(HomeScreenTest, KillAndWallCoinsFlyToTheirHudIcons) {
    HomeController* home = HomeController::Ins();
    auto* spawner = Game::MainEnemySpawn::Ins();
    auto* coins = Game::CoinPool::Ins();
    ASSERT_TRUE(home && spawner && coins);
    ASSERT_TRUE(home->coin && home->savingPot);
    for (engine::Transform* icon : {home->coin.get(), home->savingPot.get()}) {
        const engine::Vector3 target = UI::HudToWorld(icon);
        // The icons sit on the top bar and the right column, inside the camera's view.
        EXPECT_LT(std::abs(target.x), 5.4f);
        EXPECT_LT(std::abs(target.y), 9.6f);
        spawner->CoinMove({0, 0, 0}, icon, icon == home->savingPot.get());
        const VelUtility::PoolObjList* list =
            coins->FindList(engine::Resources::Load<engine::Template>(Game::MainEnemySpawn::kCoinTemplate).get());
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->Spawned().size(), static_cast<size_t>(Game::MainEnemySpawn::kFlightCoins));
        std::vector<float> startDistance;
        for (const auto& c : list->Spawned()) startDistance.push_back((c->transform()->position() - target).magnitude());
        Frames(47);  // just short of 0.8 s: the InBack ease has run 90 % of the way
        for (size_t i = 0; i < list->Spawned().size(); ++i) {
            const auto& c = list->Spawned()[i];
            ASSERT_TRUE(c);
            EXPECT_GT(startDistance[i], 3.0f);
            EXPECT_LT((c->transform()->position() - target).magnitude(), 0.15f * startDistance[i]);
        }
        Frames(3);
        EXPECT_EQ(coins->spawnedCount(), 0u);
        EXPECT_EQ(spawner->flyingCoinFlights(), 0);
        Frames(10);  // the icon's pop ends on its own scale
        EXPECT_EQ(icon->localScale(), engine::Vector3(1, 1, 1));
    }
}

// Coins won in a battle are paid at the next home start with the show: the mask over the screen and
// the coins flying from the middle to the counter where it is drawn; paid once, and the mask lifts.
TEST_F(HomeScreenTest, BattleCoinsFlyToTheCounterAtTheNextHomeStart) {
    const engine::Decimal before = GameData::Ins()->GetTotalCoin();
    Game::GameManager::coinTotalGet() = engine::Decimal(500);
    // Back from a battle: the home scene loads again in the same run (a restart would be a new run,
    // and a new world, without the battle's coins).
    tw->world->LoadScene("Main");
    Frames(3);
    AddCoinFromPlay* pay = AddCoinFromPlay::Ins();
    ASSERT_NE(pay, nullptr);
    ASSERT_TRUE(pay->Mask && pay->target && pay->orignal);
    EXPECT_TRUE(pay->Mask->activeSelf());
    Seconds(0.3);
    const engine::Vector3 counter = UI::HudToWorld(pay->target.get());
    std::vector<FlightItem*> items = Flying();
    ASSERT_FALSE(items.empty());
    for (FlightItem* f : items) {
        EXPECT_NEAR(f->x().v[2], counter.x, 1e-3f);
        EXPECT_NEAR(f->y().v[2], counter.y, 1e-3f);
        EXPECT_LT(std::abs(f->x().v[0]), 5.4f) << "the coins start on the screen";
    }
    Seconds(2.0);
    EXPECT_EQ(GameData::Ins()->GetTotalCoin(), before + engine::Decimal(500));
    EXPECT_EQ(Game::GameManager::coinTotalGet(), engine::Decimal(0));
    EXPECT_FALSE(pay->Mask->activeSelf());
    EXPECT_TRUE(Flying().empty());
}

// The economy's sounds and the mini battle's come from the generated clips; the sound setting
// mutes the effects source, and it is read back after a restart.
TEST_F(HomeScreenTest, BuyingMergingAndKillingPlayTheirSounds) {
    GameData* data = GameData::Ins();
    data->BuyHelp2 = true;
    data->CombatHelp = true;  // past the tutorial: its first buy step would let only the buy button answer
    ASSERT_NE(Sound::Ins(), nullptr);
    ASSERT_NE(GamingSoundController::Ins(), nullptr);
    for (int i = 0; i < 4; ++i) Tap(kBuy);
    EXPECT_EQ(Played("Audio/Buy"), 4);
    Drag(0, 1);  // a new highest level: its dialog has the sound
    Drag(2, 3);
    EXPECT_EQ(Played("Audio/Merge"), 1);
    Game::EnemyLinks::Get().playExplosionClip(0.02f);
    ASSERT_EQ(Played("Audio/Explosion"), 1);
    EXPECT_NEAR(shots->back().volume, 0.02f, 1e-6f);

    Sound::Ins()->SetEnabled(false);
    Game::EnemyLinks::Get().playExplosionClip(0.02f);
    EXPECT_EQ(Played("Audio/Explosion"), 1) << "combat sounds of a disabled setting are not started";
    Restart();
    ASSERT_NE(Sound::Ins(), nullptr);
    EXPECT_FALSE(Sound::Ins()->IsEnabled());
    EXPECT_TRUE(Sound::Ins()->audioSource->mute);
}

// The higher box's dialog, opened by a tap on the box: each way out leaves the free boxes running and
// the box free; a reward is given once and only while the box stands.
class GiftBoxDialogTest : public HomeScreenTest {
protected:
    GiftBoxDialogTest() {
        GameData::Ins()->CombatHelp = true;
        HomeController::Ins()->SpawnABox(Board()->GetPlace(5), 2, true, 10);
        Seconds(0.5);
    }
    GiftBox* Box() {
        engine::GameObject* go = Board()->GetPlace(5)->GetBox();
        return go ? go->GetComponent<GiftBox>() : nullptr;
    }
    GiftBoxDialog* Open() {
        GiftBox* box = Box();
        EXPECT_NE(box, nullptr);
        if (!box) return nullptr;
        engine::Vector2 at = ScreenOf(box->transform()->position());
        PointerAt(at, true);
        PointerAt(at, false);
        Seconds(0.5);
        EXPECT_TRUE(HomeController::IsDialogShowed());
        EXPECT_TRUE(GiftBoxController::pause());
        EXPECT_TRUE(box->inDialog());
        engine::GameObject* go = engine::GameObject::Find("GiftBoxDialog");
        return go ? go->GetComponent<GiftBoxDialog>() : nullptr;
    }
    void Press(engine::GameObject* button) {
        ASSERT_NE(button, nullptr);
        engine::Vector3 p = button->transform()->position();
        PointerAt({p.x, p.y}, true);
        PointerAt({p.x, p.y}, false);
        Seconds(0.5);
    }
    // The last banner call to the native module: "showBannerAds", "hideBannerAds" or "".
    std::string LastBannerCall() {
        std::string last;
        for (const auto& c : plugin->calls())
            if (c.name == "showBannerAds" || c.name == "hideBannerAds") last = c.name;
        return last;
    }
};

TEST_F(GiftBoxDialogTest, DiamondsTurnTheBoxIntoPlanesOnce) {
    // The places before the box's are taken, so that its own place is the first free one.
    for (int i = 0; i < 5; ++i) Board()->SpawnAPlane(0, Board()->GetPlace(i), false);
    Game::CurrencyController::ChangeRuby(GiftBoxDialog::RubyCost + 5);
    const int64_t diamonds = Game::CurrencyController::GetRuby();
    GiftBoxDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(LastBannerCall(), "showBannerAds");
    engine::Ref<GiftBoxDialog> ref(dialog);
    Press(dialog->rubyButton.get());
    EXPECT_EQ(LastBannerCall(), "hideBannerAds");
    EXPECT_EQ(Game::CurrencyController::GetRuby(), diamonds - GiftBoxDialog::RubyCost);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(Planes(), 5 + 4);  // three other empty parking places and the box's own
    EXPECT_GT(LevelAt(5), 0);
    ExpectOnDisk("bought with diamonds");
    EXPECT_FALSE(HomeController::IsDialogShowed());
    EXPECT_FALSE(GiftBoxController::pause());
    // A late second reward (a video finishing after the dialog closed) gives nothing more.
    if (ref) ref->Complete();
    Seconds(0.5);
    EXPECT_EQ(Planes(), 5 + 4);
}

TEST_F(GiftBoxDialogTest, TheBackKeyClosesItAndFreesTheBoxAndTheFreeBoxes) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(LastBannerCall(), "showBannerAds");
    CloseDialogs();
    EXPECT_EQ(LastBannerCall(), "hideBannerAds");
    EXPECT_FALSE(GiftBoxController::pause());
    ASSERT_NE(Box(), nullptr);
    EXPECT_FALSE(Box()->inDialog());
    // The box may be opened again.
    ASSERT_NE(Open(), nullptr);
}

TEST_F(GiftBoxDialogTest, ABoxGoneWhileOpenGivesNothingAndTheDialogCloses) {
    GiftBoxDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Game::CurrencyController::ChangeRuby(GiftBoxDialog::RubyCost);
    const int64_t diamonds = Game::CurrencyController::GetRuby();
    engine::Destroy(Box()->gameObject());
    Frames(1);
    Press(dialog->rubyButton.get());
    EXPECT_EQ(Planes(), 0);
    EXPECT_EQ(Game::CurrencyController::GetRuby(), diamonds) << "charged for a box that is gone";
    EXPECT_FALSE(HomeController::IsDialogShowed());
    EXPECT_FALSE(GiftBoxController::pause());
}

struct BuyIndexCase {
    int unlocked;
    int index;
};
class BuyIndexTest : public ::testing::TestWithParam<BuyIndexCase> {};
TEST_P(BuyIndexTest, FollowsTheUnlockedLevel) {
    EXPECT_EQ(HomeController::BuyIndexFor(GetParam().unlocked), GetParam().index);
}
INSTANTIATE_TEST_SUITE_P(Table, BuyIndexTest,
                         ::testing::Values(BuyIndexCase{1, 0}, BuyIndexCase{5, 0}, BuyIndexCase{6, 1},
                                           BuyIndexCase{7, 1}, BuyIndexCase{8, 2}, BuyIndexCase{9, 2},
                                           BuyIndexCase{20, 13}));

TEST_F(HomeScreenTest, PackButtonUnfoldsToItsSlotsAndIgnoresClicksWhileMoving) {
    PackButton* pack = PackButton::Ins();
    ASSERT_NE(pack, nullptr);
    ASSERT_FALSE(pack->buttons.empty());
    pack->Click();
    EXPECT_TRUE(pack->isOpen());
    pack->Click();  // still moving: ignored
    EXPECT_TRUE(pack->isOpen());
    Seconds(PackButton::MoveTime(static_cast<int>(pack->buttons.size()) - 1) + 0.05);
    EXPECT_FALSE(pack->isRunning());
    for (size_t k = 0; k < pack->buttons.size(); ++k)
        EXPECT_NEAR(pack->buttons[k]->localPosition().y, PackButton::kTopY - pack->distance * (k + 1), 0.01f);
    EXPECT_TRUE(pack->arrow->activeSelf());
    pack->Click();
    EXPECT_FALSE(pack->isOpen());
    Seconds(1);
    for (const auto& b : pack->buttons) EXPECT_FALSE(b->gameObject()->activeSelf());
}

// The HUD's side buttons as a player meets them, with the pack column unfolded by a tap: every
// button and its label lie on the screen and clear of the others, a tap anywhere on a disc reaches
// that button, each shows a picture of its own, and each label fits on one line.
TEST_F(HomeScreenTest, HudSideButtonsAreVisibleReachableAndPictured) {
    GameData::Ins()->CombatHelp = true;  // a player past the tutorial, whose first step blocks the HUD
    PackButton* pack = PackButton::Ins();
    ASSERT_NE(pack, nullptr);
    Tap("Pack/PackBtn");
    Seconds(PackButton::MoveTime(static_cast<int>(pack->buttons.size()) - 1) + 0.1);
    ASSERT_TRUE(pack->isOpen());
    const std::vector<std::string> paths = {"Pack/PackBtn",        "Pack/Buttons/Shop", "Pack/Buttons/Sign",
                                            "Pack/Buttons/Task",   "Pack/Buttons/Lucky", "Pack/Buttons/Setting",
                                            "Right/SavingPot",     "Right/SpeedX2",     "Right/Feedback"};
    struct Placed {
        std::string path;
        engine::Rect disc, label;
    };
    std::vector<Placed> placed;
    std::vector<const engine::Sprite*> pictures;
    const engine::Rect screen(0, 0, 1080, 1920);
    auto inside = [&](const engine::Rect& r) {
        return r.xMin() >= screen.xMin() && r.yMin() >= screen.yMin() && r.xMax() <= screen.xMax() && r.yMax() <= screen.yMax();
    };
    HomeController* home = HomeController::Ins();
    ASSERT_NE(home, nullptr);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        engine::Transform* t = home->transform()->Find(path);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->gameObject()->activeInHierarchy());
        auto* disc = dynamic_cast<engine::RectTransform*>(t);
        auto* label = dynamic_cast<engine::RectTransform*>(t->Find("Label"));
        ASSERT_NE(disc, nullptr);
        ASSERT_NE(label, nullptr);
        placed.push_back({path, disc->WorldRect(), label->WorldRect()});
        EXPECT_TRUE(inside(placed.back().disc));
        EXPECT_TRUE(inside(placed.back().label));
        auto* text = label->gameObject()->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->lineCount(), 1) << "label \"" << text->text() << "\" is cut";
        engine::Transform* iconT = t->Find("Icon");
        auto* icon = iconT ? iconT->gameObject()->GetComponent<engine::Image>() : nullptr;
        EXPECT_TRUE(icon && icon->sprite()) << "no picture on the button";
        pictures.push_back(icon ? icon->sprite().get() : nullptr);
        // The centre and four points well inside the disc reach this button and no other.
        const engine::Rect d = placed.back().disc;
        const engine::Vector2 c = d.center();
        const float r = d.width * 0.35f;
        for (engine::Vector2 p : {c, c + engine::Vector2(r, 0), c - engine::Vector2(r, 0), c + engine::Vector2(0, r), c - engine::Vector2(0, r)}) {
            engine::RaycastResult hit = engine::EventSystem::current()->Raycast(p);
            ASSERT_TRUE(hit.isValid()) << p.x << "," << p.y;
            EXPECT_TRUE(hit.gameObject->transform()->IsChildOf(t)) << "hit " << hit.gameObject->name() << " at " << p.x << "," << p.y;
        }
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = 0; j < placed.size(); ++j) {
            if (i == j) continue;
            EXPECT_FALSE(placed[i].label.Overlaps(placed[j].disc)) << placed[i].path << " label under " << placed[j].path;
            if (i < j) {
                EXPECT_FALSE(placed[i].disc.Overlaps(placed[j].disc)) << placed[i].path << " and " << placed[j].path;
                EXPECT_FALSE(placed[i].label.Overlaps(placed[j].label)) << placed[i].path << " and " << placed[j].path;
            }
        }
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_TRUE(!pictures[i] || pictures[i] != pictures[j]) << paths[i] << " and " << paths[j] << " share a picture";
    }
}

}  // namespace
