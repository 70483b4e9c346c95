// Animator states, triggers and bools with transitions, sprite sequences and key clips.
#include "engine/render/Animator.h"

#include "engine/json/Json.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Gives each test a sprite object playing a four-state controller: Idle is the resting state,
// Explode runs a sprite sequence, Blink animates keys and Fast waits on a float. World steps last
// 1/60 s.
class Animators : public testing_support::WorldTest {
protected:
    void SetUp() override {
        InstallRendering(world(), nullptr);
        std::vector<uint8_t> px(4 * 4 * 4, 255);
        // Three separate sprites let the tests tell by identity which frame is showing.
        for (int i = 0; i < 3; ++i) {
            frames.push_back(Sprite::Create(device.CreateTexture(4, 4, px.data()), {0, 0, 4, 4}));
            frames.back()->SetName("f" + std::to_string(i));
        }
        controller = std::make_shared<AnimatorController>();
        // AddParameter and AddState return indices, and the transitions below refer to parameters
        // and states by those numbers.
        const int boom = controller->AddParameter("boom", AnimatorParameterType::Trigger);
        const int blink = controller->AddParameter("blink", AnimatorParameterType::Bool);
        const int speed = controller->AddParameter("speed", AnimatorParameterType::Float);
        AnimatorState idle;
        idle.name = "Idle";
        AnimatorState explode;
        explode.name = "Explode";
        explode.sprites = frames;
        // Three sprites at 10 per second make the state 0.3 s long, the length that normalized
        // time and exit time are measured against.
        explode.frameRate = 10;
        explode.loop = false;
        AnimatorState blinking;
        blinking.name = "Blink";
        blinking.colorKeys = {{0, Color::white()}, {0.5f, Color(1, 1, 1, 0)}, {1, Color::white()}};
        // The easing belongs to the key being approached: InQuad on the second key shapes the
        // whole way from scale 1 to 2.
        blinking.scaleKeys = {{0, Vector3::one()}, {1, Vector3(2, 2, 1), Ease::InQuad}};
        blinking.positionKeys = {{0, Vector3::zero()}, {1, Vector3(0, 1, 0)}};
        AnimatorState fast;
        fast.name = "Fast";
        fast.length = 1;
        const int sIdle = controller->AddState(idle);
        const int sExplode = controller->AddState(explode);
        const int sBlink = controller->AddState(blinking);
        const int sFast = controller->AddState(fast);
        // The last two values are the exit-time switch and the exit time in normalized units. With
        // the switch off, the conditions alone decide.
        controller->AddTransition({sIdle, sExplode, {{boom, AnimatorConditionMode::If, 0}}, false, 1});
        // No conditions, only an exit time of 1: Explode leaves by itself after one full pass.
        controller->AddTransition({sExplode, sIdle, {}, true, 1});
        // Source -1 stands for any state, so Blink can be entered from wherever the animator is.
        controller->AddTransition({-1, sBlink, {{blink, AnimatorConditionMode::If, 0}}, false, 1});
        controller->AddTransition({sBlink, sIdle, {{blink, AnimatorConditionMode::IfNot, 0}}, false, 1});
        controller->AddTransition({sIdle, sFast, {{speed, AnimatorConditionMode::Greater, 2}}, false, 1});

        go = GameObject::Create("Plane");
        // A rest position away from the origin shows whether position keys add to it or overwrite
        // it.
        go->transform()->SetLocalPosition({5, 0, 0});
        sr = go->AddComponent<SpriteRenderer>();
        animator = go->AddComponent<Animator>();
        animator->SetController(controller);
    }
    NullRenderDevice device;
    std::vector<SpritePtr> frames;
    std::shared_ptr<AnimatorController> controller;
    GameObject* go = nullptr;
    SpriteRenderer* sr = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Animators, TriggerPlaysTheSequenceOnceAndExitTimeReturns) {
    Step();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetTrigger("boom");
    // The step that takes the transition leaves the new state at time zero, so the frame counts
    // below start from here.
    Step();
    EXPECT_EQ(animator->currentStateName(), "Explode");
    EXPECT_EQ(sr->sprite(), frames[0]);
    Step(7);  // 0.117 s in
    EXPECT_EQ(sr->sprite(), frames[1]);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 7.0f / 60.0f / 0.3f, 1e-4f);
    // Now 13 frames in, 0.217 s, which falls in the third sprite's span from 0.2 to 0.3 s.
    Step(6);
    EXPECT_EQ(sr->sprite(), frames[2]);
    Step(6);  // past 0.3 s: exit time reached
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(sr->sprite(), frames[2]);  // Idle drives nothing
    // A trigger that stayed set would send Idle back to Explode during these frames.
    Step(30);
    EXPECT_EQ(animator->currentStateName(), "Idle");  // the trigger was consumed
}

