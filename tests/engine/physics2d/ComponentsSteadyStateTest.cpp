// A busy battle-like scene through the component layer: once warm, whole frames (sync, step,
// write-back, contact routing, pointer) allocate nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/engine/physics2d/AllocationCounter.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

struct Counts {
    long enters = 0, exits = 0, stays = 0, drags = 0;
};

// Spent on its first enemy (collider off, as a pool would park it); wraps around and comes back.
class Shot : public MonoBehaviour {
public:
    Counts* counts = nullptr;
    void FixedUpdate() override {
        Transform* t = transform();
        const Vector3 p = t->position();
        if (p.y > 8.0f) {
            // Subtracting the lap of 16 units, not assigning a fixed y, keeps the overshoot, so
            // the rows stay one unit apart. At 10 units per second and 60 steps per second a lap
            // takes 96 steps, about three laps in 300 frames.
            t->SetPosition({p.x, p.y - 16.0f, p.z});
            GetComponent<CircleCollider2D>()->SetEnabled(true);
        }
    }
    void OnTriggerEnter2D(Collider2D* other) override {
        ++counts->enters;
        // The tag is read from the body, so a collider without one is skipped. Switching off in
        // mid-contact is what brings the enemy the exit that Target counts.
        if (Rigidbody2D* rb = other->attachedRigidbody(); rb && rb->CompareTag("Enemy"))
            GetComponent<CircleCollider2D>()->SetEnabled(false);
    }
};

class Target : public MonoBehaviour {
public:
    Counts* counts = nullptr;
    float phase = 0;
    void FixedUpdate() override {
        phase += 0.05f;
        Vector3 p = transform()->position();
        // The steps add up to a sway between 0 and about 0.2 units with a period of some 126
        // steps: each enemy's transform changes and must be synced, yet the grid keeps its shape.
        p.x += std::sin(phase) * 0.005f;
        transform()->SetPosition(p);
    }
    void OnTriggerExit2D(Collider2D*) override { ++counts->exits; }
    void OnTriggerStay2D(Collider2D*) override { ++counts->stays; }
    void OnMouseDrag() override { ++counts->drags; }
};

}  // namespace

TEST(Physics2DComponentsSteadyState, BusyFramesAllocateNothingOnceWarm) {
    testing_support::TestWorld tw;
    tw.world->time().fixedDeltaTime = 1.0 / 60.0;
    InstallPhysics2D(*tw.world);
    Physics2D::SetGravity({0, 0});
    InputState input;
    Input::SetCurrent(&input);
    Counts counts;

    for (int i = 0; i < 40; ++i) {
        GameObject* e = GameObject::Create("Enemy");
        e->SetTag("Enemy");
        e->transform()->SetPosition({static_cast<float>(i % 8) - 4.0f, static_cast<float>(i / 8) + 2.0f, 0});
        e->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        e->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        e->AddComponent<Target>()->counts = &counts;
    }
    for (int i = 0; i < 300; ++i) {
        GameObject* b = GameObject::Create("Shot");
        // Thirty columns 0.27 apart and ten rows from y = -8 to 1, so shots of radius 0.1 stay
        // clear of each other.
        b->transform()->SetPosition({static_cast<float>(i % 30) * 0.27f - 4.0f, static_cast<float>(i / 30) - 8.0f, 0});
        auto* rb = b->AddComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Kinematic);
        rb->SetVelocity({0, 10});
        auto* c = b->AddComponent<CircleCollider2D>();
        c->SetRadius(0.1f);
        c->SetIsTrigger(true);
        b->AddComponent<Shot>()->counts = &counts;
    }
    // The pointer presses an enemy, drags for a while, lets go, again and again.
    int frame = 0;
    // The frame counter lives outside the lambda, so the press cycle goes on across calls. 300
    // frames are ten whole cycles of 30, which gives the warm-up and the measured run the same
    // pointer input.
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i, ++frame) {
            input.BeginFrame();
            const int k = frame % 30;
            if (k == 0) input.SetMouseButton(0, true, {-4, 2});
            else if (k == 20) input.SetMouseButton(0, false, {-4, 2});
            else input.SetMousePosition({-4.0f + static_cast<float>(k) * 0.01f, 2});
            tw.Step();
        }
    };
    // The first run lets buffers grow to what this scene needs; growth after it would show in the
    // difference below.
    run(300);
    const long before = physics2d_test::AllocationCount();
    const Counts c0 = counts;
    run(300);
    EXPECT_EQ(physics2d_test::AllocationCount() - before, 0);
    EXPECT_GT(counts.enters - c0.enters, 300) << "the scene should be busy";
    EXPECT_GT(counts.exits - c0.exits, 100);
    EXPECT_GT(counts.drags - c0.drags, 100);
    // Input was given the address of a local, so it is cleared before that local goes out of
    // scope.
    Input::SetCurrent(nullptr);
}
