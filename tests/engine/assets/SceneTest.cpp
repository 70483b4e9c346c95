/*
 * Loads scene files through SceneManager and checks the tree, the references and the order of
 * hooks that result. InstallSceneLoader has to come before LoadScene, and a Step lies between each
 * LoadScene and its checks. Hooks append to the shared event list, which the tests compare whole
 * or search for order.
 */
#include <gtest/gtest.h>

#include "engine/assets/SceneAsset.h"
#include "engine/assets/TemplateValidator.h"
#include "engine/core/Scene.h"
#include "tests/engine/assets/AssetTestSupport.h"

using namespace engine;
using assets_test::AssetsTest;
using assets_test::Box;
using assets_test::Dialog;
using assets_test::Enemy;
using assets_test::Events;
using assets_test::Gun;
using assets_test::Label;
using testing_support::ExpectErrors;
using testing_support::LogContains;

namespace {
std::vector<std::string> RootNames() {
    std::vector<std::string> out;
    for (GameObject* g : SceneManager::GetActiveScene().GetRootGameObjects()) out.push_back(g->name());
    return out;
}
}  // namespace

TEST_F(AssetsTest, SceneLoadsFromItsFileWithReferencesFromTheRoots) {
    InstallSceneLoader(world());
    EXPECT_TRUE(SceneExists("main"));
    EXPECT_FALSE(SceneExists("Nowhere"));
    SceneManager::LoadScene("Main");
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Canvas", "Manager", "Boss"}));

    GameObject* canvas = GameObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<Box*>(canvas->transform())->size.y, 1280);
    auto* dialog = GameObject::Find("Manager")->GetComponent<Dialog>();
    ASSERT_NE(dialog, nullptr);
    // Manager and Canvas are separate roots, so this reference has to be looked up from the
    // scene's roots, not below the Dialog that holds it.
    EXPECT_EQ(dialog->okLabel.get(), GameObject::Find("Canvas/Panel")->GetComponent<Label>());
    EXPECT_EQ(dialog->cancel.get(), canvas);
    // A template placed in the scene resolves its own references inside itself.
    GameObject* boss = GameObject::Find("Boss");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetComponent<Enemy>()->gun.get(), boss->transform()->Find("Body/Gun")->gameObject());
    // Creation hooks ran root by root, parents first.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Awake:Panel:panel", "Awake:Manager", "Awake:Boss",
                                                  "OnEnable:Boss", "Awake:Gun"}));
}

TEST_F(AssetsTest, LoadingASceneDestroysTheOldOneFirstAndKeepsPersistentObjects) {
    InstallSceneLoader(world());
    SceneManager::LoadScene("Main");
    Step();
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<Gun>();
    DontDestroyOnLoad(kept);
    // A Ref tests false once its object is destroyed, where a plain pointer would still hold the
    // old address.
    Ref<GameObject> oldCanvas = GameObject::Find("Canvas");
    // Cleared after Kept woke and Main loaded, so the list holds just what the scene change
    // causes.
    Events().clear();

    SceneManager::LoadScene("Second");
    Step();
    EXPECT_FALSE(oldCanvas);
    // Kept is still found by name below but is not among the active scene's roots.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Other"}));
    EXPECT_EQ(GameObject::Find("Other")->GetComponent<Gun>()->ammo, 2);
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    // Every old object's destruction hook ran before the new scene woke.
    auto awake = std::find(Events().begin(), Events().end(), "Awake:Other");
    ASSERT_NE(awake, Events().end());
    for (const char* gone : {"OnDestroy:Panel", "OnDestroy:Gun"}) {
        auto it = std::find(Events().begin(), Events().end(), gone);
        ASSERT_NE(it, Events().end()) << gone;
        EXPECT_LT(it, awake) << gone;
    }
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "OnDestroy:Kept"), 0);
}

TEST_F(AssetsTest, MissingSceneLeavesAnEmptySceneWithErrors) {
    InstallSceneLoader(world());
    ExpectErrors guard;
    SceneManager::LoadScene("Nowhere");
    Step();
    // The scene name is looked up as a resource below Scenes, and the error gives that path.
    EXPECT_TRUE(LogContains("Scenes/Nowhere"));
    EXPECT_TRUE(RootNames().empty());
}

TEST_F(AssetsTest, ValidatorChecksSceneFiles) {
    EXPECT_EQ(ValidateScene("Main"), std::vector<std::string>{});
    EXPECT_EQ(ValidateScene("Second"), std::vector<std::string>{});
    // Validation builds nothing in the world and runs no hooks; it also needs no scene loader
    // installed.
    EXPECT_TRUE(RootNames().empty());
    EXPECT_TRUE(Events().empty());
}
