// The mouse-and-keyboard test behaviours over scripted input (mouse look in its three modes, the
// character's facing and "Forward", the fly camera with and without Shift, the dark hole around the
// mouse), the wind colours of the vegetation driver, and the particle materials given when the values
// are loaded from data.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "battle/effects/DebugBehaviours.h"
#include "battle/effects/EffectTypes.h"
#include "battle/effects/ShaderEffects.h"
#include "battle/effects/SpriteEffects.h"
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "tests/battle/enemies/EnemyTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;

// Owns a scripted InputState and makes it the engine's current input while a test runs. A test
// builds its objects, then calls Frame, which sets the pointer and the held keys and steps the
// world, and reads the result from transforms, animator parameters, meshes or global shader
// colours. State carries over between Frame calls, so later expectations build on earlier ones.
class DebugBehavioursTest : public enemy_test::EnemyWorldTest {
protected:
    DebugBehavioursTest() {
        Game::RegisterBattleEffectTypes();
        engine::Input::SetCurrent(&input);
    }
    // The engine holds a pointer to the member below, so it is cleared here, before that member is
    // destroyed.
    ~DebugBehavioursTest() override { engine::Input::SetCurrent(nullptr); }
    // One frame with the pointer at `mouse` and `keys` held (the rest released).
    void Frame(engine::Vector2 mouse, std::initializer_list<KeyCode> keys = {}) {
        // The old keys are released in a frame of their own that the world does not step through,
        // so the keys set below are the only ones held. The pointer moves after the second
        // BeginFrame, which makes its motion the distance from the previous call's position.
        input.BeginFrame();
        input.ReleaseAll();
        input.BeginFrame();
        for (KeyCode k : keys) input.SetKey(k, true);
        input.SetMousePosition(mouse);
        Step();
    }
    // Two added turns bring angles down to -720 into [0, 360) before the remainder is taken: -90
    // becomes 630, then 270.
    static float Near360(float a) { return std::fmod(a + 720.0f, 360.0f); }
    engine::InputState input;
};

TEST_F(DebugBehavioursTest, MouseLookTurnsByItsAxesAndClampsThePitch) {
    struct Case {
        Game::RotationAxes axes;
        engine::Vector2 move;  // pixels in one frame
        Vector3 euler;         // after the frame, degrees in [0, 360)
        float rotationY;
    };
    // Sensitivity 5 and 0.1 per pixel: 10 px turn 5 degrees; the pitch stops at 60.
    const Case cases[] = {
        {Game::RotationAxes::MouseX, {10, 40}, {0, 5, 0}, 0},
        {Game::RotationAxes::MouseY, {10, 40}, {340, 0, 0}, 20},
        {Game::RotationAxes::MouseXAndY, {-20, 40}, {340, 350, 0}, 20},
        {Game::RotationAxes::MouseXAndY, {0, -400}, {60, 0, 0}, -60},
    };
    // The pitch has opposite signs in the two readings: 40 px up gives rotationY 40 * 0.1 * 5 = 20
    // and a local x of -20, read as 340. 400 px down would be -200, is held at -60, and shows as x
    // = 60.
    for (const Case& c : cases) {
        Frame({500, 500});  // the pointer's motion before the look exists is not its business
        GameObject* go = GameObject::Create("Look");
        auto* look = go->AddComponent<Game::MouseLook>();
        look->axes = c.axes;
        Frame({500 + c.move.x, 500 + c.move.y});
        const Vector3 e = go->transform()->localEulerAngles();
        EXPECT_NEAR(Near360(e.x), c.euler.x, 1e-2f) << static_cast<int>(c.axes);
        EXPECT_NEAR(Near360(e.y), c.euler.y, 1e-2f) << static_cast<int>(c.axes);
        EXPECT_NEAR(Near360(e.z), c.euler.z, 1e-2f) << static_cast<int>(c.axes);
        EXPECT_FLOAT_EQ(look->rotationY, c.rotationY);
        engine::Destroy(go);
    }
}

