// One physics step of a busy boss fight: 600 small player bullets moving up, 300 enemy bullets
// moving down, 60 box enemies, 39 items and the player, all triggers on kinematic bodies; bodies
// that leave the field wrap around. Our PhysicsWorld2D next to Box2D 2.4 with the same shapes as
// sensors, the same velocities and the same collision filter.
//
// Box2D never creates contacts between two kinematic bodies, so the scene as stated reports no
// events there; the second Box2D variant makes the enemies dynamic (no gravity, still sensors) so
// that Box2D finds the same bullet-enemy contacts as ours.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "bench/Box2DSensors.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kHalfWidth = 5.0f;
constexpr float kHalfHeight = 9.0f;

enum Group : int { PlayerBullet = 0, EnemyBullet = 1, Enemy = 2, Item = 3, Player = 4 };

struct Spawn {
    Group group;
    bool box;
    float sizeX, sizeY;  // box size, or circle radius in sizeX
    float x, y;
    float vy;
};

// Layer per group, and which groups meet: player bullets hit enemies; enemy bullets, enemies and
// items meet the player.
int LayerOf(Group g) { return 8 + static_cast<int>(g); }
bool Meets(Group a, Group b) {
    auto pair = [&](Group p, Group q) { return (a == p && b == q) || (a == q && b == p); };
    return pair(PlayerBullet, Enemy) || pair(EnemyBullet, Player) || pair(Enemy, Player) || pair(Item, Player);
}

std::vector<Spawn> MakeScene() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-kHalfWidth, kHalfWidth);
    std::uniform_real_distribution<float> y(-kHalfHeight, kHalfHeight);
    std::vector<Spawn> s;
    for (int i = 0; i < 600; ++i) s.push_back({PlayerBullet, false, 0.08f, 0, x(rng), y(rng), 14.0f});
    for (int i = 0; i < 300; ++i) s.push_back({EnemyBullet, false, 0.12f, 0, x(rng), y(rng), -5.0f});
    for (int i = 0; i < 60; ++i) s.push_back({Enemy, true, 1.0f, 0.8f, x(rng), y(rng) * 0.5f + 4.0f, -0.5f});
    for (int i = 0; i < 39; ++i) s.push_back({Item, false, 0.3f, 0, x(rng), y(rng), -2.0f});
    s.push_back({Player, true, 1.0f, 1.0f, 0.0f, -6.0f, 0.0f});
    return s;
}

// Wraps a y leaving the field to the other edge.
bool Wrap(float& y) {
    if (y > kHalfHeight) {
        y -= 2 * kHalfHeight;
        return true;
    }
    if (y < -kHalfHeight) {
        y += 2 * kHalfHeight;
        return true;
    }
    return false;
}

void BM_PhysicsWorld2D(benchmark::State& state) {
    using namespace engine;
    const std::vector<Spawn> scene = MakeScene();
    PhysicsWorld2D world;
    world.Reserve(scene.size(), scene.size(), 2048);
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b) world.SetLayerCollision(a, b, false);
    for (int a = 0; a <= Player; ++a)
        for (int b = 0; b <= Player; ++b)
            if (Meets(Group(a), Group(b))) world.SetLayerCollision(LayerOf(Group(a)), LayerOf(Group(b)), true);
    long events = 0, stays = 0;
    world.SetContactCallback([&events, &stays](const ContactEvent2D& e) {
        if (e.type == ContactType2D::TriggerStay) {
            ++stays;
        } else {
            ++events;
        }
    });
    std::vector<BodyHandle2D> bodies;
    for (const Spawn& s : scene) {
        BodyDesc2D bd;
        bd.type = BodyType2D::Kinematic;
        bd.position = {s.x, s.y};
        bd.velocity = {0, s.vy};
        ColliderDesc2D cd;
        cd.shape = s.box ? ShapeDesc2D::Box({s.sizeX, s.sizeY}) : ShapeDesc2D::Circle(s.sizeX);
        cd.pose.position = {s.x, s.y};
        cd.isTrigger = true;
        cd.layer = LayerOf(s.group);
        cd.body = world.CreateBody(bd);
        bodies.push_back(cd.body);
        world.CreateCollider(cd);
    }
    auto step = [&] {
        world.Step(kDt);
        for (BodyHandle2D b : bodies) {
            Vector2 p = world.GetBodyPosition(b);
            if (Wrap(p.y)) world.SetBodyPose(b, p, 0);
        }
    };
    for (int i = 0; i < 120; ++i) step();
    events = 0;
    stays = 0;
    long tested = 0, candidates = 0;
    for (auto _ : state) {
        step();
        tested += world.Stats().testedPairs;
        candidates += world.Stats().candidatePairs;
    }
    state.counters["candidates/step"] = benchmark::Counter(static_cast<double>(candidates) / state.iterations());
    state.counters["events/step"] = benchmark::Counter(static_cast<double>(events) / state.iterations());
    state.counters["stays/step"] = benchmark::Counter(static_cast<double>(stays) / state.iterations());
    state.counters["tested/step"] = benchmark::Counter(static_cast<double>(tested) / state.iterations());
}
BENCHMARK(BM_PhysicsWorld2D)->Unit(benchmark::kMicrosecond);

class CountingListener : public b2ContactListener {
public:
    long events = 0;
    // Begin and end, one per side, as ours counts enter and exit.
    void BeginContact(b2Contact*) override { events += 2; }
    void EndContact(b2Contact*) override { events += 2; }
};

void RunBox2D(benchmark::State& state, bool dynamicEnemies) {
    const std::vector<Spawn> scene = MakeScene();
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    CountingListener listener;
    world->SetContactListener(&listener);
    std::vector<b2Body*> bodies;
    for (const Spawn& s : scene) {
        b2BodyDef bd;
        bd.type = (dynamicEnemies && s.group == Enemy) ? b2_dynamicBody : b2_kinematicBody;
        bd.position.Set(s.x, s.y);
        bd.linearVelocity.Set(0.0f, s.vy);
        bd.gravityScale = 0.0f;
        b2Body* body = world->CreateBody(&bd);
        uint16 mask = 0;
        for (int g = 0; g <= Player; ++g)
            if (Meets(s.group, Group(g))) mask = static_cast<uint16>(mask | (1u << g));
        if (!bench::AddSensor(body, s.box, s.sizeX, s.sizeY, s.group, mask)) {
            state.SkipWithError("Box2D CreateFixture failed");
            return;
        }
        bodies.push_back(body);
    }
    auto step = [&] {
        world->Step(kDt, 8, 3);
        for (b2Body* b : bodies) {
            b2Vec2 p = b->GetPosition();
            if (Wrap(p.y)) b->SetTransform(p, 0.0f);
        }
    };
    for (int i = 0; i < 120; ++i) step();
    listener.events = 0;
    for (auto _ : state) step();
    state.counters["events/step"] = benchmark::Counter(static_cast<double>(listener.events) / state.iterations());
    state.counters["contacts"] = benchmark::Counter(world->GetContactCount());
}

void BM_Box2D_KinematicSensors(benchmark::State& state) { RunBox2D(state, false); }
void BM_Box2D_DynamicEnemies(benchmark::State& state) { RunBox2D(state, true); }
BENCHMARK(BM_Box2D_KinematicSensors)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2D_DynamicEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace
