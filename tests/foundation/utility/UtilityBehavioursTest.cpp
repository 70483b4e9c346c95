// The small utility behaviours: timed and immediate destruction, keeping across scene loads, player
// settings, static batching, contact forwarding, DestroyIfExist, per-layer cull distances, named
// stopwatches, the FPS read-out and the animation-end check, each on a headless world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/utility/AnimatorCheckEnd.h"
#include "foundation/utility/AutoDestroy.h"
#include "foundation/utility/CBehaviour.h"
#include "foundation/utility/CameraLayerCull.h"
#include "foundation/utility/CollisionTrigger.h"
#include "foundation/utility/CommonPlayerSetting.h"
#include "foundation/utility/DestroyOnAwake.h"
#include "foundation/utility/DontDestroyThis.h"
#include "foundation/utility/ImmediateGui.h"
#include "foundation/utility/ShowFPS.h"
#include "foundation/utility/StaticBatchThis.h"
#include "foundation/utility/StaticBatching.h"
#include "foundation/utility/StopWatchUtil.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using testing_support::ExpectErrors;
using testing_support::LogContains;

namespace {

class Utility : public testing_support::WorldTest {};

// ---- Destruction and keeping ----

struct AutoDestroyCase {
    bool ignoreTimeScale;
    float timeScale;
    int frames;  // at 60 per second; the delay is 0.5 s
    // Whether the object must still exist once the frames have run.
    bool alive;
};

// WorldTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class AutoDestroyTiming : public testing_support::WorldTest, public ::testing::WithParamInterface<AutoDestroyCase> {};

// The fields are set after AddComponent and still count, so the component must not read them for
// good in Awake. The outcome is read through a Ref, which turns false once the object is
// destroyed.
TEST_P(AutoDestroyTiming, DestroysAfterTheDelayInItsOwnTime) {
    const AutoDestroyCase c = GetParam();
    GameObject* go = GameObject::Create("Spark");
    auto* ad = go->AddComponent<AutoDestroy>();
    ad->delay = 0.5f;
    ad->ignoreTimeScale = c.ignoreTimeScale;
    engine::Time::SetTimeScale(c.timeScale);
    engine::Ref<GameObject> ref(go);
    Step(c.frames);
    EXPECT_EQ(static_cast<bool>(ref), c.alive);
}

// Thirty frames make the 0.5 s delay. The cases stay two or three frames clear of it, 28 being
// 0.47 s and 33 being 0.55 s, so they do not depend on which frame is counted first. At double
// speed 18 frames already make 0.6 s of game time.
INSTANTIATE_TEST_SUITE_P(Cases, AutoDestroyTiming,
                         ::testing::Values(AutoDestroyCase{false, 1, 28, true},   // not before the delay
                                           AutoDestroyCase{false, 1, 33, false},  // game time, running
                                           AutoDestroyCase{false, 0, 120, true},  // game time stands still
                                           AutoDestroyCase{true, 0, 28, true},    // real time, paused game
                                           AutoDestroyCase{true, 0, 33, false},
                                           AutoDestroyCase{false, 2, 18, false}));  // twice as fast

// The delay is 12 frames. Two frames let the countdown begin, and the 30 inactive ones would have
// been more than enough to finish it.
TEST_F(Utility, AutoDestroyOnADeactivatedObjectDoesNotFire) {
    GameObject* go = GameObject::Create("Spark");
    go->AddComponent<AutoDestroy>()->delay = 0.2f;
    Step(2);
    go->SetActive(false);
    Step(30);
    EXPECT_TRUE(go->IsAlive());
}

TEST_F(Utility, DestroyOnAwakeAndDontDestroyThisActWhenCreated) {
    GameObject* doomed = GameObject::Create("EditorOnly");
    doomed->AddComponent<DestroyOnAwake>();
    // No step is taken in between: the destruction happens inside AddComponent. The object can
    // still be asked whether it is alive.
    EXPECT_FALSE(doomed->IsAlive());

    GameObject* root = GameObject::Create("Services");
    GameObject* child = GameObject::Create("Audio", root->transform());
    EXPECT_EQ(root->scene(), &world().activeScene());
    {
        // A child keeps its root, with a warning.
        child->AddComponent<DontDestroyThis>();
    }
    // The component sits on the child, yet the root changes scene and takes the child with it, so
    // the hierarchy stays whole.
    EXPECT_EQ(root->scene(), &world().persistentScene());
    EXPECT_EQ(child->scene(), &world().persistentScene());
    EXPECT_TRUE(LogContains("keeps its root"));
}

// Destruction shows in IsAlive at once. The second call comes before the step, while the transform
// can still be read, and must do nothing, as must the call with null.
TEST_F(Utility, DestroyIfExistTakesOnlyALiveTransform) {
    GameObject* a = GameObject::Create("A");
    CBehaviour::DestroyIfExist(a->transform());
    EXPECT_FALSE(a->IsAlive());
    CBehaviour::DestroyIfExist(a->transform());  // already destroyed: nothing more
    CBehaviour::DestroyIfExist(nullptr);
    Step();
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

// ---- Settings ----

TEST_F(Utility, CommonPlayerSettingSetsFrameRateAndSleep) {
    engine::NullRenderDevice device;
    engine::InstallRendering(world(), &device);
    ASSERT_TRUE(device.screenSaverEnabled());

    GameObject* go = GameObject::Create("Settings");
    auto* s = go->AddComponent<CommonPlayerSetting>();
    (void)s;
    // The component's defaults are applied within AddComponent, so no step is needed before
    // checking them.
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_TRUE(engine::Screen::neverSleep());
    EXPECT_FALSE(device.screenSaverEnabled());
    // The device is a local of this test and the world lives on until TearDown, so the render
    // system has to let go of it here.
    engine::RenderSystem::Get().SetDevice(nullptr);
}

TEST_F(Utility, CommonPlayerSettingFromATemplateValue) {
    // Fields are set before Awake when built from data; here by a built-but-not-woken object.
    GameObject* go = nullptr;
    {
        // Outside a build scope AddComponent wakes the component at once, and it would apply 60
        // and true before these fields could be changed. Inside the scope Awake waits for
        // AwakeSubtree.
        engine::World::BuildScope scope(world());
        go = GameObject::Create("Settings");
        auto* s = go->AddComponent<CommonPlayerSetting>();
        s->targetFrameRate = 30;
        s->neverSleep = false;
    }
    world().AwakeSubtree(go);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    EXPECT_FALSE(engine::Screen::neverSleep());
}

// ---- Static batching ----

TEST_F(Utility, StaticBatchThisHandsItsRenderersToTheCombinerOnce) {
    std::vector<std::pair<std::string, size_t>> calls;
    StaticBatching::SetCombiner([&](GameObject* root, const std::vector<engine::Renderer*>& r) {
        calls.emplace_back(root->name(), r.size());
    });
    GameObject* root = GameObject::Create("Clouds");
    for (const char* n : {"C1", "C2"}) GameObject::Create(n, root->transform())->AddComponent<engine::SpriteRenderer>();
    GameObject* off = GameObject::Create("Hidden", root->transform());
    off->AddComponent<engine::SpriteRenderer>();
    // An inactive child is left out, which is why two renderers are counted below and not three.
    off->SetActive(false);
    root->AddComponent<StaticBatchThis>();
    EXPECT_TRUE(calls.empty());  // at Start, not at creation
    // Three steps and still one call: the batching happens once, not on each frame.
    Step(3);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::pair<std::string, size_t>{"Clouds", 2}));
    StaticBatching::SetCombiner(nullptr);
    // Without a combiner Combine still returns the number of renderers it found, and a null root
    // counts as none.
    EXPECT_EQ(StaticBatching::Combine(root), 2);
    EXPECT_EQ(StaticBatching::Combine(nullptr), 0);
}

