// The battle's screens drawn offscreen as a player sees them: the level dialog, the first battle's
// help, the pause, the revive offer, the win and lose dialogs and the lucky prize. Each must change a
// good part of the picture under it. The pictures go to the test's scratch folder, and to the folder
// $SKY_BATTLE_PICTURES when set, for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/player/Player.h"
#include "battle/screens/LuckyPrizeDialog.h"
#include "battle/screens/OverDialog.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "tests/battle/session/BattleSceneTest.h"

namespace {

using battle_scene_test::GameManager;
using battle_scene_test::GameState;

class BattlePicturesTest : public battle_scene_test::BattleSceneTest {
protected:
    BattlePicturesTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        device = engine::SdlRenderDevice::CreateOffscreen(540, 960);
    }
    ~BattlePicturesTest() override { tw.reset(); }

    // Scene "Play" loaded, its level dialog open; drawn only for pictures, as a headless run is.
    void Boot(int playLevel = 1) {
        BootBattle(playLevel, device.get());
        tw->world->Service<engine::RenderSystem>().SetDrawOnlyForScreenshots(true);
    }
    std::vector<uint32_t> Pixels() {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(device->ReadPixels(px, w, h));
        return px;
    }
    // Writes the current frame as `name`.png and returns the share of its pixels that differ from
    // `under`, an earlier picture's.
    double Picture(const std::string& name, const std::vector<uint32_t>& under) {
        EXPECT_TRUE(TakePicture(name, "SKY_BATTLE_PICTURES")) << name;
        const std::vector<uint32_t> now = Pixels();
        if (now.size() != under.size() || now.empty()) return 0;
        size_t changed = 0;
        for (size_t i = 0; i < now.size(); ++i) changed += now[i] != under[i];
        return static_cast<double>(changed) / static_cast<double>(now.size());
    }
    // Level 1 flown in and played a second, the finger held; its picture.
    std::vector<uint32_t> InPlay() {
        Boot();
        PressPlay();
        FlyIn();
        Seconds(1.0);
        Picture("Play", {});
        return Pixels();
    }
    // The active object named `name`, or null.
    engine::GameObject* Named(const std::string& name) {
        engine::GameObject* found = nullptr;
        tw->world->ForEachObject([&](engine::GameObject* go) {
            if (!found && go->activeInHierarchy() && go->name() == name) found = go;
        });
        return found;
    }
    std::unique_ptr<engine::SdlRenderDevice> device;
};

// The first battles (no battle help seen yet): the plane ready for its first touch shows the circle
// and the help; the fly-in closes the help; a lifted finger shows the pause tip.
TEST_F(BattlePicturesTest, TheLevelDialogTheFirstBattlesHelpAndThePauseTip) {
    ASSERT_TRUE(device) << "no offscreen device";
    Boot();
    GameData::Ins()->GameHelp = false;
    Seconds(0.7);
    Picture("LevelDialog", {});
    PressPlay();
    Game::Player* p = Game::Player::Ins();
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 240 && !p->isGameInit; ++i) Frames(1);
    ASSERT_TRUE(p->isGameInit);
    Seconds(0.3);
    EXPECT_EQ(Named("PlayHelp1"), nullptr) << "the help waits half a second";
    Seconds(0.4);
    ASSERT_NE(Named("PlayHelp1"), nullptr) << "the help is up before the first touch";
    ASSERT_NE(Named("Circle"), nullptr) << "the circle asks for the touch";
    Picture("PlayHelp1", {});

    const engine::Vector2 at = ScreenOf(p->transform()->position());
    PointerAt(at, true);
    PointerAt(at, false);
    Seconds(1.6);
    EXPECT_EQ(State(), GameState::Play);
    EXPECT_EQ(Named("PlayHelp1"), nullptr) << "the fly-in closed the help";
    // A touch and the finger lifted: the pause with its tip.
    const engine::Vector2 now = ScreenOf(p->transform()->position());
    PointerAt(now, true);
    Frames(2);
    PointerAt(now, false);
    Seconds(0.5);
    ASSERT_NE(Named("PauseTip"), nullptr);
    Picture("PauseTip", {});
}

TEST_F(BattlePicturesTest, ThePauseTheReviveOfferAndTheLoseDialog) {
    ASSERT_TRUE(device) << "no offscreen device";
    const std::vector<uint32_t> play = InPlay();
    // The finger lifted: the slowed battle with its tip.
    PointerAt(heldAt, false);
    held = false;
    Seconds(0.5);
    EXPECT_GT(Picture("Pause", play), 0.01);
    PointerAt(heldAt, true);
    held = true;
    Seconds(0.5);
    Game::Player::Ins()->BeCrushByEnemy(-1e9f);
    Seconds(1.5);
    EXPECT_GT(Picture("RevivalDialog", play), 0.25);
    GameManager::Ins()->ExplorePlayer();  // the offer declined
    ASSERT_TRUE(PlayUntil([this] { return Over() != nullptr; }, 10));
    Seconds(0.8);
    EXPECT_FALSE(Over()->isWin());
    EXPECT_GT(Picture("OverDialogLose", play), 0.25);
}

TEST_F(BattlePicturesTest, TheWinDialogAndTheLuckyPrize) {
    ASSERT_TRUE(device) << "no offscreen device";
    const std::vector<uint32_t> play = InPlay();
    GameManager::Ins()->PrepareFinishGame();
    ASSERT_TRUE(PlayUntil([this] { return Over() != nullptr; }, 30));
    Seconds(0.8);
    ASSERT_TRUE(Over()->isWin());
    EXPECT_GT(Picture("OverDialogWin", play), 0.25);
    ScriptVideos(true, true);
    Tap<Game::OverDialog>("Panel/Lucky");
    Seconds(1.0);
    ASSERT_NE(Find<Game::LuckyPrizeDialog>(), nullptr);
    EXPECT_GT(Picture("LuckyPrizeDialog", play), 0.25);
}

}  // namespace
