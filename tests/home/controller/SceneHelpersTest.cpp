// The home scene's helper components that the game carries without starting: the board dimmer, the
// persistent marker and the scene launcher.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIModule.h"
#include "home/board/SceneHelpers.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace {

class SceneHelpersTest : public testing_support::WorldTest {
protected:
    // The scene loader and the UI module are installed on the test's world before each test body,
    // because the tests below add Image components and ask for a scene by name.
    SceneHelpersTest() {
        engine::InstallSceneLoader(world());
        engine::InstallUI(world());
    }
};

TEST_F(SceneHelpersTest, BoardDimmerFadesItsImagesHidesItsObjectsAndRestoresThem) {
    engine::GameObject* root = engine::GameObject::Create("BG");
    auto* bg = root->AddComponent<UI::MainBGManager>();
    auto* flower = engine::GameObject::Create("Flower", root->transform())->AddComponent<engine::Image>();
    auto* word = engine::GameObject::Create("Word", root->transform())->AddComponent<engine::Image>();
    engine::GameObject* a = engine::GameObject::Create("A", root->transform());
    engine::GameObject* b = engine::GameObject::Create("B", root->transform());
    bg->flower = flower;
    bg->word = word;
    // The third entry is an empty reference, so covering and resuming must both skip a null object
    // in the list.
    bg->hide = {engine::Ref<engine::GameObject>(a), engine::Ref<engine::GameObject>(b), {}};
    Step();
    EXPECT_EQ(UI::MainBGManager::Ins(), bg);

    bg->onMainBoardCover();
    // Only alpha changes: an image at (1, 1, 1, 1) goes to 0.58 alpha while its red stays 1, so
    // the picture turns see-through and not darker.
    for (engine::Image* i : {flower, word}) {
        EXPECT_FLOAT_EQ(i->color().a, 0.58f);
        EXPECT_FLOAT_EQ(i->color().r, 1.0f);
    }
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());

    bg->onMainBoardResume();
    for (engine::Image* i : {flower, word}) EXPECT_FLOAT_EQ(i->color().a, 1.0f);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());

    // Without its images it still hides and shows.
    engine::Destroy(flower->gameObject());
    // The step lets the destruction finish, so the cover below runs with one image gone and must
    // still fade the other and hide the objects.
    Step();
    bg->onMainBoardCover();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FLOAT_EQ(word->color().a, 0.58f);
}

TEST_F(SceneHelpersTest, FirstMarkerSurvivesSceneLoadsAndALaterOneRemovesItself) {
    engine::GameObject* first = engine::GameObject::Create("First");
    auto* marker = first->AddComponent<FirstSceneController>();
    EXPECT_EQ(FirstSceneController::Ins(), marker);
    // No scene is loaded here. Survival is checked through membership: adding the component has
    // already moved its object into the persistent scene, before any step.
    EXPECT_EQ(first->scene(), &world().persistentScene());

    // Held by a handle: the object itself is freed once destroyed.
    engine::Ref<engine::GameObject> second(engine::GameObject::Create("Second"));
    second->AddComponent<FirstSceneController>();
    Step();
    // The whole object goes, not just the duplicate component, and the first marker stays the
    // registered instance.
    EXPECT_EQ(second.get(), nullptr) << "a second marker removes itself";
    EXPECT_EQ(FirstSceneController::Ins(), marker);

    // Destroying the holder must clear the instance. If it stayed set, the third marker would
    // count as a duplicate and remove itself.
    engine::Destroy(first);
    Step();
    EXPECT_EQ(FirstSceneController::Ins(), nullptr);
    // The place is free again.
    engine::GameObject* third = engine::GameObject::Create("Third");
    auto* next = third->AddComponent<FirstSceneController>();
    EXPECT_EQ(FirstSceneController::Ins(), next);
}

TEST_F(SceneHelpersTest, LauncherWithoutItsSceneLogsAndKeepsTheCurrentScene) {
    engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources"});
    // Precondition: with the scene present, StartGame would have something to load and the checks
    // below would test nothing.
    ASSERT_FALSE(engine::Resources::Exists<engine::SceneAsset>("Scenes/Game"));
    engine::GameObject* go = engine::GameObject::Create("Launcher");
    auto* mod = go->AddComponent<GameClient::ModGame>();
    mod->StartGame();
    // Several frames give a deferred scene change time to happen. The launcher sits in the current
    // scene with no persistent marker, so its being alive afterwards shows that the scene was not
    // replaced.
    Step(3);
    EXPECT_TRUE(testing_support::LogContains("\"Game\" is not in the resources"));
    EXPECT_TRUE(go->IsAlive());
}

}  // namespace