TEST_F(DebugBehavioursTest, CharacterFacesItsWayAndTellsItsAnimatorTheSpeed) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("Forward", engine::AnimatorParameterType::Float);
    engine::AnimatorState idle;
    idle.name = "Idle";
    controller->AddState(idle);
    GameObject* go = GameObject::Create("Walker");
    // The tilt about z is there to show that turning writes y alone; -90 reads back as 270.
    go->transform()->SetLocalEulerAngles({0, 0, -90});
    auto* anim = go->AddComponent<engine::Animator>();
    anim->SetController(controller);
    go->AddComponent<Game::CharacterMotion>();
    Frame({0, 0}, {KeyCode::A});
    EXPECT_NEAR(Near360(go->transform()->localEulerAngles().y), 180, 1e-2f);
    EXPECT_NEAR(Near360(go->transform()->localEulerAngles().z), 270, 1e-2f) << "z is kept";
    EXPECT_FLOAT_EQ(anim->GetFloat("Forward"), 1);
    Frame({0, 0});
    EXPECT_NEAR(Near360(go->transform()->localEulerAngles().y), 180, 1e-2f) << "still: it keeps facing left";
    EXPECT_FLOAT_EQ(anim->GetFloat("Forward"), 0);
    Frame({0, 0}, {KeyCode::RightArrow});
    EXPECT_NEAR(Near360(go->transform()->localEulerAngles().y), 0, 1e-2f);
    EXPECT_FLOAT_EQ(anim->GetFloat("Forward"), 1);
}

TEST_F(DebugBehavioursTest, FlyCameraMovesInItsOwnAxesFasterWithShift) {
    GameObject* go = GameObject::Create("Fly");
    go->transform()->SetLocalEulerAngles({0, 90, 0});  // its forward is world +x, its right world -z
    go->AddComponent<Game::CameraFly>();
    // One Frame call moves the camera by speed times this step, so the distances below are
    // multiples of it: 10 units a second plain, 20 with the boost.
    const float dt = static_cast<float>(tw.frameClock->step());
    Frame({0, 0}, {KeyCode::W});
    Vector3 p = go->transform()->position();
    EXPECT_NEAR(p.x, 10 * dt, 1e-4f);
    EXPECT_NEAR(p.z, 0, 1e-4f);
    Frame({0, 0}, {KeyCode::D, KeyCode::LeftShift});
    p = go->transform()->position();
    EXPECT_NEAR(p.x, 10 * dt, 1e-4f);
    EXPECT_NEAR(p.z, -20 * dt, 1e-4f) << "boosted";
    Frame({0, 0}, {KeyCode::D, KeyCode::RightShift});
    EXPECT_NEAR(go->transform()->position().z, -30 * dt, 1e-4f) << "only the left Shift boosts";
}

TEST_F(DebugBehavioursTest, TheTestSquareFollowsTheMouseOnTheDarkHole) {
    // The overlay under the main camera (540x960 pixels, 5 units half height: 96 px a unit).
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    GameObject* overlay = GameObject::Create("Overlay");
    overlay->transform()->SetParent(cam->transform(), false);
    overlay->AddComponent<engine::MeshFilter>();
    auto* hole = overlay->AddComponent<Game::DarkHole>();
    hole->cam = cam;
    auto* test = GameObject::Create("Test")->AddComponent<Game::DarkHoleTest>();
    // The radius is the full side of the square in pixels: 96 px at 96 px a unit gives a rect 1
    // unit wide.
    test->radius = 96;
    Frame({270, 480});
    const float unit = hole->screenRate;
    EXPECT_NEAR(unit, 96, 1e-2f);
    EXPECT_NEAR(hole->rect.width, 1, 1e-4f);
    EXPECT_NEAR(hole->rect.height, 1, 1e-4f);
    EXPECT_NEAR(hole->rect.x, -0.5f, 1e-4f) << "centred on the screen's middle";
    EXPECT_NEAR(hole->rect.y, -0.5f, 1e-4f);
    // One unit right and two down from the middle: x goes from -0.5 to 0.5 and y from -0.5 to
    // -2.5.
    Frame({270 + 96, 480 - 192});
    EXPECT_NEAR(hole->rect.x, 0.5f, 1e-4f);
    EXPECT_NEAR(hole->rect.y, -2.5f, 1e-4f);
    // The frame mesh it was given: the hole's corners as the square's.
    const auto& v = overlay->GetComponent<engine::MeshFilter>()->mesh()->vertices();
    // Vertex 6 lies on the hole's left edge, x = 0.5, and vertex 4 on its top edge, y = -2.5 + 1 =
    // -1.5.
    ASSERT_EQ(v.size(), 12u);
    EXPECT_NEAR(v[6].x, 0.5f, 1e-4f);
    EXPECT_NEAR(v[4].y, -1.5f, 1e-4f);
}

