// The busy boss fight: the last boss firing rings, spirals, fans and aimed darts from its bullet
// pool (about 300 boss bullets out), 600 player bullets streaming up from the pool, 50 board
// enemies and 10 wandering items, and the plane's body taking the hits: about 1,000 active colliders.
//
// BM_BossFight is one whole frame as the game runs it (update, routines, tweens, physics with
// trigger contacts, culling and drawing into a null device) with the allocations per frame as a
// counter: 0 once the bullet pools hold the fight's peak; a new peak still instantiates bullets.
// BM_BossFight_UpdatePhysics runs the same frames but times everything except the render phase.
// The boss's weapon list swings between a few dozen and several hundred bullets out; both measure
// the same seven seconds of the fight (a fixed frame count, so a slower machine does not measure
// other frames), chosen where about 350 boss bullets and 1,000 colliders are out. The pools have
// held the fight's peak (about 850 boss bullets) by then.
// BM_BossFightPhysics_* step the same scene's colliders (a snapshot of shapes, positions and
// velocities taken from the running fight) in our PhysicsWorld2D and in Box2D 2.4 side by side.
// Box2D makes no contacts between two kinematic bodies, so its variant makes the enemies and the
// player dynamic (no gravity, still sensors) to find the same pairs as ours.
#include <benchmark/benchmark.h>

#include <chrono>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "battle/effects/MotionEffects.h"
#include "battle/enemies/BaseEnemy.h"
#include "battle/enemies/Boss.h"
#include "battle/enemies/BossBullets.h"
#include "battle/enemies/BossLinks.h"
#include "battle/enemies/BossTypes.h"
#include "battle/player/BaseBullet.h"
#include "battle/player/BulletPool.h"
#include "battle/player/PlayerWeaponTypes.h"
#include "bench/AllocationCounter.h"
#include "bench/Box2DSensors.h"
#include "bench/Profile.h"
#include "data/tables/BossData.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/FoundationCoreTypes.h"
#include "foundation/utility/FoundationUtilityTypes.h"

namespace {

constexpr int kPlayerBullets = 600;
constexpr int kEnemies = 50;
constexpr int kItems = 10;
constexpr float kDt = 1.0f / 60.0f;

// A board enemy that soaks hits and stays.
class SoakEnemy : public Game::BaseEnemy {
public:
    long taken = 0;
    void Hit(Game::BaseBullet* bullet) override { taken += bullet->Power; }
};

// Keeps `count` player bullets in flight: each frame it fires from the bottom edge as many as went
// back to the pool (off the top of the screen or into an enemy).
class Stream : public engine::MonoBehaviour {
public:
    std::shared_ptr<engine::Template> bullet;
    int count = 0;
    void Update() override {
        Game::BulletPool* pool = Game::BulletPool::Ins();
        const auto* list = pool ? pool->FindList(bullet.get()) : nullptr;
        int out = list ? static_cast<int>(list->Spawned().size()) : 0;
        for (; out < count; ++out) {
            const float x = engine::Random::Range(-2.7f, 2.7f), y = engine::Random::Range(-5.0f, 4.5f);
            engine::GameObject* go = pool->Spawn(bullet, {x, y, 0}, engine::Quaternion::identity());
            if (!go) return;
            go->SetActive(true);
            go->GetComponent<Game::BaseBullet>()->Power = 1;
        }
    }
};

struct Fight {
    engine::NullRenderDevice device{540, 960};
    std::unique_ptr<engine::World> world;
    engine::Ref<Game::Boss> boss;
    long crushes = 0;

    bool Build(benchmark::State& state) {
        world = std::make_unique<engine::World>(std::make_unique<engine::ManualFrameClock>(1.0 / 60.0),
                                                std::make_unique<engine::FakeWallClock>(), 1);
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources",
                                     (exe.parent_path().parent_path() / "generated/resources").string()});
        engine::RegisterAssetTypes();
        RegisterFoundationCoreTypes();
        RegisterFoundationUtilityTypes();
        Game::RegisterPlayerWeaponTypes();
        Game::RegisterBossTypes();
        engine::InstallRendering(*world, &device);
        engine::InstallPhysics2D(*world);
        engine::InstallTweens(*world);
        Game::ConfigurePlayerBulletContacts(engine::Physics2D::System().physics());

        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 5;
        engine::GameObject::Create("BulletPool")->AddComponent<Game::BulletPool>();

