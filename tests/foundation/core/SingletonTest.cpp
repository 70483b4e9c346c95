// Scene singletons and self-creating persistent managers across scene loads.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "foundation/core/AutoSingleton.h"
#include "foundation/core/Singleton.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::SceneManager;
using testing_support::WorldTest;

namespace {

// Records what Ins() returned inside the creation hook, so a test can prove that the instance was
// already set at that point.
class Controller : public Singleton<Controller> {
public:
    Controller* insAtAwake = nullptr;
    int awakes = 0;

protected:
    void OnAwake() override {
        insAtAwake = Ins();
        ++awakes;
    }
};

// A second level of derivation, as scene controllers have over a controller base.
template <class T>
class BaseCtrl : public Singleton<T> {};
// The class hands itself through BaseCtrl down to Singleton, so Ins() gives a HomeCtrl pointer and
// not a pointer to the base.
class HomeCtrl : public BaseCtrl<HomeCtrl> {};

class Manager : public AutoSingleton<Manager> {
public:
    // AutoSingleton gives this name to the object it creates and also uses it in the message about
    // a second instance.
    static constexpr std::string_view autoObjectName = "Manager(Auto)";
    int awakes = 0;

protected:
    void OnAwake() override { ++awakes; }
};

class SingletonTest : public WorldTest {
protected:
    // Scene "A" holds one Controller, scene "B" holds none.
    void SetUp() override {
        // Names other than "A" and "B" make the loader return false, so a mistyped scene name is
        // not accepted as an empty scene.
        world().SetSceneLoader([](const std::string& name) {
            if (name == "A") GameObject::Create("ctrl")->AddComponent<Controller>();
            return name == "A" || name == "B";
        });
    }
    void Load(const char* scene) {
        SceneManager::LoadScene(scene);
        Step();
    }
};

TEST_F(SingletonTest, InsIsSetBeforeTheCreationHookAndClearedWithTheObject) {
    EXPECT_EQ(Controller::Ins(), nullptr);
    GameObject* go = GameObject::Create("c");
    auto* c = go->AddComponent<Controller>();
    EXPECT_EQ(Controller::Ins(), c);
    EXPECT_EQ(c->insAtAwake, c);
    engine::Destroy(go);
    // Destroy has been called but the frame has not ended, so the object's memory still exists.
    // Ins() must already give null here, and again after the Step.
    EXPECT_EQ(Controller::Ins(), nullptr) << "reads null from the moment of destruction";
    Step();
    EXPECT_EQ(Controller::Ins(), nullptr);
}

TEST_F(SingletonTest, AnInactiveObjectSetsInsOnlyWhenItFirstBecomesActive) {
    GameObject* go = GameObject::Create("c");
    go->SetActive(false);
    auto* c = go->AddComponent<Controller>();
    // Adding the component to an inactive object does not run its creation step, so a scene may
    // carry a switched-off singleton without it taking over Ins().
    EXPECT_EQ(Controller::Ins(), nullptr);
    go->SetActive(true);
    EXPECT_EQ(Controller::Ins(), c);
}

TEST_F(SingletonTest, TheLaterInstanceWinsAndDestroyingTheEarlierLeavesIt) {
    auto* first = GameObject::Create("a")->AddComponent<Controller>();
    auto* second = GameObject::Create("b")->AddComponent<Controller>();
    EXPECT_EQ(Controller::Ins(), second);
    engine::Destroy(first->gameObject());
    Step();
    EXPECT_EQ(Controller::Ins(), second);
    engine::Destroy(second->gameObject());
    // Only the latest instance is remembered. Once it is destroyed, Ins() does not fall back to an
    // earlier one.
    EXPECT_EQ(Controller::Ins(), nullptr) << "the first is gone too: no stale instance comes back";
}

TEST_F(SingletonTest, DerivedThroughAnIntermediateBase) {
    auto* h = GameObject::Create("home")->AddComponent<HomeCtrl>();
    EXPECT_EQ(HomeCtrl::Ins(), h);
}

TEST_F(SingletonTest, LivesExactlyAsLongAsItsScene) {
    Load("A");
    Controller* a1 = Controller::Ins();
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->gameObject()->scene(), &world().activeScene());

