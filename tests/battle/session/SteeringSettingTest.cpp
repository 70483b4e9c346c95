// The settings screen's follow-finger switch as the battle reads it (BattleSceneTest.h): switched in
// the home scene's settings, the next battle's plane steers the other way, and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/player/Player.h"
#include "engine/ui/RectTransform.h"
#include "home/audio/MusicButton.h"
#include "tests/battle/session/BattleSceneTest.h"
#include "ui/framework/ModMenu.h"

namespace {

using battle_scene_test::BattleSceneTest;

class SteeringSettingTest : public BattleSceneTest {
protected:
    // The settings opened over the home screen and the follow-finger switch tapped where it is drawn.
    void FlipFollowFinger() {
        ASSERT_TRUE(UI::ModMenu::Ins()->Overlay(std::vector<std::string>{"UI/AlphaBG", "UI/SettingDialog"}));
        Frames(3);
        engine::GameObject* settings = engine::GameObject::Find("SettingDialog");
        ASSERT_NE(settings, nullptr);
        engine::Transform* t = settings->transform()->Find("Panel/Follow/Switch");
        ASSERT_NE(t, nullptr);
        auto* r = dynamic_cast<engine::RectTransform*>(t);
        ASSERT_NE(r, nullptr);
        const engine::Vector2 c = r->WorldRect().center();
        PointerAt(c, true);
        PointerAt(c, false);
        Frames(2);
        CloseDialogs();
    }
};

TEST_F(SteeringSettingTest, TheFollowFingerSwitchChoosesHowTheNextBattlesPlaneSteers) {
    Boot();
    GameData* data = GameData::Ins();
    data->ExploreHelp = data->CombatHelp = data->PlayHelp = data->GameHelp = true;
    data->AutoMergeHelp = data->SpeedX2Help = true;  // no boost hint waits for its button at home
    ASSERT_TRUE(data->MoveFollow);
    FlipFollowFinger();
    EXPECT_FALSE(data->MoveFollow);
    GoToBattle();
    ASSERT_NE(Game::Player::Ins(), nullptr);
    EXPECT_EQ(Game::Player::Ins()->moveMethod(), Game::MoveMethod::FollowFinger);

    // Back home by the level dialog's back button, switched on again: the finger's point steers.
    Tap<Game::LevelDisPlayDialog>("Bottom/Back");
    Seconds(1.0);
    ASSERT_NE(HomeController::Ins(), nullptr);
    CloseDialogs();
    FlipFollowFinger();
    EXPECT_TRUE(data->MoveFollow);
    GoToBattle();
    EXPECT_EQ(Game::Player::Ins()->moveMethod(), Game::MoveMethod::DownFinger);
}

}  // namespace