        // The plane's body: boss bullets hit it and go back to their pool; it never dies.
        engine::GameObject* player = engine::GameObject::Create("Player");
        player->SetTag("Player");
        player->transform()->SetPosition({0, -3.5f, 0});
        player->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* pbox = player->AddComponent<engine::BoxCollider2D>();
        pbox->SetSize({0.8f, 0.8f});
        pbox->SetIsTrigger(true);
        Game::BossLinks& links = Game::BossLinks::Current();
        links.beCrushByEnemy = [this](float) { ++crushes; };
        links.playerPosition = [] { return engine::Vector3(0, -3.5f, 0); };

        for (int i = 0; i < kEnemies + kItems; ++i) {
            const bool item = i >= kEnemies;
            engine::GameObject* e = engine::GameObject::Create(item ? "Item" : "Enemy");
            e->SetTag(item ? "Item" : "Enemy");
            e->transform()->SetPosition({-2.5f + 0.5f * static_cast<float>(i % 11), 0.2f + 0.4f * static_cast<float>(i / 11), 0});
            if (item) {
                auto* m = e->AddComponent<GameUI::UIRandomMove>();
                m->Radius = 0.6f;
                auto* c = e->AddComponent<engine::CircleCollider2D>();
                c->SetRadius(0.25f);
                c->SetIsTrigger(true);
            } else {
                e->AddComponent<SoakEnemy>()->isInSceneView = true;
                auto* box = e->AddComponent<engine::BoxCollider2D>();
                box->SetSize({0.6f, 0.5f});
                box->SetIsTrigger(true);
            }
            e->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        }

        auto* stream = engine::GameObject::Create("Stream")->AddComponent<Stream>();
        stream->bullet = engine::Resources::Load<engine::Template>("Bullets/Bullet_2001");
        stream->count = kPlayerBullets;

        engine::GameObject* b = engine::Instantiate("Boss/Boss_6", {0, 5, 0}, engine::Quaternion::Euler(0, 0, 180));
        if (!b || !stream->bullet) {
            state.SkipWithError("the boss or bullet template did not load");
            return false;
        }
        boss = b->GetComponent<Game::Boss>();
        GameClient::BossData row;
        row.life = 1e12f;  // it fights for the whole run
        row.usingWeapons = "1001,10;1003,10;1007,10;1008,10;1004,10";
        row.shootrate = 0.3f;
        boss->Init(row);
        return true;
    }

    long BossBullets() const {
        Game::BossBulletPool* p = Game::BossBulletPool::Ins();
        return p ? static_cast<long>(p->spawnedCount()) : 0;
    }
};

constexpr int kWarmFrames = 60 * 179;
constexpr int kMeasuredFrames = 60 * 7;

// Times a frame without its render phase: marks taken by hooks at both ends of that phase.
struct RenderPhaseClock {
    using Clock = std::chrono::steady_clock;
    Clock::time_point renderStart, renderEnd;
    void Install(engine::World& world) {
        world.AddHook(engine::FramePhase::Render, [this] { renderStart = Clock::now(); }, -1000000);
        world.AddHook(engine::FramePhase::Render, [this] { renderEnd = Clock::now(); }, 1000000);
    }
};

