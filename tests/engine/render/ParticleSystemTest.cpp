// Particle counts over time under the manual 60 Hz clock of the test world.
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Particles : public testing_support::WorldTest {
protected:
    void SetUp() override {
        InstallRendering(world(), nullptr);
        go = GameObject::Create("Fx");
    }
    ParticleSystem* Make(const std::function<void(ParticleSystem&)>& configure) {
        // Configure before it wakes, as a template would.
        World::BuildScope scope(world());
        auto* ps = go->AddComponent<ParticleSystem>();
        configure(*ps);
        world().AwakeSubtree(go);
        return ps;
    }
    GameObject* go = nullptr;
};

TEST_F(Particles, RateOverTimeReachesASteadyCountSetByLifetime) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.rateOverTime = 10;
        p.startLifetime = 0.55f;
        p.duration = 5;
    });
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    Step(6);
    EXPECT_EQ(ps->particleCount(), 1);  // one every 6 frames
    Step(24);
    EXPECT_EQ(ps->particleCount(), 5);
    Step(30);
    // Born at frames 30, 36, ..., 60: the older ones are past 0.55 s.
    EXPECT_EQ(ps->particleCount(), 6);
    Step(60);
    EXPECT_EQ(ps->particleCount(), 6);
}

TEST_F(Particles, BurstsCapAtMaxParticlesAndANonLoopingSystemEnds) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.looping = false;
        p.duration = 1;
        p.rateOverTime = 0;
        p.startLifetime = 2;
        p.bursts = {{0, 20}, {0.5f, 5}};
        p.maxParticles = 22;
        p.stopAction = ParticleStopAction::Destroy;
    });
    EXPECT_EQ(ps->particleCount(), 20);  // the burst at 0 fires on Play
    Step(29);
    EXPECT_EQ(ps->particleCount(), 20);
    Step(2);
    EXPECT_EQ(ps->particleCount(), 22);  // 5 more, 3 dropped by the pool
    Step(60);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // The last particles (the burst at 0.5 s, 2 s of life) die about 60 frames from here; then the
    // stop action destroys the object.
    Ref<ParticleSystem> ref(ps);
    int frames = 0;
    while (ref && ref->particleCount() > 0 && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_GE(frames, 58);
    EXPECT_LE(frames, 61);
    EXPECT_FALSE(ref);  // destroyed in the frame its last particle died
}

TEST_F(Particles, LoopingRepeatsBurstsEachCycle) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.duration = 0.5f;
        p.rateOverTime = 0;
        p.startLifetime = 10;
        p.bursts = {{0, 3}};
    });
    EXPECT_EQ(ps->particleCount(), 3);
    Step(31);
    EXPECT_EQ(ps->particleCount(), 6);
    Step(30);
    EXPECT_EQ(ps->particleCount(), 9);
}

TEST_F(Particles, StopClearAndPlayOnEnable) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.rateOverTime = 60;
        p.startLifetime = 0.2f;
    });
    Step(30);
    EXPECT_GT(ps->particleCount(), 0);
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    Step(20);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    go->SetActive(false);
    go->SetActive(true);  // playOnAwake: plays again when enabled
    EXPECT_TRUE(ps->isEmitting());
    Step(10);
    EXPECT_GT(ps->particleCount(), 0);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(Particles, GravitySpeedAndShapeMoveParticles) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.rateOverTime = 0;
        p.startLifetime = 10;
        p.startSpeed = 0;
        p.startSize = 0.1f;
        p.gravityModifier = 1;
        p.shape = ParticleShape::Circle;
        p.shapeRadius = 0;
        p.simulationSpace = ParticleSimulationSpace::World;
    });
    go->transform()->SetPosition({3, 0, 0});
    ps->Emit(1);
    Step(60);
    const Bounds b = ps->bounds();
    EXPECT_NEAR(b.center.x, 3.0f, 1e-4f);
    EXPECT_LT(b.center.y, -0.5f * 9.81f);  // semi-implicit Euler falls a little faster
    EXPECT_GT(b.center.y, -0.5f * 9.81f - 0.2f);
    // World space: moving the emitter leaves the particle where it is.
    go->transform()->SetPosition({-3, 0, 0});
    Step();
    EXPECT_NEAR(ps->bounds().center.x, 3.0f, 1e-4f);

    ParticleSystem* cone = Make([](ParticleSystem& p) {
        p.rateOverTime = 0;
        p.startLifetime = 10;
        p.startSpeed = 2;
        p.shape = ParticleShape::Cone;
        p.shapeAngle = 0;
        p.shapeRadius = 0;
        p.startSize = 0;
    });
    cone->Emit(1);
    Step(30);
    // Local space along the object's up axis: 1 unit up from the emitter at (-3, 0).
    EXPECT_NEAR(cone->bounds().center.x, -3.0f, 1e-3f);
    EXPECT_NEAR(cone->bounds().center.y, 1.0f, 1e-3f);
}

}  // namespace