TEST_F(Animators, BoolFromAnyStateAndKeysShapeColourScaleAndPosition) {
    animator->SetBool("blink", true);
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Blink"));
    // Play takes a normalized start time and applies the keys at once, without a step. Halfway
    // through, alpha is at its zero key and the squared easing gives a scale of 1 + 0.25.
    animator->Play("Blink", 0.5f);
    EXPECT_NEAR(sr->color().a, 0.0f, 1e-5f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.25f, 1e-5f);  // InQuad at half way
    EXPECT_NEAR(go->transform()->localPosition().y, 0.5f, 1e-5f);
    EXPECT_NEAR(go->transform()->localPosition().x, 5.0f, 1e-5f);  // offsets from the rest position
    // 15 frames move the time from 0.5 to 0.75 s, midway between alpha 0 and alpha 1.
    Step(15);
    EXPECT_NEAR(sr->color().a, 0.5f, 1e-3f);
    Step(45);  // looping: 0.5 of the next pass
    EXPECT_NEAR(sr->color().a, 0.0f, 1e-3f);
    // The time keeps counting across loops, to about 1.5 here. It also shows that the any-state
    // transition doesn't restart Blink while its bool stays true.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
    animator->SetBool("blink", false);
    Step();
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(Animators, FloatConditionsUnknownNamesAndResetOnEnable) {
    // The condition needs a value above 2, so 1 leaves the animator in Idle and 3 moves it on.
    animator->SetFloat("speed", 1);
    Step();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetFloat("speed", 3);
    Step();
    EXPECT_EQ(animator->currentStateName(), "Fast");
    // Unknown parameter and state names are logged and leave the current state alone.
    animator->SetTrigger("nope");
    animator->Play("Nowhere");
    EXPECT_TRUE(testing_support::LogContains("no parameter \"nope\""));
    EXPECT_TRUE(testing_support::LogContains("no state \"Nowhere\""));
    EXPECT_EQ(animator->currentStateName(), "Fast");
    // Reactivating the object returns the animator to its default state and resets its parameters
    // at once, before any step runs.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(animator->GetFloat("speed"), 0.0f);
}

TEST_F(Animators, DisabledOrFrozenAnimatorsDoNotAdvance) {
    animator->Play("Explode");
    animator->speed = 0;
    // 30 frames are 0.5 s, longer than the 0.3 s state, so an animator that still advanced would
    // have left Explode.
    Step(30);
    EXPECT_EQ(animator->currentStateName(), "Explode");
    // Speed goes back to normal so that only the disabled flag can hold the animation still.
    animator->speed = 1;
    animator->SetEnabled(false);
    Step(30);
    EXPECT_EQ(sr->sprite(), frames[0]);
}

TEST_F(Animators, ControllerFromJson) {
    // Mixes valid entries with bad ones: a parameter of unsupported type, a transition to a state
    // that doesn't exist, and one with neither conditions nor an exit time. Colours appear both as
    // a hex string and as a number array.
    auto doc = json::Parse(R"({"animator": {
        "parameters": [{"name": "show", "type": "bool", "default": true}, {"name": "x", "type": "vector"}],
        "defaultState": "Hidden",
        "states": [{"name": "Shown", "length": 0.5, "color": [{"time": 0, "value": "#FFFFFF00"}, {"time": 0.5, "value": [1, 1, 1, 1], "ease": "OutQuad"}]},
                   {"name": "Hidden"}],
        "transitions": [{"from": "Hidden", "to": "Shown", "conditions": [{"parameter": "show"}]},
                        {"from": "Any", "to": "Nowhere", "exitTime": 1},
                        {"from": "Shown", "to": "Hidden"}]}})");
    ASSERT_TRUE(doc.has_value());
    testing_support::ExpectErrors guard;
    auto c = AnimatorController::FromJson(*doc, "Anim/Popup.json");
    ASSERT_NE(c, nullptr);
    // Bad entries are dropped one by one while the rest of the controller loads, leaving one
    // parameter and one transition.
    EXPECT_EQ(c->parameters().size(), 1u);
    EXPECT_EQ(c->states().size(), 2u);
    EXPECT_EQ(c->transitions().size(), 1u);
    // The default state is named in the JSON and stored as an index: Hidden is the second state,
    // so 1.
    EXPECT_EQ(c->defaultState(), 1);
    EXPECT_EQ(c->states()[0].colorKeys[1].ease, Ease::OutQuad);
    EXPECT_TRUE(testing_support::LogContains("unknown state"));
    EXPECT_TRUE(testing_support::LogContains("neither conditions nor exitTime"));
    animator->SetController(c);
    Step();
    EXPECT_EQ(animator->currentStateName(), "Shown");  // the bool defaults to true
    // A document without an animator object yields no controller at all.
    EXPECT_EQ(AnimatorController::FromJson(json::JsonValue::MakeObject(), "x.json"), nullptr);
}

}  // namespace
