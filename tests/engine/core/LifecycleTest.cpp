// Lifecycle and frame order of components, deferred destruction and weak references.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::WorldTest;

namespace {
// Shared by the callbacks, hooks and routines in these tests. Entries are only appended, so the
// order in the vector is the order of the calls, and most tests compare the whole vector. Tests
// clear it just before the step they want to examine.
std::vector<std::string> g_log;

class Recorder : public MonoBehaviour {
public:
    // Read at each call, not stored at creation. A test can set it only after AddComponent
    // returns, so on an active object Awake and OnEnable are still logged under the default "r".
    std::string tag = "r";
    // Silences only the three per-frame callbacks. Start, enabling, disabling and destruction are
    // still logged, so a test can step frames and compare the log exactly.
    bool recordFrames = true;
    void Awake() override { g_log.push_back(tag + ".Awake"); }
    void OnEnable() override { g_log.push_back(tag + ".OnEnable"); }
    void Start() override { g_log.push_back(tag + ".Start"); }
    void FixedUpdate() override {
        if (recordFrames) g_log.push_back(tag + ".FixedUpdate");
    }
    void Update() override {
        if (recordFrames) g_log.push_back(tag + ".Update");
    }
    void LateUpdate() override {
        if (recordFrames) g_log.push_back(tag + ".LateUpdate");
    }
    void OnDisable() override { g_log.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_log.push_back(tag + (p ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { g_log.push_back(tag + ".Quit"); }
};

class FrameProbe : public MonoBehaviour {
public:
    void Start() override {
        StartCoroutine(Loop());
        // The period of 0.0001 s is far below a frame of 1/60 s, so the call is due again in each
        // frame. The frame order test expects a single "invoke" per frame all the same, not one
        // for each elapsed period.
        InvokeRepeating("tick", 0.0f, 0.0001f, [] { g_log.push_back("invoke"); });
    }
    // Waits before it logs, so starting it adds no entry. Each resumption then adds exactly one
    // "routine".
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            g_log.push_back("routine");
        }
    }
};

class LifecycleTest : public WorldTest {
protected:
    // The log is global and outlives a test, so entries of an earlier test would otherwise break
    // the exact comparisons.
    void SetUp() override { g_log.clear(); }
};
}  // namespace

TEST_F(LifecycleTest, FrameRunsEveryPhaseInTheDocumentedOrder) {
    // Only the first entry has to spell out std::pair: the element type is deduced from it and the
    // other braces convert to it.
    for (auto [phase, name] : {std::pair{FramePhase::Input, "input"}, {FramePhase::Physics, "physics"},
                               {FramePhase::Pointer, "pointer"}, {FramePhase::Tweens, "tweens"},
                               {FramePhase::Render, "render"}, {FramePhase::EndOfFrame, "endOfFrame"}}) {
        // The hook runs in later frames, when the loop variables are gone, so the lambda captures
        // its own string.
        std::string n = name;
        world().AddHook(phase, [n] { g_log.push_back(n); });
    }
    GameObject* go = GameObject::Create("probe");
    go->AddComponent<Recorder>();
    go->AddComponent<FrameProbe>();
    // The fixed step equals the frame step, so each frame has exactly one fixed step.
    world().time().fixedDeltaTime = 1.0 / 60.0;
    // The first frame takes up the Start calls, which also launch the routine and the repeating
    // call. The second frame then shows the steady order alone.
    Step(1);
    g_log.clear();
    Step(1);
    // Hooks run after the callbacks of their phase: "physics" follows FixedUpdate and "render"
    // follows LateUpdate. Routines and repeating calls come between Update and the tweens.
    std::vector<std::string> expected = {"input", "r.FixedUpdate", "physics", "pointer", "r.Update", "routine",
                                         "invoke", "tweens", "r.LateUpdate", "render", "endOfFrame"};
    EXPECT_EQ(g_log, expected);
}

// A stalled frame: its delta is capped, its fixed steps are limited and the rest dropped, both logged.
TEST_F(LifecycleTest, AStalledFrameIsCappedAndItsFixedStepsLimited) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    world().Frame(1.0 / 60.0);
    g_log.clear();
    world().Frame(5.0);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "r.FixedUpdate"), World::kMaxFixedStepsPerFrame);
    // The unscaled delta is capped too: it reads the maximum, not the 5 s passed in.
    EXPECT_NEAR(world().time().unscaledDeltaTime, world().time().maximumDeltaTime, 1e-12);
    // Both messages are matched with their numbers. Changing the maximum delta, the step limit or
    // the wording means changing these strings as well.
    EXPECT_TRUE(testing_support::LogContains("a frame of 5.000 s counts as 0.333 s", LogLevel::Info));
    EXPECT_TRUE(testing_support::LogContains("8 fixed steps in one frame", LogLevel::Warning));
    g_log.clear();
    // If the unspent time were carried over, this short frame would again run several fixed steps
    // instead of one.
    world().Frame(0.02);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "r.FixedUpdate"), 1) << "the dropped time does not come back";
    r->recordFrames = false;
}