// ---- Contacts ----

TEST_F(Utility, CollisionTriggerForwardsEachKindAndSkipsUnsetCallbacks) {
    GameObject* go = GameObject::Create("Bullet");
    auto* ct = go->AddComponent<CollisionTrigger>();
    // The contact methods are called through the base class, so the test reaches CollisionTrigger
    // by way of the virtual overrides.
    engine::MonoBehaviour* asBehaviour = ct;
    std::vector<std::string> seen;
    engine::Collision2D contact;
    asBehaviour->OnTriggerEnter2D(nullptr);  // nothing set: nothing happens
    asBehaviour->OnCollisionExit2D(contact);
    ct->onTriggerEnter = [&](engine::Collider2D*) { seen.push_back("trigger enter"); };
    ct->onTriggerExit = [&](engine::Collider2D*) { seen.push_back("trigger exit"); };
    ct->onCollisionEnter = [&](const engine::Collision2D& c) { seen.push_back(c.contactCount ? "hit 1" : "hit 0"); };
    // This callback replaces itself while it is running. The assignment is its last act, so it
    // touches none of its captures afterwards.
    ct->onCollisionExit = [&](const engine::Collision2D&) {
        seen.push_back("apart");
        ct->onCollisionExit = nullptr;  // a callback may clear itself
    };
    contact.contactCount = 1;
    // The null collider is passed straight on to the callback, which ignores it here.
    asBehaviour->OnTriggerEnter2D(nullptr);
    asBehaviour->OnTriggerExit2D(nullptr);
    asBehaviour->OnCollisionEnter2D(contact);
    asBehaviour->OnCollisionExit2D(contact);
    // The callback cleared itself during the first exit, so this second one finds nothing to call
    // and "apart" is recorded once.
    asBehaviour->OnCollisionExit2D(contact);
    EXPECT_EQ(seen, (std::vector<std::string>{"trigger enter", "trigger exit", "hit 1", "apart"}));
}