TEST_F(DebugBehavioursTest, VegetationWindFollowsTheRealTime) {
    auto* veg = GameObject::Create("Grass")->AddComponent<Game::AtsMobileVegatation>();
    tw.StepSeconds(2.0);
    const float t = engine::Time::realtimeSinceStartup();
    // Near time 0 both sines would be close to 0 and the comparisons below would hold for almost
    // any factor.
    ASSERT_GT(t, 1.9f);
    const engine::Color wind = engine::Shader::GetGlobalColor(Game::AtsMobileVegatation::kWind);
    const engine::Color grass = engine::Shader::GetGlobalColor(Game::AtsMobileVegatation::kGrassWind);
    // The two colours share the factors checked here and differ in frequency. The sine scales the
    // colour channels, while alpha stays at 0.5.
    const float sw = std::sin(t * veg->WindFrequency), sg = std::sin(t * veg->GrassWindFrequency);
    EXPECT_NEAR(wind.r, 0.85f * sw, 1e-4f);
    EXPECT_NEAR(wind.g, 0.075f * sw, 1e-4f);
    EXPECT_NEAR(wind.b, 0.4f * sw, 1e-4f);
    EXPECT_FLOAT_EQ(wind.a, 0.5f);
    EXPECT_NEAR(grass.r, 0.85f * sg, 1e-4f);
    EXPECT_NEAR(grass.b, 0.4f * sg, 1e-4f);
    EXPECT_FLOAT_EQ(grass.a, 0.5f);
    // A name that was never set reads as clear, so the values above had to be written by the
    // driver.
    EXPECT_EQ(engine::Shader::GetGlobalColor("_Unset"), engine::Color::clear());
}

TEST_F(DebugBehavioursTest, ParticleMaterialsAreGivenWhenLoadedFromDataOnly) {
    // Goes the way of data: parse, make a Template, instantiate. A template that fails to load
    // gives null, which the callers assert on.
    auto build = [](const char* text) {
        auto doc = engine::json::Parse(text);
        EXPECT_TRUE(doc.has_value());
        auto t = engine::Template::FromJson(*doc, "Fx.json");
        return t ? engine::Instantiate(*t, nullptr) : nullptr;
    };
    GameObject* fx = build(R"({"template": {"name": "Fx", "components": [
        {"type": "ParticleSystem", "playOnAwake": false},
        {"type": "MulMatParticle", "mats": [{"color": [1, 0, 0, 1]}, {"color": [0, 0, 1, 1]}]}]}})");
    ASSERT_NE(fx, nullptr);
    auto* ps = fx->GetComponent<engine::ParticleSystem>();
    ASSERT_EQ(ps->sharedMaterials.size(), 2u);
    EXPECT_EQ(ps->sharedMaterials[0]->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(ps->sharedMaterials[0], fx->GetComponent<Game::MulMatParticle>()->mats[0]);
    // The first material tints what it draws.
    ps->Play();
    ps->Emit(1);
    engine::MeshData mesh;
    ps->AppendGeometry(mesh, engine::Matrix4x4::Identity());
    ASSERT_FALSE(mesh.vertices.empty());
    EXPECT_EQ(mesh.vertices[0].color, engine::Color(1, 0, 0, 1));

    // At run time it does nothing.
    GameObject* code = GameObject::Create("Code");
    auto* ps2 = code->AddComponent<engine::ParticleSystem>();
    // The materials are set by code after the component was added, so no loading from data takes
    // place and the particle system next to it stays without any.
    code->AddComponent<Game::MulMatParticle>()->mats = ps->sharedMaterials;
    Step();
    EXPECT_TRUE(ps2->sharedMaterials.empty());

    testing_support::ExpectErrors bad;
    // Without a ParticleSystem beside it the component logs an error, yet the object is still
    // made.
    GameObject* alone = build(R"({"template": {"name": "Alone", "components": [
        {"type": "MulMatParticle", "mats": [{"color": [1, 0, 0, 1]}]}]}})");
    ASSERT_NE(alone, nullptr);
    EXPECT_TRUE(testing_support::LogContains("has no particle renderer", engine::LogLevel::Error));
}

}  // namespace