void RunBossFight(benchmark::State& state, bool withoutRender) {
    Fight f;
    if (!f.Build(state)) return;
    RenderPhaseClock marks;
    marks.Install(*f.world);
    for (int i = 0; i < kWarmFrames; ++i) f.world->Frame();
    const long before = bench_support::Allocations();
    long frames = 0, bossBullets = 0, colliders = 0;
    double renderSeconds = 0;
    SKY_PROFILE_START();
    for (auto _ : state) {
        const auto start = RenderPhaseClock::Clock::now();
        f.world->Frame();
        const auto end = RenderPhaseClock::Clock::now();
        const double render = std::chrono::duration<double>(marks.renderEnd - marks.renderStart).count();
        renderSeconds += render;
        if (withoutRender) state.SetIterationTime(std::chrono::duration<double>(end - start).count() - render);
        ++frames;
        bossBullets += f.BossBullets();
        colliders += engine::Physics2D::System().physics().Stats().colliders;
    }
    SKY_PROFILE_STOP();
    const double n = frames > 0 ? static_cast<double>(frames) : 1.0;
    state.counters["allocs/frame"] = static_cast<double>(bench_support::Allocations() - before) / n;
    state.counters["boss bullets"] = static_cast<double>(bossBullets) / n;
    state.counters["colliders"] = static_cast<double>(colliders) / n;
    state.counters["pairs"] = engine::Physics2D::System().physics().Stats().testedPairs;
    state.counters["render us"] = renderSeconds * 1e6 / n;
}
void BM_BossFight(benchmark::State& state) { RunBossFight(state, false); }
void BM_BossFight_UpdatePhysics(benchmark::State& state) { RunBossFight(state, true); }
BENCHMARK(BM_BossFight)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);
BENCHMARK(BM_BossFight_UpdatePhysics)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames)->UseManualTime();

// ---- The same scene's colliders, stepped by a physics world alone ----

enum Group : int { PlayerBullet = 0, BossBullet = 1, Enemy = 2, Item = 3, Player = 4 };
bool Meets(Group a, Group b) {
    auto pair = [&](Group p, Group q) { return (a == p && b == q) || (a == q && b == p); };
    return pair(PlayerBullet, Enemy) || pair(BossBullet, Player) || pair(Enemy, Player) || pair(Item, Player);
}

struct Shot {
    Group group;
    bool box;
    engine::Vector2 size;  // box size, or circle radius in x
    engine::Vector2 position, velocity;
};

// The fight's live colliders after a warm-up, with velocities measured over one frame.
std::vector<Shot> Snapshot(benchmark::State& state) {
    Fight f;
    std::vector<Shot> shots;
    if (!f.Build(state)) return shots;
    for (int i = 0; i < 60 * 30; ++i) f.world->Frame();
    struct Seen {
        engine::Ref<engine::Collider2D> c;
        engine::Vector2 at;
        Shot shot;
    };
    std::vector<Seen> seen;
    f.world->ForEachObject([&](engine::GameObject* go) {
        if (!go->activeInHierarchy()) return;
        auto* c = go->GetComponent<engine::Collider2D>();
        if (!c || !c->enabled()) return;
        Group g;
        if (go->CompareTag(Game::kPlayerBulletTag)) g = PlayerBullet;
        else if (go->CompareTag(Game::BossBaseBullet::kTag)) g = BossBullet;
        else if (go->CompareTag("Enemy")) g = Enemy;
        else if (go->CompareTag("Item")) g = Item;
        else if (go->CompareTag("Player")) g = Player;
        else return;
        const engine::Bounds b = c->bounds();
        Shot s{g, dynamic_cast<engine::BoxCollider2D*>(c) != nullptr, {}, {b.center.x, b.center.y}, {}};
        s.size = s.box ? engine::Vector2(b.size().x, b.size().y) : engine::Vector2(b.extents.x, 0);
        seen.push_back({c, s.position, s});
    });
    f.world->Frame();
    for (Seen& s : seen) {
        if (engine::Collider2D* c = s.c.get()) {
            const engine::Bounds b = c->bounds();
            s.shot.velocity = (engine::Vector2(b.center.x, b.center.y) - s.at) * (1.0f / kDt);
        }
        shots.push_back(s.shot);
    }
    return shots;
}

// Wraps a position leaving the field (the screen and a margin) to the other edge.
bool Wrap(engine::Vector2& p) {
    bool moved = false;
    for (float* v : {&p.x, &p.y}) {
        const float half = v == &p.x ? 6.0f : 10.0f;
        if (*v > half) *v -= 2 * half, moved = true;
        else if (*v < -half) *v += 2 * half, moved = true;
    }
    return moved;
}

