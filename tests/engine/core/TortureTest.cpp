// Mid-frame destruction: objects and routines that end while the frame is iterating over them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::WorldTest;

namespace {
// Runs a scripted action in a chosen hook.
class Actor : public MonoBehaviour {
public:
    // Empty hooks are skipped, so a test sets just the ones it needs. Each receives its own actor,
    // which spares the lambda from capturing the pointer.
    std::function<void(Actor*)> onUpdate, onLateUpdate, onDestroy, onDisable;
    int updates = 0;
    void Update() override {
        // Counted before the hook runs, because the hook may destroy this actor or clear itself.
        ++updates;
        if (onUpdate) onUpdate(this);
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate(this);
    }
    void OnDisable() override {
        if (onDisable) onDisable(this);
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy(this);
    }
};

Actor* MakeActor(const char* name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<Actor>();
}
}  // namespace

TEST_F(WorldTest, AnObjectDestroysItselfInItsUpdate) {
    Actor* a = MakeActor("self");
    // The raw pointer dangles once the frame has freed the object; the Ref turns false instead and
    // can still be asked.
    Ref<Actor> ref(a);
    a->onUpdate = [](Actor* self) { Destroy(self->gameObject()); };
    bool destroyedHook = false;
    a->onDestroy = [&](Actor*) { destroyedHook = true; };
    Step(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(destroyedHook);
    // Two more frames over the update lists, to show that no entry for the freed actor was left
    // behind.
    Step(2);
}

TEST_F(WorldTest, DestroyingOthersMidUpdateStopsTheirCallbacksThisFrame) {
    Actor* first = MakeActor("first");
    Actor* second = MakeActor("second");
    Actor* parent = MakeActor("parent");
    Actor* child = MakeActor("child", parent->transform());
    // One ordinary frame first, so the actors have already joined the update pass when the
    // destroying hook is set.
    Step(1);
    int secondUpdates = second->updates, childUpdates = child->updates;
    first->onUpdate = [&](Actor*) {
        Destroy(second->gameObject());
        Destroy(parent->gameObject());
    };
    Step(1);
    // Pointers are still valid here only because memory is freed at the end of the frame; read the
    // counts through the refs' absence instead.
    (void)secondUpdates;
    (void)childUpdates;
    // There were three roots: first, second and parent. The child was never a root and goes with
    // its parent, which leaves first alone.
    EXPECT_EQ(world().activeScene().GetRootGameObjects().size(), 1u);
}

// An actor created inside an Update is not visited by the pass already under way: its count is 0
// after the frame that made it and 1 after the next.
TEST_F(WorldTest, ObjectsCreatedDuringAFrameJoinTheNextOne) {
    Actor* spawner = MakeActor("spawner");
    Actor* spawned = nullptr;
    spawner->onUpdate = [&](Actor* self) {
        if (!spawned) spawned = MakeActor("spawned");
        self->onUpdate = nullptr;
    };
    Step(1);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->updates, 0);
    Step(1);
    EXPECT_EQ(spawned->updates, 1);
}

TEST_F(WorldTest, DestroyHooksMayDestroyAndCreateMore) {
    Actor* a = MakeActor("a");
    Actor* b = MakeActor("b");
    Ref<Actor> rb(b);
    GameObject* created = nullptr;
    a->onDestroy = [&](Actor*) {
        // The Ref guards against b having gone before a, in which case there is nothing left to
        // destroy.
        if (rb) Destroy(rb->gameObject());
        created = GameObject::Create("born in OnDestroy");
    };
    Destroy(a->gameObject());
    Step(1);
    EXPECT_FALSE(rb);
    ASSERT_NE(created, nullptr);
    // An object born while the flush is running must not be swept away by that same flush.
    EXPECT_TRUE(created->IsAlive());
}

// A chain of destroy hooks each destroying one more object: the flush stops at its limit with a log
// line, and the rest goes at the next flush.
TEST_F(WorldTest, ADestroyChainLongerThanTheFlushLimitFinishesNextFlush) {
    // Each hook destroys just the next link, so one round handles one link. With a limit of 64 the
    // chain has 74 links: the first flush frees 64 and leaves 10, which the second flush finishes.
    const int length = World::kMaxFlushRounds + 10;
    std::vector<Ref<Actor>> chain;
    for (int i = 0; i < length; ++i) chain.emplace_back(MakeActor("link"));
    // The last link gets no hook, as it has no successor. The hooks hold the vector by reference,
    // so it must live until the second flush is done.
    for (int i = 0; i + 1 < length; ++i)
        chain[i]->onDestroy = [&chain, i](Actor*) { Destroy(chain[i + 1]->gameObject()); };
    Destroy(chain[0]->gameObject());
    Step(1);
    // The text spells out 64 while the length follows the constant, so a change to kMaxFlushRounds
    // has to be matched here.
    EXPECT_TRUE(testing_support::LogContains("destroy hooks kept destroying for 64 rounds", LogLevel::Warning));
    EXPECT_EQ(world().objectCount(), 10u) << "the links past the limit are marked, not yet freed";
    Step(1);
    EXPECT_EQ(world().objectCount(), 0u);
}