TEST_F(LifecycleTest, CreationHooksRunBeforeTheCallReturnsAndStartBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_log.clear();
    Step(1);
    // The front entry is checked because FixedUpdate comes before Update in a frame, so Start has
    // to precede both.
    EXPECT_EQ(g_log.front(), "r.Start") << "no FixedUpdate or Update before Start";
    auto start = std::find(g_log.begin(), g_log.end(), "r.Start");
    auto update = std::find(g_log.begin(), g_log.end(), "r.Update");
    ASSERT_NE(start, g_log.end());
    EXPECT_LT(start, update);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "r.Start"), 1);
    g_log.clear();
    Step(1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "r.Start"), 0);
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivation) {
    GameObject* parent = GameObject::Create("parent");
    // Deactivated before the child exists, so the child is never active in the hierarchy and its
    // Awake is held back, even across the two frames below.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    auto* r = child->AddComponent<Recorder>();
    r->recordFrames = false;
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    Step(2);
    EXPECT_TRUE(g_log.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_log.clear();
    parent->SetActive(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable"}));
    g_log.clear();
    // OnDisable was already sent when the parent was deactivated, so disabling the behaviour now
    // logs nothing. Awake is not repeated on the next activation either.
    r->SetEnabled(false);
    parent->SetActive(true);
    EXPECT_TRUE(g_log.empty()) << "a disabled behaviour gets no OnEnable";
    r->SetEnabled(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredButRefsReadNullAtOnce) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Recorder>()->recordFrames = false;
    Ref<GameObject> refParent(parent), refChild(child);
    Ref<Recorder> refComp(child->GetComponent<Recorder>());
    size_t before = world().objectCount();
    g_log.clear();
    // Destroying the parent marks the whole subtree: the references to the child and to its
    // component read null although only the parent was passed.
    Destroy(parent);
    EXPECT_FALSE(refParent);
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(refComp);
    EXPECT_TRUE(g_log.empty()) << "OnDisable/OnDestroy wait for the end of the frame";
    EXPECT_EQ(world().objectCount(), before);
    Step(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
    // The parent and the child make two. The Recorder is not counted as an object.
    EXPECT_EQ(world().objectCount(), before - 2);
    EXPECT_TRUE(world().activeScene().GetRootGameObjects().empty());
}

TEST_F(LifecycleTest, DestroyedComponentStopsUpdatingAndLeavesItsObject) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Step(1);
    g_log.clear();
    Destroy(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    // Per-frame recording is still on here, so the exact log below also proves that no
    // FixedUpdate, Update or LateUpdate reached the component after Destroy.
    Step(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsItsGameTime) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5);
    // At 1/60 s a frame, 29 frames make about 0.483 s, short of the delay. The 30th reaches 0.5 s.
    Step(29);
    EXPECT_TRUE(ref);
    Step(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ApplicationEventsReachEveryLiveBehaviour) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>()->tag = "a";
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Recorder>()->tag = "b";
    GameObject* c = GameObject::Create("c");
    c->AddComponent<Recorder>()->tag = "c";
    // This logs an OnDisable, hence the clear below. The inactive object then receives neither
    // event.
    c->SetActive(false);
    g_log.clear();
    world().SendApplicationPause(true);
    world().SendApplicationQuit();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Pause", "b.Pause", "a.Quit", "b.Quit"}));
}

TEST_F(LifecycleTest, ChildQueriesSkipDestroyedAndHonourInactive) {
    GameObject* root = GameObject::Create("root");
    GameObject* c1 = GameObject::Create("c1", root->transform());
    GameObject* c2 = GameObject::Create("c2", root->transform());
    GameObject* c3 = GameObject::Create("c3", root->transform());
    for (GameObject* g : {c1, c2, c3}) g->AddComponent<Recorder>()->recordFrames = false;
    c2->SetActive(false);
    // No frame is stepped afterwards, so c3 is still awaiting its removal while the queries and
    // childCount already leave it out.
    Destroy(c3);
    std::vector<Recorder*> found;
    root->GetComponentsInChildren<Recorder>(found, true);
    // c1 and the inactive c2. Without inactive objects only c1 remains.
    EXPECT_EQ(found.size(), 2u);
    found.clear();
    root->GetComponentsInChildren<Recorder>(found, false);
    EXPECT_EQ(found.size(), 1u);
    EXPECT_EQ(root->transform()->childCount(), 2);
}

namespace {
// Classes overriding different hooks, directly, through a base, or privately.
class OnlyUpdate : public MonoBehaviour {
public:
    std::string tag = "u";
    void Update() override { g_log.push_back(tag + ".Update"); }
};
class LateBase : public MonoBehaviour {
public:
    std::string tag = "l";
    void LateUpdate() override { g_log.push_back(tag + ".LateUpdate"); }
};
class LateThroughBase : public LateBase {
public:
    void FixedUpdate() override { g_log.push_back(tag + ".FixedUpdate"); }
};
class PrivateUpdate : public MonoBehaviour {
public:
    std::string tag = "p";

private:
    void Update() override { g_log.push_back(tag + ".Update"); }
};
class Silent : public MonoBehaviour {
public:
    void Start() override { g_log.push_back("s.Start"); }
};
class OnlyStay : public MonoBehaviour {
public:
    // The empty body is enough: overriding the hook is what sets its bit, whatever the function
    // does.
    void OnTriggerStay2D(Collider2D*) override {}
};
}  // namespace

TEST_F(LifecycleTest, EachClassIsCalledForTheUpdateHooksItOverridesOnly) {
    struct Case {
        const char* name;
        uint32_t hooks;
        uint32_t expected;
        bool exact;  // else at least these (a hook the class hides may count as overridden)
    };
    const Case cases[] = {
        {"none but Start", MakeComponent<Silent>()->hooks(), 0u, true},
        {"Update", MakeComponent<OnlyUpdate>()->hooks(), kHookUpdate, true},
        {"LateUpdate in the base, FixedUpdate in the class", MakeComponent<LateThroughBase>()->hooks(),
         kHookLateUpdate | kHookFixedUpdate, true},
        {"a private override counts", MakeComponent<PrivateUpdate>()->hooks(), kHookUpdate, false},
        {"a contact hook", MakeComponent<OnlyStay>()->hooks(), kHookTriggerStay, true},
    };
    // An exact case compares the whole mask. Otherwise the mask is first reduced to the expected
    // bits, so PrivateUpdate passes with kHookUpdate set even if further bits are set too.
    for (const Case& c : cases) EXPECT_EQ(c.exact ? c.hooks : c.hooks & c.expected, c.expected) << c.name;

    // In the frame: each list keeps the order in which the behaviours were added.
    world().time().fixedDeltaTime = 1.0 / 60.0;
    GameObject* go = GameObject::Create("a");
    go->AddComponent<OnlyUpdate>()->tag = "u1";
    go->AddComponent<Silent>();
    go->AddComponent<LateThroughBase>()->tag = "l1";
    go->AddComponent<PrivateUpdate>();
    GameObject* other = GameObject::Create("b");
    other->AddComponent<OnlyUpdate>()->tag = "u2";
    // Made from its registered name, as templates make components.
    TypeRegistry::Get().Class<LateThroughBase>("LifecycleTest.LateThroughBase");
    // The overload taking a registered type returns a base pointer. The cast is valid because the
    // type passed is that of LateThroughBase.
    auto* byName = static_cast<LateThroughBase*>(
        other->AddComponent(*TypeRegistry::Get().Of<LateThroughBase>()));
    byName->tag = "l2";
    EXPECT_EQ(byName->hooks(), kHookLateUpdate | kHookFixedUpdate);
    // Lets Silent log its Start, so that the next frame holds per-frame calls only.
    Step(1);
    g_log.clear();
    Step(1);
    // Calls are grouped by hook, not by object: "p" on the first object runs before "u2" on the
    // second because it was added earlier. Silent has no entry.
    EXPECT_EQ(g_log, (std::vector<std::string>{"l1.FixedUpdate", "l2.FixedUpdate", "u1.Update", "p.Update",
                                               "u2.Update", "l1.LateUpdate", "l2.LateUpdate"}));
    // Removed from every list it was in, the others keep their order.
    Destroy(go->GetComponent<LateThroughBase>());
    // "l1" was in two lists and "u1" in one. The next step completes the removal, and the frame
    // after it shows what is left.
    Destroy(go->GetComponent<OnlyUpdate>());
    Step(1);
    g_log.clear();
    Step(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"l2.FixedUpdate", "p.Update", "u2.Update", "l2.LateUpdate"}));
}
