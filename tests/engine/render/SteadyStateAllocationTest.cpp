// A busy rendered frame allocates nothing once warm: sprites, a particle system, a trail, a line and
// an animator, drawn on an offscreen device. Allocations are counted by replacing the global
// operator new for this test program (the count is only read here). Under AddressSanitizer the
// sanitizer owns the allocation functions, so the count is not taken there.
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderWorldSupport.h"


#include "tests/support/AllocationCounter.h"


using namespace engine;
using namespace render_test;

namespace {

using SteadyState = RenderWorldTest;

TEST_F(SteadyState, ABusyFrameAllocatesNothing) {
    if (!SKY_COUNT_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    MakeCamera();
    SpritePtr a = SolidSprite(RedPx, 4);
    SpritePtr b = SolidSprite(BluePx, 4);
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 1000; ++i) {
        SpriteRenderer* sr = MakeSprite("S", i % 3 ? a : b,
                                        {static_cast<float>(i % 40) * 0.3f - 6, static_cast<float>(i / 40) * 0.5f - 6, 0});
        sr->SetSortingOrder(i % 5);
        sprites.push_back(sr);
    }
    GameObject* fx = GameObject::Create("Fx");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->rateOverTime = 120;
    ps->startLifetime = 0.5f;
    ps->maxParticles = 200;
    ps->Play();
    GameObject* bullet = GameObject::Create("Bullet");
    auto* trail = bullet->AddComponent<TrailRenderer>();
    trail->time = 0.2f;
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-3, -3, 0}, {3, 3, 0}, {3, -3, 0}});
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState blink;
    blink.name = "Blink";
    blink.colorKeys = {{0, Color::white()}, {0.5f, Color::clear()}, {1, Color::white()}};
    controller->AddState(blink);
    auto* animator = sprites[0]->gameObject()->AddComponent<Animator>();
    animator->SetController(controller);

    float x = 0;
    auto frame = [&] {
        x += 0.05f;
        if (x > 4) x = -4;
        bullet->transform()->SetPosition({x, 1, 0});
        for (int i = 0; i < 1000; i += 50) sprites[static_cast<std::size_t>(i)]->transform()->SetPosition({x, -x, 0});
        Step();
    };
    for (int i = 0; i < 120; ++i) frame();  // warm: pools and scratch grow to size
    const long before = testing_support::Allocations();
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(testing_support::Allocations() - before, 0);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_GT(system->lastStats().drawCalls, 2);
}

}  // namespace
