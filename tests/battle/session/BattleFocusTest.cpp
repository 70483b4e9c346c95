// The remote-control navigation through the battle's screens (the game leaves it off; here it is
// switched on before the home screen boots): the level dialog's play button, the HUD's boost button
// in the slow-motion pause, the win dialog's lucky
// prize and continue buttons, the lucky prize's collect button, the revive offer's video button and
// the back key on the lose dialog, all pressed with the keyboard's arrows, Enter and Escape, with
// scene "Play"'s indicator on the focused button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/SdlRenderDevice.h"

#include "data/events/CurrencyController.h"
#include "meta/offers/RevivalDialog.h"
#include "tests/battle/session/BattleSceneTest.h"
#include "tests/support/KeyTap.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusManager.h"

namespace {

using battle_scene_test::BattleSceneTest;
using engine::KeyCode;
using Game::GameState;
using QuibPlugin::Focus::FocusFinger;
using QuibPlugin::Focus::FocusItem;
using QuibPlugin::Focus::FocusManager;

class BattleFocusTest : public BattleSceneTest {
protected:
    void BootFocused(engine::RenderDevice* device = nullptr) {
        FocusManager::Ins()->SetEnable(true);
        BootBattle(1, device);
        Seconds(0.5);
    }
    void Key(KeyCode k) {
        testing_support::TapKey(input, k, [this] { Step(); });
        Seconds(0.4);  // past the OK key's repeat delay
    }
    static std::string Focused() {
        FocusManager* m = FocusManager::Existing();
        FocusItem* item = m ? m->CurrentFocusItem.get() : nullptr;
        return item ? item->name() : std::string("none");
    }
    // The indicator of scene "Play" is shown on the focused item.
    static void ExpectIndicatorOnFocus() {
        FocusFinger* finger = FocusFinger::Ins();
        ASSERT_NE(finger, nullptr);
        ASSERT_TRUE(finger->traContent->gameObject()->activeInHierarchy());
        const engine::Vector3 at = finger->traContent->position();
        const engine::Vector3 want = FocusManager::Existing()->CurrentFocusItem->GetFocusPos(false);
        EXPECT_NEAR(at.x, want.x, 2);
        EXPECT_NEAR(at.y, want.y, 2);
    }
};

TEST_F(BattleFocusTest, AWonLevelIsPlayedAndItsPrizeCollectedWithTheRemoteKeys) {
    BootFocused();
    EXPECT_EQ(Focused(), "Play") << "the level dialog starts on its play button";
    ExpectIndicatorOnFocus();
    Key(KeyCode::Return);
    Seconds(0.5);
    EXPECT_EQ(Find<Game::LevelDisPlayDialog>(), nullptr) << "Enter started the level";
    FlyIn();
    // The finger lifted: the slow-motion pause shows the boost button, the HUD's one focus item.
    PointerAt(heldAt, false);
    held = false;
    Seconds(0.5);
    Game::GameManager* gm = Game::GameManager::Ins();
    ASSERT_TRUE(gm->upWeaponOnPause->activeSelf());
    EXPECT_EQ(Focused(), "UpWeapon");
    ExpectIndicatorOnFocus();
    Game::CurrencyController::ChangeRuby(Game::GameManager::kUpWeaponCost);
    const int ruby = Game::CurrencyController::GetRuby();
    Key(KeyCode::Return);
    EXPECT_EQ(Game::CurrencyController::GetRuby(), ruby - Game::GameManager::kUpWeaponCost) << "Enter bought the boost";
    EXPECT_FALSE(gm->upWeaponOnPause->activeSelf());
    PointerAt(heldAt, true);
    held = true;
    gm->PrepareFinishGame();
    ASSERT_TRUE(PlayUntil([this] { return Over() != nullptr; }, 30));
    Seconds(0.5);
    ASSERT_TRUE(Over()->isWin());
    EXPECT_EQ(Focused(), "Lucky") << "the win dialog starts on the lucky prize";
    std::string path;
    for (KeyCode k : {KeyCode::DownArrow, KeyCode::UpArrow}) {
        Key(k);
        path += Focused() + " ";
    }
    EXPECT_EQ(path, "Back Lucky ");
    ExpectIndicatorOnFocus();

    ScriptVideos(true, true);
    Key(KeyCode::Return);
    Frames(2);
    Game::LuckyPrizeDialog* prize = Find<Game::LuckyPrizeDialog>();
    ASSERT_NE(prize, nullptr) << "Enter on the lucky prize watched the video and opened the reel";
    EXPECT_EQ(Focused(), "Close");
    Seconds(3.5);  // the reel stops
    Key(KeyCode::Return);
    Frames(3);
    EXPECT_EQ(Find<Game::LuckyPrizeDialog>(), nullptr) << "Enter collected the prize";
    ASSERT_NE(Find<Game::LevelDisPlayDialog>(), nullptr);
    EXPECT_EQ(Focused(), "Play");
}

TEST_F(BattleFocusTest, TheReviveOfferIsTakenWithEnterAndTheLoseDialogLeftWithTheBackKey) {
    BootFocused();
    Key(KeyCode::Return);
    Seconds(0.5);
    FlyIn();
    Game::GameManager* gm = Game::GameManager::Ins();
    Game::Player* plane = Game::Player::Ins();
    plane->BeCrushByEnemy(-1e9f);
    ASSERT_TRUE(gm->isRevivalOffered());
    Seconds(1.1);  // the offer's delay, in real time
    ASSERT_NE(Find<Meta::RevivalDialog>(), nullptr);
    EXPECT_EQ(Focused(), "Video") << "the revive offer starts on its video button";
    plugin->SetResult("isVideoAdsReady", engine::NativeResult{true});
    Key(KeyCode::Return);
    const auto* call = plugin->Last("showVideoAds");
    ASSERT_NE(call, nullptr) << "Enter on the video button started the video";
    plugin->Answer(static_cast<int>(engine::ArgInt(call->args, 2)), R"({"Status":true})");
    Frames(2);
    EXPECT_TRUE(gm->hasRevivalOnce) << "the watched video revived the plane";
    EXPECT_EQ(State(), GameState::Play);

    plane->BeCrushByEnemy(-1e9f);
    Seconds(2.7);
    Game::OverDialog* over = Over();
    ASSERT_NE(over, nullptr);
    ASSERT_FALSE(over->isWin());
    ASSERT_NE(Focused(), "none");
    // Nothing else answers the back key here: the continue button is the remote's way back.
    Key(KeyCode::Escape);
    Frames(3);
    EXPECT_EQ(Over(), nullptr);
    ASSERT_NE(Find<Game::LevelDisPlayDialog>(), nullptr) << "Escape continued to the level dialog";
    EXPECT_EQ(Focused(), "Play");
}

// Drawn: the indicator of scene "Play" frames the level dialog's play button (pictures kept in
// $SKY_FOCUS_PICTURES when set).
TEST_F(BattleFocusTest, TheIndicatorIsDrawnAroundTheFocusedButtonInTheBattleScene) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    auto device = engine::SdlRenderDevice::CreateOffscreen(540, 960);
    ASSERT_TRUE(device) << "no offscreen device";
    tw.reset();
    NewWorld();
    BootFocused(device.get());
    ASSERT_EQ(Focused(), "Play");
    Frames(1);
    std::vector<uint32_t> with, without;
    int w = 0, h = 0;
    ASSERT_TRUE(device->ReadPixels(with, w, h));
    EXPECT_TRUE(TakePicture("focus-battle-level", "SKY_FOCUS_PICTURES"));
    FocusFinger::Ins()->gameObject()->SetActive(false);
    Frames(1);
    ASSERT_TRUE(device->ReadPixels(without, w, h));
    // What the indicator changes lies on the button's outline, not on its middle.
    const auto* button = static_cast<engine::RectTransform*>(FocusManager::Existing()->CurrentFocusItem->transform());
    const engine::Rect r = button->WorldRect();
    int edge = 0, middle = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            if (with[i] == without[i]) continue;
            const float px = static_cast<float>(x), py = static_cast<float>(h - 1 - y);
            const bool inner = px > r.x + 20 && px < r.x + r.width - 20 && py > r.y + 20 && py < r.y + r.height - 20;
            (inner ? middle : edge)++;
        }
    EXPECT_GT(edge, 200) << "the frame is drawn around the button";
    EXPECT_EQ(middle, 0) << "the button's face stays visible";
    tw.reset();
}

}  // namespace