void BM_BossFightPhysics_Ours(benchmark::State& state) {
    using namespace engine;
    const std::vector<Shot> scene = Snapshot(state);
    if (scene.empty()) return;
    PhysicsWorld2D world;
    world.Reserve(scene.size(), scene.size(), 4096);
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b) world.SetLayerCollision(a, b, false);
    for (int a = 0; a <= Player; ++a)
        for (int b = 0; b <= Player; ++b)
            if (Meets(Group(a), Group(b))) world.SetLayerCollision(8 + a, 8 + b, true);
    long events = 0;
    world.SetContactCallback([&events](const ContactEvent2D& e) {
        if (e.type != ContactType2D::TriggerStay) ++events;
    });
    std::vector<BodyHandle2D> bodies;
    for (const Shot& s : scene) {
        BodyDesc2D bd;
        bd.type = BodyType2D::Kinematic;
        bd.position = s.position;
        bd.velocity = s.velocity;
        ColliderDesc2D cd;
        cd.shape = s.box ? ShapeDesc2D::Box(s.size) : ShapeDesc2D::Circle(s.size.x);
        cd.pose.position = s.position;
        cd.isTrigger = true;
        cd.layer = 8 + s.group;
        cd.body = world.CreateBody(bd);
        bodies.push_back(cd.body);
        world.CreateCollider(cd);
    }
    auto step = [&] {
        world.Step(kDt);
        for (BodyHandle2D b : bodies) {
            Vector2 p = world.GetBodyPosition(b);
            if (Wrap(p)) world.SetBodyPose(b, p, 0);
        }
    };
    for (int i = 0; i < 120; ++i) step();
    events = 0;
    const long before = bench_support::Allocations();
    for (auto _ : state) step();
    const double n = static_cast<double>(state.iterations());
    state.counters["colliders"] = static_cast<double>(scene.size());
    state.counters["events/step"] = static_cast<double>(events) / n;
    state.counters["allocs/step"] = static_cast<double>(bench_support::Allocations() - before) / n;
}
BENCHMARK(BM_BossFightPhysics_Ours)->Unit(benchmark::kMicrosecond);

class CountingListener : public b2ContactListener {
public:
    long events = 0;
    // Begin and end, one per side, as ours counts enter and exit.
    void BeginContact(b2Contact*) override { events += 2; }
    void EndContact(b2Contact*) override { events += 2; }
};

void BM_BossFightPhysics_Box2D_DynamicEnemiesAndPlayer(benchmark::State& state) {
    const std::vector<Shot> scene = Snapshot(state);
    if (scene.empty()) return;
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    CountingListener listener;
    world->SetContactListener(&listener);
    std::vector<b2Body*> bodies;
    for (const Shot& s : scene) {
        b2BodyDef bd;
        bd.type = (s.group == Enemy || s.group == Player) ? b2_dynamicBody : b2_kinematicBody;
        bd.position.Set(s.position.x, s.position.y);
        bd.linearVelocity.Set(s.velocity.x, s.velocity.y);
        bd.gravityScale = 0.0f;
        b2Body* body = world->CreateBody(&bd);
        uint16 mask = 0;
        for (int g = 0; g <= Player; ++g)
            if (Meets(s.group, Group(g))) mask = static_cast<uint16>(mask | (1u << g));
        if (!bench::AddSensor(body, s.box, s.size.x, s.size.y, s.group, mask)) {
            state.SkipWithError("Box2D CreateFixture failed");
            return;
        }
        bodies.push_back(body);
    }
    auto step = [&] {
        world->Step(kDt, 8, 3);
        for (b2Body* b : bodies) {
            b2Vec2 p = b->GetPosition();
            engine::Vector2 q(p.x, p.y);
            if (Wrap(q)) b->SetTransform(b2Vec2(q.x, q.y), 0.0f);
        }
    };
    for (int i = 0; i < 120; ++i) step();
    listener.events = 0;
    const long before = bench_support::Allocations();
    for (auto _ : state) step();
    const double n = static_cast<double>(state.iterations());
    state.counters["colliders"] = static_cast<double>(scene.size());
    state.counters["events/step"] = static_cast<double>(listener.events) / n;
    state.counters["allocs/step"] = static_cast<double>(bench_support::Allocations() - before) / n;
}
BENCHMARK(BM_BossFightPhysics_Box2D_DynamicEnemiesAndPlayer)->Unit(benchmark::kMicrosecond);

}  // namespace
