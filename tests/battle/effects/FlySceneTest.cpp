// The debug menu's fly scene as the game runs it: from the home screen F1 opens the test menu, its
// "Fly camera" button loads scene "FlyScene" from its data; there the arrows fly the camera (faster
// with Shift), the plane faces and bobs along, the mouse tilts the camera and carries the dark hole,
// and the close button loads the home screen back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/effects/DebugBehaviours.h"
#include "battle/effects/SpriteEffects.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "home/board/HomeController.h"
#include "tests/home/controller/HomeSceneTest.h"
#include "tests/support/KeyTap.h"

namespace {

using engine::KeyCode;

class FlySceneTest : public home_scene_test::HomeSceneTest {
protected:
    engine::Transform* Named(const std::string& name) {
        engine::Transform* found = nullptr;
        tw->world->ForEachObject([&](engine::GameObject* go) {
            if (!found && go->activeInHierarchy() && go->name() == name) found = go->transform();
        });
        return found;
    }
    void Hold(std::initializer_list<KeyCode> keys, double seconds) {
        for (KeyCode k : keys) input.SetKey(k, true);
        Seconds(seconds);
        input.ReleaseAll();
        Frames(1);
    }
    void Press(KeyCode k) {
        testing_support::TapKey(input, k, [this] { Step(); });
    }
};

TEST_F(FlySceneTest, TheFlySceneOpensFromTheDebugMenuAndAnswersKeysAndMouse) {
    Boot();
    Press(KeyCode::F1);
    Seconds(0.5);
    engine::Transform* opener = Named("FlyScene");
    ASSERT_NE(opener, nullptr) << "the test menu has the fly scene's button";
    TapUI(opener);
    Frames(3);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "FlyScene");

    auto* fly = Find<Game::CameraFly>();
    auto* look = Find<Game::MouseLook>();
    auto* walker = Find<Game::CharacterMotion>();
    Game::DarkHole* hole = Game::DarkHole::ins();
    ASSERT_NE(fly, nullptr);
    ASSERT_NE(look, nullptr);
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(hole, nullptr);
    ASSERT_NE(Find<Game::DarkHoleTest>(), nullptr);
    EXPECT_EQ(fly->gameObject(), look->gameObject()) << "one camera flies and looks";

    const float x0 = fly->transform()->position().x;
    Hold({KeyCode::RightArrow}, 1.0);
    const float x1 = fly->transform()->position().x;
    EXPECT_NEAR(x1 - x0, fly->speed, 0.2f);
    EXPECT_NEAR(std::fmod(walker->transform()->localEulerAngles().y + 360.0f, 360.0f), 0, 0.1f);
    for (KeyCode k : {KeyCode::A, KeyCode::LeftShift}) input.SetKey(k, true);
    Seconds(0.5);
    engine::Animator* anim = walker->animator.get();
    ASSERT_NE(anim, nullptr);
    EXPECT_FLOAT_EQ(anim->GetFloat("Forward"), 1);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Walk");
    input.ReleaseAll();
    Frames(2);
    EXPECT_NEAR(fly->transform()->position().x - x1, -fly->boostSpeed * 0.5f, 0.5f);
    EXPECT_NEAR(std::fmod(walker->transform()->localEulerAngles().y + 360.0f, 360.0f), 180, 0.1f);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Idle");

    // The hole is a square of `radius` pixels around the mouse; moving the mouse up tilts the camera.
    MoveTo({540, 700});
    MoveTo({540, 900});
    EXPECT_NEAR(hole->rect.width * hole->screenRate, 360, 0.5f);
    EXPECT_GT(look->rotationY, 0);
    EXPECT_LE(look->rotationY, look->maximumY);

    engine::Transform* close = Named("Close");
    ASSERT_NE(close, nullptr);
    TapUI(close);
    Frames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main");
    EXPECT_NE(HomeController::Ins(), nullptr);
}

}  // namespace
