// The battle's hints in the real scenes (BattleSceneTest.h): the level dialog's play hint for a
// player who has not yet played from it (only the play button answers while it shows), and the
// hint beside the plane, placed by the screen's shape and shown while the plane waits for the
// first touch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "battle/player/PlayHelp.h"
#include "battle/screens/ChoosePlaneDialog.h"
#include "battle/screens/PlayHelpDialog.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/ui/RectTransform.h"
#include "platform/modules/AnalyticsSdk.h"
#include "tests/battle/session/BattleSceneTest.h"
#include "ui/framework/HudSpace.h"

namespace {

using battle_scene_test::BattleSceneTest;
using Game::GameState;
using Game::LevelDisPlayDialog;

int Reported(const std::string& step) {
    int n = 0;
    auto& sdk = static_cast<GameClient::MemoryAnalyticsSdk&>(GameClient::AnalyticsSdk::Ins());
    for (const auto& e : sdk.events)
        if (e.name == "新手引导")
            for (const auto& [k, v] : e.values)
                if (const auto* text = std::get_if<std::string>(&v); text && *text == step) ++n;
    return n;
}

class PlayHintsTest : public BattleSceneTest {
protected:
    // A new player just past the home tutorial, who has never played from the level dialog.
    GameData* BootNewPlayer(engine::RenderDevice* device = nullptr) {
        Boot(device);
        GameData* data = GameData::Ins();
        data->CombatHelp3 = true;
        data->ExploreHelp = true;
        data->GameHelp = true;
        data->AutoMergeHelp = data->SpeedX2Help = true;  // no boost hint waits for its button at home
        return data;
    }
    Game::PlayHelp* Hint() { return Find<Game::PlayHelp>(); }
    void Escape() {
        input.BeginFrame();
        input.SetKey(engine::KeyCode::Escape, true);
        Step();
        input.BeginFrame();
        input.SetKey(engine::KeyCode::Escape, false);
        Step();
        Frames(3);
    }
};

TEST_F(PlayHintsTest, TheLevelDialogsPlayHintLetsOnlyPlayAnswerAndPlayEndsItForGood) {
    GameData* data = BootNewPlayer();
    GoToBattle();
    Seconds(0.1);
    EXPECT_FALSE(PlayHelpDialog::IsShow());
    Seconds(0.3);
    ASSERT_TRUE(PlayHelpDialog::IsShow()) << "0.3 s after the level dialog opens";
    EXPECT_EQ(Reported("探索中点击开始游戏"), 1);
    PlayHelpDialog* hint = Find<PlayHelpDialog>();
    ASSERT_NE(hint, nullptr);
    // The finger stands on the play button.
    engine::Transform* play = Find<LevelDisPlayDialog>()->transform()->Find("Bottom/Play");
    EXPECT_NEAR(hint->finger->position().x, play->position().x, 1.0f);
    EXPECT_NEAR(hint->finger->position().y, play->position().y, 1.0f);

    // The other buttons take no touch while the hint shows.
    Tap<LevelDisPlayDialog>("Bottom/Plane");
    Frames(3);
    EXPECT_EQ(Find<Game::ChoosePlaneDialog>(), nullptr);
    Tap<LevelDisPlayDialog>("Bottom/Back");
    Frames(3);
    ASSERT_NE(Game::GameManager::Ins(), nullptr) << "still in the battle scene";
    EXPECT_TRUE(PlayHelpDialog::IsShow());

    PressPlay();
    EXPECT_TRUE(data->PlayHelp);
    EXPECT_FALSE(PlayHelpDialog::IsShow());
    EXPECT_EQ(Find<PlayHelpDialog>(), nullptr);
    EXPECT_EQ(Find<LevelDisPlayDialog>(), nullptr) << "the level started";

    // The hint beside the plane shows while the plane, flown in, waits for the first touch.
    Game::PlayHelp* beside = Hint();
    ASSERT_NE(beside, nullptr);
    Game::Player* p = Game::Player::Ins();
    for (int i = 0; i < 240 && !p->isGameInit; ++i) Frames(1);
    Frames(1);
    EXPECT_TRUE(beside->content->activeSelf());
    FlyIn();
    EXPECT_EQ(State(), GameState::Play);
    EXPECT_FALSE(beside->content->activeSelf());
}

// The back key closes the hint alone: the level dialog stays, and its next opening shows the hint
// again (the record's PlayHelp is set only by play).
TEST_F(PlayHintsTest, TheBackKeyClosesOnlyTheHintAndItComesBackNextTime) {
    GameData* data = BootNewPlayer();
    GoToBattle();
    Seconds(0.5);
    ASSERT_TRUE(PlayHelpDialog::IsShow());
    Escape();
    EXPECT_FALSE(PlayHelpDialog::IsShow());
    ASSERT_NE(Find<LevelDisPlayDialog>(), nullptr) << "the level dialog stays";
    EXPECT_FALSE(data->PlayHelp);
    Tap<LevelDisPlayDialog>("Bottom/Plane");
    Frames(3);
    EXPECT_NE(Find<Game::ChoosePlaneDialog>(), nullptr) << "without the hint every button answers";
    Escape();
    ASSERT_EQ(Find<Game::ChoosePlaneDialog>(), nullptr);
    Tap<LevelDisPlayDialog>("Bottom/Back");
    Seconds(1.0);
    ASSERT_NE(HomeController::Ins(), nullptr);
    CloseDialogs();
    GoToBattle();
    Seconds(0.5);
    EXPECT_TRUE(PlayHelpDialog::IsShow());
}

TEST_F(PlayHintsTest, APlayerWhoPlayedFromTheLevelDialogGetsNoPlayHint) {
    BootBattle();
    Seconds(1.0);
    EXPECT_FALSE(PlayHelpDialog::IsShow());
    EXPECT_EQ(Reported("探索中点击开始游戏"), 0);
    Tap<LevelDisPlayDialog>("Bottom/Plane");
    Frames(3);
    EXPECT_NE(Find<Game::ChoosePlaneDialog>(), nullptr) << "every button answers";
}

struct ScreenCase {
    int width, height;
    bool moved;  // raised 4.25 - ratio units above the plane, and reported
};

class PlayHelpPlacementTest : public PlayHintsTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    ~PlayHelpPlacementTest() override { tw.reset(); }  // the world goes before its device
    std::unique_ptr<engine::NullRenderDevice> device;
};

