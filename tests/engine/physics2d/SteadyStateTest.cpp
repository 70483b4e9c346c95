// Counts heap allocations process-wide to prove that a busy step allocates nothing once warm.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/physics2d/PhysicsWorld2D.h"
#include "tests/engine/physics2d/AllocationCounter.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

long physics2d_test::AllocationCount() { return gAllocations.load(); }

// Not inlined: GCC would otherwise pair an inlined free() with the library's new and warn.
__attribute__((noinline)) void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace engine;

TEST(PhysicsWorld2DSteadyState, BusyStepsAllocateNothingOnceWarm) {
    PhysicsWorld2D world;
    long events = 0;
    std::vector<ColliderHandle2D> bullets;
    // Bullets die on contact and are replaced by the caller, as a pool would.
    world.SetContactCallback([&](const ContactEvent2D& e) {
        ++events;
        if (e.type == ContactType2D::TriggerEnter && e.self.userId == 1) world.SetEnabled(e.self.collider, false);
    });
    for (int i = 0; i < 40; ++i) {
        ColliderDesc2D enemy;
        enemy.shape = ShapeDesc2D::Box({1, 1});
        enemy.pose.position = {static_cast<float>(i % 8) - 4.0f, static_cast<float>(i / 8) + 2.0f};
        enemy.isTrigger = true;
        enemy.userId = 2;
        world.CreateCollider(enemy);
    }
    for (int i = 0; i < 400; ++i) {
        BodyDesc2D bd;
        bd.type = BodyType2D::Kinematic;
        bd.position = {static_cast<float>(i % 40) * 0.2f - 4.0f, static_cast<float>(i / 40) - 8.0f};
        bd.velocity = {0, 10};
        ColliderDesc2D b;
        b.shape = ShapeDesc2D::Circle(0.1f);
        b.pose.position = bd.position;
        b.isTrigger = true;
        b.userId = 1;
        b.body = world.CreateBody(bd);
        bullets.push_back(world.CreateCollider(b));
    }
    // Bullets wrap around and come back enabled: the step sees a steady flow of enters and exits.
    const auto recycle = [&] {
        for (ColliderHandle2D h : bullets) {
            const BodyHandle2D body = world.GetBody(h);
            Vector2 p = world.GetBodyPosition(body);
            if (p.y > 8.0f) {
                p.y -= 16.0f;
                world.SetBodyPose(body, p, 0);
                world.SetEnabled(h, true);
            }
        }
    };
    for (int i = 0; i < 200; ++i) {
        world.Step(0.02f);
        recycle();
    }
    const long before = gAllocations.load();
    const long eventsBefore = events;
    for (int i = 0; i < 200; ++i) {
        world.Step(0.02f);
        recycle();
    }
    EXPECT_EQ(gAllocations.load() - before, 0);
    EXPECT_GT(events - eventsBefore, 400) << "the scene should be busy";
}