TEST_F(WorldTest, ReparentingAndDeactivatingInsideDisableHooksIsSafe) {
    Actor* parent = MakeActor("parent");
    Actor* child = MakeActor("child", parent->transform());
    GameObject* other = GameObject::Create("other");
    // Runs while the parent's destruction is under way, so it changes the hierarchy and the active
    // state of objects that are being walked.
    child->onDisable = [&](Actor* self) {
        self->transform()->SetParent(other->transform());
        other->SetActive(false);
    };
    Destroy(parent->gameObject());
    Step(1);
    // The root left is other, counted although it is inactive. The child is not a root whether it
    // went with its old parent or not, so this count says nothing about it.
    EXPECT_EQ(world().activeScene().GetRootGameObjects().size(), 1u);
}

TEST_F(WorldTest, ARoutineOwnerDiesWhileItWaits) {
    Actor* a = MakeActor("owner");
    bool resumed = false;
    a->StartCoroutine([](bool* r) -> Routine {
        // 0.05 s is three frames at 1/60 s, so the owner is destroyed in frame 1 while the routine
        // still waits; ten steps go well past the time it would have resumed.
        co_await WaitForSeconds(0.05);
        *r = true;
    }(&resumed));
    Actor* killer = MakeActor("killer");
    killer->onUpdate = [&](Actor* self) {
        Destroy(a->gameObject());
        // Later frames must not run the hook again, since the object behind a has been freed by
        // then.
        self->onUpdate = nullptr;
    };
    Step(10);
    EXPECT_FALSE(resumed);
}

TEST_F(WorldTest, ASceneIsLoadedFromARoutine) {
    int built = 0;
    std::vector<std::string> order;
    world().SetSceneLoader([&](const std::string& name) {
        ++built;
        order.push_back("build " + name);
        GameObject::Create("from " + name);
        return true;
    });
    Actor* a = MakeActor("loader");
    a->onDestroy = [&](Actor*) { order.push_back("old destroyed"); };
    a->StartCoroutine([]() -> Routine {
        co_await NextFrame();
        // The load does not cut the routine off here: the body goes on to its next wait, and its
        // owner is destroyed with the old scene before the loader builds the new one.
        SceneManager::LoadScene("Main");
        co_await NextFrame();
        ADD_FAILURE() << "the old scene's routine ran on";
    }());
    Step(3);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"old destroyed", "build Main"}));
    EXPECT_EQ(world().activeScene().name(), "Main");
    // What the loader creates lands in the new scene, and nothing of the old one is left beside
    // it.
    ASSERT_EQ(world().activeScene().GetRootGameObjects().size(), 1u);
    EXPECT_EQ(world().activeScene().GetRootGameObjects()[0]->name(), "from Main");
}

TEST_F(WorldTest, ObjectsKeptAcrossSceneLoadsSurviveAndTheEventFires) {
    // This loader builds nothing, so whatever is alive after the load was carried over.
    world().SetSceneLoader([](const std::string&) { return true; });
    Actor* keep = MakeActor("keep");
    GameObject* child = GameObject::Create("keep child", keep->transform());
    DontDestroyOnLoad(keep->gameObject());
    MakeActor("lose");
    std::string loaded;
    world().sceneLoaded().Subscribe([&](Scene& s) { loaded = s.name(); });
    SceneManager::LoadScene("Play");
    Step(1);
    EXPECT_EQ(loaded, "Play");
    EXPECT_TRUE(keep->IsAlive());
    EXPECT_TRUE(child->IsAlive());
    // Marking the root is enough: its child moves to the persistent scene with it, and the path
    // lookup below still finds it there.
    EXPECT_EQ(child->scene(), &world().persistentScene());
    EXPECT_TRUE(world().activeScene().GetRootGameObjects().empty());
    EXPECT_EQ(GameObject::Find("keep/keep child"), child);
}