    Load("B");
    EXPECT_EQ(Controller::Ins(), nullptr) << "scene B has none: the old one died with scene A";

    Load("A");
    Controller* a2 = Controller::Ins();
    ASSERT_NE(a2, nullptr);
    // The counter belongs to the instance, so 1 means a new Controller woke once. An instance
    // carried over from the first load and woken again would show 2.
    EXPECT_EQ(a2->awakes, 1);

    // Reloading the same scene replaces the instance with a fresh one.
    engine::Ref<Controller> before = a2;
    Load("A");
    ASSERT_NE(Controller::Ins(), nullptr);
    EXPECT_FALSE(before) << "the previous scene's instance is destroyed";
    EXPECT_EQ(Controller::Ins()->awakes, 1);
}

TEST_F(SingletonTest, KeptAcrossLoadsWhenItsOwnerKeepsTheObject) {
    Load("B");
    auto* c = GameObject::Create("kept")->AddComponent<Controller>();
    engine::DontDestroyOnLoad(c->gameObject());
    // Scene B creates no Controller, so an instance found after this load can only be the kept
    // one.
    Load("B");
    EXPECT_EQ(Controller::Ins(), c);
}

TEST_F(SingletonTest, AutoSingletonCreatesAHiddenPersistentObjectOnFirstUse) {
    // Existing() only looks and never creates, so it has to be asked before the first Ins(), which
    // makes the object.
    EXPECT_EQ(Manager::Existing(), nullptr);
    Manager* m = Manager::Ins();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name(), "Manager(Auto)");
    EXPECT_EQ(m->gameObject()->hideFlags(), engine::HideFlags::HideAndDontSave);
    EXPECT_EQ(m->gameObject()->scene(), &world().persistentScene());
    EXPECT_EQ(m->awakes, 1);
    EXPECT_EQ(Manager::Ins(), m) << "created once";
    EXPECT_EQ(Manager::Existing(), m);

    Load("A");
    Load("B");
    // Two loads would have removed an ordinary scene object. The unchanged awake count shows that
    // the manager was not rebuilt along the way.
    EXPECT_EQ(Manager::Ins(), m) << "kept across scene loads";
    EXPECT_EQ(m->awakes, 1);
}

TEST_F(SingletonTest, AutoSingletonDestroysASecondInstance) {
    Manager* m = Manager::Ins();
    Manager* dup = nullptr;
    {
        auto* go = GameObject::Create("scene manager");
        // Here the first instance wins, the opposite of Singleton, where a later one takes over.
        // The duplicate is destroyed while AddComponent runs, yet the returned pointer can still
        // be queried because the frame has not ended.
        dup = go->AddComponent<Manager>();
        EXPECT_FALSE(dup->IsAlive()) << "the duplicate destroys itself at once";
        EXPECT_TRUE(go->IsAlive()) << "only the component, not the object that carries it";
        EXPECT_EQ(dup->awakes, 0) << "its creation hook does not run";
    }
    EXPECT_TRUE(testing_support::LogContains("a second \"Manager(Auto)\""));
    EXPECT_EQ(Manager::Ins(), m);
    Step();
    // The end of the frame completes the destruction of the duplicate, and that must not clear the
    // entry of the first manager.
    EXPECT_EQ(Manager::Ins(), m);
}

TEST_F(SingletonTest, AutoSingletonIsMadeAgainAfterEverythingWasDestroyed) {
    Manager* m = Manager::Ins();
    engine::Ref<Manager> ref = m;
    world().DestroyAll();  // the restart after a patch
    EXPECT_FALSE(ref);
    // Existing() has to give null and not the old address, otherwise the next Ins() would return a
    // destroyed manager in place of making a new one.
    EXPECT_EQ(Manager::Existing(), nullptr);
    Manager* again = Manager::Ins();
    ASSERT_NE(again, nullptr);
    // Ref tells the two managers apart even if the new one was placed at the old one's address.
    EXPECT_NE(engine::Ref<Manager>(again), ref);
}

}  // namespace