TEST_P(PlayHelpPlacementTest, TallScreensRaiseTheHintAboveThePlane) {
    const ScreenCase& c = GetParam();
    device = std::make_unique<engine::NullRenderDevice>(c.width, c.height);
    GameData* data = BootNewPlayer(device.get());
    data->CombatHelp = data->PlayHelp = true;
    GoToBattle();
    Frames(2);
    Game::PlayHelp* hint = Hint();
    ASSERT_NE(hint, nullptr);
    const int ratio = Game::PlayHelp::Ratio(c.width, c.height);
    if (c.moved) {
        const engine::Vector3 expected = UI::WorldToHud(Game::Player::Ins()->transform()->position() +
                                                        engine::Vector3(0, 4.25f - static_cast<float>(ratio), 0));
        EXPECT_NEAR(hint->transform()->position().x, expected.x, 0.5f);
        EXPECT_NEAR(hint->transform()->position().y, expected.y, 0.5f);
        EXPECT_EQ(Reported("长按飞龙开始游戏引导"), 1);
    } else {
        auto* r = dynamic_cast<engine::RectTransform*>(hint->transform());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->anchoredPosition(), engine::Vector2(0, -330)) << "where the scene put it";
        EXPECT_EQ(Reported("长按飞龙开始游戏引导"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayHelpPlacementTest,
                         ::testing::Values(ScreenCase{1080, 1920, false}, ScreenCase{1080, 2340, true},
                                           ScreenCase{720, 1600, true}));

TEST(PlayHelpRatio, IsTheWholeNumberHeightOverWidth) {
    EXPECT_EQ(Game::PlayHelp::Ratio(1080, 1920), 1);
    EXPECT_EQ(Game::PlayHelp::Ratio(1080, 2340), 2);
    EXPECT_EQ(Game::PlayHelp::Ratio(600, 1800), 3);
    EXPECT_EQ(Game::PlayHelp::Ratio(0, 1920), 0);
}

}  // namespace