// ---- Layer cull distances ----

class LayerCull : public testing_support::WorldTest {
protected:
    // No device is needed: the tests look at the stored distances and at ShouldDraw, not at
    // pixels.
    void SetUp() override { engine::InstallRendering(world(), nullptr); }
    // Bias is static and would carry over into the next test, so it goes back to 1.
    void TearDown() override { CameraLayerCull::Bias = 1.0f; }
};

// With a bias of 2, layer 8 gets 2 x 30 = 60. Layer 9 gets 2 x 10 = 20 and then 2 x 12 = 24 from
// the later entry. Layers 40 and -1 lie outside 0 to 31, so they are logged and store nothing. The
// distances reach the camera in the first step, so the bias and the list must be set before it.
TEST_F(LayerCull, DistancesAreBiasTimesDistanceAndReachTheCamera) {
    CameraLayerCull::Bias = 2.0f;
    GameObject* go = GameObject::Create("Main Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    auto* cull = go->AddComponent<CameraLayerCull>();
    cull->LayerCull = {{8, 30}, {9, 10}, {9, 12}, {40, 5}, {-1, 5}};
    EXPECT_EQ(CameraLayerCull::Ins(), cull);
    EXPECT_EQ(CameraCullDistances::Get(*camera), nullptr);  // not before Start
    {
        ExpectErrors guard;
        Step();
        EXPECT_TRUE(LogContains("layer 40"));
        EXPECT_TRUE(LogContains("layer -1"));
    }
    const CameraCullDistances::Distances* d = CameraCullDistances::Get(*camera);
    ASSERT_NE(d, nullptr);
    for (int layer = 0; layer < 32; ++layer) {
        const float want = layer == 8 ? 60.0f : layer == 9 ? 24.0f : 0.0f;  // a later entry wins
        EXPECT_FLOAT_EQ((*d)[static_cast<size_t>(layer)], want) << layer;
    }
    // The limit itself is still drawn: 60.0 passes and 60.5 does not. Layer 33 has no slot in the
    // table and is treated as having no limit.
    EXPECT_TRUE(CameraCullDistances::ShouldDraw(*camera, 8, 60.0f));
    EXPECT_FALSE(CameraCullDistances::ShouldDraw(*camera, 8, 60.5f));
    EXPECT_TRUE(CameraCullDistances::ShouldDraw(*camera, 0, 1e6f));  // 0: no limit
    EXPECT_TRUE(CameraCullDistances::ShouldDraw(*camera, 33, 1e6f));
    // The camera's entry goes as soon as the camera is destroyed, without waiting for a step.
    engine::Destroy(camera);
    EXPECT_EQ(CameraCullDistances::Get(*camera), nullptr);
}

// The distances are worked out even with no camera to receive them: 7 times the bias of 1 stays 7.
TEST_F(LayerCull, WithoutACameraItLogs) {
    auto* cull = GameObject::Create("NoCamera")->AddComponent<CameraLayerCull>();
    cull->LayerCull = {{3, 7}};
    ExpectErrors guard;
    Step();
    EXPECT_TRUE(LogContains("no camera"));
    EXPECT_FLOAT_EQ(cull->distances()[3], 7.0f);
}

// ---- Stopwatches ----

TEST_F(Utility, StopWatchLogsElapsedMillisecondsAndForgetsTheName) {
    // A hand-moved clock in milliseconds; the lambda reads this variable by reference, so adding
    // to it lets time pass. "tables" runs from 1000 and "inner" from 1042. Both stop at 1050,
    // giving 50 and 8, so overlapping watches do not disturb each other.
    int64_t now = 1000;
    StopWatchUtil::SetClock([&] { return now; });
    StopWatchUtil::Start("tables");
    now += 42;
    StopWatchUtil::Start("inner");
    now += 8;
    EXPECT_EQ(StopWatchUtil::Stop("inner"), 8);
    EXPECT_EQ(StopWatchUtil::Stop("tables"), 50);
    EXPECT_TRUE(LogContains("tables : 50"));
    EXPECT_TRUE(LogContains("inner : 8"));
    EXPECT_FALSE(StopWatchUtil::IsRunning("tables"));
}

TEST_F(Utility, StopWatchMisuseIsLoggedAndChangesNothing) {
    int64_t now = 0;
    StopWatchUtil::SetClock([&] { return now; });
    ExpectErrors guard;
    StopWatchUtil::Start("a");
    now = 30;
    StopWatchUtil::Start("a");  // already running: the first start stands
    EXPECT_TRUE(LogContains("already running"));
    now = 100;
    // Had the second Start restarted the watch, this would be 70.
    EXPECT_EQ(StopWatchUtil::Stop("a"), 100);
    // The first Stop removed the name, so the second has nothing to measure and returns -1, which
    // cannot be mistaken for an elapsed time of 0.
    EXPECT_EQ(StopWatchUtil::Stop("a"), -1);
    EXPECT_TRUE(LogContains("was not started"));
}

// ---- The FPS read-out ----

struct RecordingGui : IImmediateGui {
    struct Call {
        engine::Rect rect;
        std::string text;
        GUIStyle style;
    };
    std::vector<Call> calls;
    void Label(const engine::Rect& rect, std::string_view text, const GUIStyle& style) override {
        calls.push_back({rect, std::string(text), style});
    }
};

class FpsReadout : public ::testing::Test {
protected:
    // Each test calls this first, since the step length differs and has to be given when the world
    // is made. With no device the screen size comes from the headless setting; a height of 1280 is
    // twice the 640 at which the label has scale 1.
    void Open(double step) {
        tw = std::make_unique<testing_support::TestWorld>(step);
        engine::InstallRendering(*tw->world, nullptr).SetHeadlessScreenSize(720, 1280);
        fps = GameObject::Create("FPS")->AddComponent<ShowFPS>();
    }
    // Runs one drawing pass over the registered clients and returns the single label. The check
    // for an empty list keeps front() from being called on one when the expectation above has
    // failed.
    RecordingGui::Call Draw() {
        RecordingGui gui;
        ImmediateGui::Draw(gui);
        EXPECT_EQ(gui.calls.size(), 1u);
        return gui.calls.empty() ? RecordingGui::Call{} : gui.calls.front();
    }
    std::unique_ptr<testing_support::TestWorld> tw;
    ShowFPS* fps = nullptr;
};

// The reading comes once more than 0.1 s has built up: two frames give 0.08 s, three give 0.12 s,
// and 3 / 0.12 = 25.
TEST_F(FpsReadout, TwentyFiveFramesASecondReadRedAndScaleWithTheScreen) {
    Open(1.0 / 25.0);
    tw->Step(2);  // 0.08 s: no reading yet
    EXPECT_EQ(Draw().text, "fps 0.00");
    tw->Step(1);  // 0.12 s
    EXPECT_NEAR(fps->fps, 25.0f, 0.01f);
    const RecordingGui::Call c = Draw();
    EXPECT_EQ(c.text, "fps 25.00");
    EXPECT_EQ(c.style.textColor, engine::Color::red());
    EXPECT_EQ(c.style.fontSize, 32);  // 16 x 1280 / 640
    // At twice the scale x, width and height double, from 100, 100 and 20 to 200, 200 and 40. The
    // top edge does not scale with them: it stays 100 above the bottom, 1280 - 100 = 1180.
    EXPECT_FLOAT_EQ(c.rect.x, 200);
    EXPECT_FLOAT_EQ(c.rect.y, 1180);
    EXPECT_FLOAT_EQ(c.rect.width, 200);
    EXPECT_FLOAT_EQ(c.rect.height, 40);
}

// The seventh frame takes the time past 0.1 s, and 7 frames in 0.1167 s read 60. That reading sets
// the frame count back to 0, so three more frames make it 3.
TEST_F(FpsReadout, SixtyFramesASecondReadGreenAndTheCountRestarts) {
    Open(1.0 / 60.0);
    tw->Step(6);  // 0.1 s exactly is not past the interval
    EXPECT_EQ(fps->fps, 0.0f);
    tw->Step(1);
    EXPECT_NEAR(fps->fps, 60.0f, 0.05f);
    EXPECT_EQ(fps->frames, 0);
    EXPECT_EQ(Draw().style.textColor, engine::Color::green());
    tw->Step(3);
    EXPECT_EQ(fps->frames, 3);
    fps->SetEnabled(false);  // a disabled read-out draws nothing
    // The Draw helper is not used here because it expects exactly one label.
    RecordingGui gui;
    ImmediateGui::Draw(gui);
    EXPECT_TRUE(gui.calls.empty());
}

// ---- Animation end ----

class EndCounter : public AnimatorCheckEnd {
public:
    std::vector<float> times;
    std::vector<std::string> clips;
    void OnAnimatorStateEnd(const engine::AnimatorStateInfo& info, const engine::AnimatorState* clip) override {
        times.push_back(info.normalizedTime);
        clips.push_back(clip ? clip->name : "<none>");
    }
};

class AnimationEnd : public ::testing::Test {
protected:
    // Builds an object with an animator whose single state lasts 0.5 s, so normalized time
    // advances by twice the step each frame. The animator sits on the same object as the counter.
    void Open(double step, bool loop) {
        tw = std::make_unique<testing_support::TestWorld>(step);
        engine::InstallRendering(*tw->world, nullptr);
        auto controller = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState spin;
        spin.name = "Spin";
        spin.length = 0.5f;
        spin.loop = loop;
        controller->AddState(spin);
        GameObject* go = GameObject::Create("Propeller");
        go->AddComponent<engine::Animator>()->SetController(controller);
        counter = go->AddComponent<EndCounter>();
    }
    std::unique_ptr<testing_support::TestWorld> tw;
    EndCounter* counter = nullptr;
};

// The last tenth of a loop is 0.05 s, about three frames, so firing on each of them would give far
// more than three ends.
TEST_F(AnimationEnd, LoopingStateFiresOncePerLoopNotOnEveryFrameOfItsLastTenth) {
    Open(1.0 / 60.0, true);
    tw->Step(95);  // 1.58 s: three passes through the last tenth (at 0.45, 0.95 and 1.45 s)
    ASSERT_EQ(counter->times.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Normalized time keeps growing across loops, so the three ends lie near 0.9, 1.9 and 2.9,
        // and taking off i leaves the part within the loop. A frame is 1/30 of a loop, so the
        // first frame inside the last tenth is still below 0.95.
        EXPECT_GE(counter->times[i] - static_cast<float>(i), 0.9f) << i;
        EXPECT_LT(counter->times[i] - static_cast<float>(i), 0.95f) << i;
        EXPECT_EQ(counter->clips[i], "Spin");
    }
}

// Within the loop the positions run 0, 0.6, 0.2, 0.8, 0.4, 0, 0.6, 0.2. None reaches 0.9, so an
// end can be told only from the position falling. A rise clears the mark, as at 1.8 and 3.6, and
// the next fall counts again.
TEST_F(AnimationEnd, AWrapPastTheEndWithinOneFrameCountsAsAnEnd) {
    Open(0.3, true);  // 0.6 loops a frame: the last tenth is never seen, only the wrap
    // Update sees t = 0, 0.6, 1.2, 1.8, 2.4, 3.0, 3.6, 4.2: ends at 1.2, 2.4 and 4.2 (3.0 wraps while
    // the end of 2.4 is still set, and only 3.6 clears it).
    tw->Step(8);
    EXPECT_EQ(counter->times.size(), 3u);
}

TEST_F(AnimationEnd, WithoutAnAnimatorItWarnsOnce) {
    // Made by hand rather than through Open, which would add the animator that has to be absent
    // here.
    tw = std::make_unique<testing_support::TestWorld>();
    GameObject::Create("Bare")->AddComponent<EndCounter>();
    tw->Step(5);
    // Five frames and one message: the warning is not repeated on each update.
    EXPECT_EQ(testing_support::CountLogs("no animator"), 1);
}

}  // namespace
