// Object pools in steady state: 1,000 instances taken and returned per frame. The counter
// "allocs_per_frame" counts heap allocations per frame; "engine_allocs" is the same loop doing only
// the engine's share (activate/deactivate of the same objects), so the difference is the pool's own.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "foundation/core/Pool.h"
#include "foundation/core/Pooler.h"

namespace {
// Grows with every call of the replaced operator new, from engine and benchmark code alike, and is
// never reset. Each benchmark therefore reads it before its loop and reports the difference.
size_t g_allocs = 0;
}  // namespace

// The replaced operators below pair new with free by design; g++ cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    ++g_allocs;
    // malloc(0) may return null, which would look like a failure here, so a request for 0 bytes
    // asks for 1.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// free matches the malloc above. Releases are not counted, so a block freed and allocated again in
// a frame still shows up.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
using engine::GameObject;

// Gives every activation a callback to run, so that switching an object on costs a little script
// work in the pool loops and in the engine-only loop alike.
class Bullet : public engine::MonoBehaviour {
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

constexpr int kPerFrame = 1000;

std::unique_ptr<engine::World> MakeWorld() {
    return std::make_unique<engine::World>(std::make_unique<engine::ManualFrameClock>(1.0 / 60.0),
                                           std::make_unique<engine::FakeWallClock>(), 1);
}

// Builds a prototype object, takes a template from it and destroys the prototype, which is needed
// only until FromObject has read it. A world must exist first, so the benchmarks call MakeWorld
// before this.
VelUtility::ObjectTemplate MakeTemplate() {
    engine::TypeRegistry::Get().Class<Bullet>("Bullet").Base<engine::MonoBehaviour>();
    GameObject* proto = GameObject::Create("Bullet");
    proto->AddComponent<Bullet>();
    auto t = engine::Template::FromObject(*proto);
    t->SetPath("Bullets/Bullet");
    engine::Destroy(proto);
    return t;
}

// Takes all kPerFrame instances before returning the first, so 1000 are out at once; returning
// each one straight away would let a single instance serve the whole frame. Expects out to be
// empty, and leaves it empty with its capacity kept.
void PoolFrame(VelUtility::Pool<>* pool, const VelUtility::ObjectTemplate& tpl, std::vector<GameObject*>& out) {
    for (int i = 0; i < kPerFrame; ++i)
        out.push_back(pool->Spawn(tpl, {static_cast<float>(i), 0, 0}, engine::Quaternion::identity()));
    for (GameObject* g : out) pool->Despawn(g);
    out.clear();
}
}  // namespace

// The world is declared first and so destroyed last, after the template handle. The world's own
// frame is part of the measured time, not only the pool calls.
static void BM_PoolSpawnDespawn1000PerFrame(benchmark::State& state) {
    auto world = MakeWorld();
    auto tpl = MakeTemplate();
    auto* pool = GameObject::Create("pool")->AddComponent<VelUtility::Pool<>>();
    std::vector<GameObject*> out;
    // Without this, growth of the list would be counted as allocations of the pool during the
    // first frame.
    out.reserve(kPerFrame);
    for (int i = 0; i < 3; ++i) {  // warm: the instances and the bookkeeping exist
        PoolFrame(pool, tpl, out);
        world->Frame();
    }
    // Read after the warm-up, so creating the instances is left out of the figure.
    size_t before = g_allocs;
    for (auto _ : state) {
        PoolFrame(pool, tpl, out);
        world->Frame();
    }
    // For example, 2000 allocations over 10 iterations give 200 per frame.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(g_allocs - before) / static_cast<double>(state.iterations()));
    // One item is a full round trip of an instance, taken and returned, not a single call.
    state.SetItemsProcessed(state.iterations() * kPerFrame);
}
BENCHMARK(BM_PoolSpawnDespawn1000PerFrame)->Unit(benchmark::kMicrosecond);

// The engine's share of the loop above: the same activation changes without a pool.
static void BM_ActivateDeactivate1000PerFrame(benchmark::State& state) {
    auto world = MakeWorld();
    std::vector<GameObject*> objs;
    for (int i = 0; i < kPerFrame; ++i) {
        GameObject* g = GameObject::Create("Bullet");
        g->AddComponent<Bullet>();
        // Starts each object inactive, so that the first SetActive(true) in the loop is a real
        // change, as in later rounds.
        g->SetActive(false);
        objs.push_back(g);
    }
    world->Frame();
    size_t before = g_allocs;
    for (auto _ : state) {
        // Two passes, not one: all objects are active together before the first is switched off,
        // the same pattern as in PoolFrame.
        for (GameObject* g : objs) g->SetActive(true);
        for (GameObject* g : objs) g->SetActive(false);
        world->Frame();
    }
    state.counters["engine_allocs"] =
        benchmark::Counter(static_cast<double>(g_allocs - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kPerFrame);
}
BENCHMARK(BM_ActivateDeactivate1000PerFrame)->Unit(benchmark::kMicrosecond);

// The same load on Pooler, which gets its template once through a field and hands out objects
// without a position.
static void BM_PoolerGetPush1000PerFrame(benchmark::State& state) {
    auto world = MakeWorld();
    auto* pooler = GameObject::Create("pooler")->AddComponent<Pooler>();
    pooler->objectTemplate = MakeTemplate();
    std::vector<GameObject*> out;
    out.reserve(kPerFrame);
    // Warm-up and measured loop share this lambda, so both do exactly the same work.
    auto frame = [&] {
        for (int i = 0; i < kPerFrame; ++i) out.push_back(pooler->GetPooledObject());
        for (GameObject* g : out) pooler->Push(g);
        out.clear();
        world->Frame();
    };
    for (int i = 0; i < 3; ++i) frame();
    size_t before = g_allocs;
    for (auto _ : state) frame();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(g_allocs - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kPerFrame);
}
BENCHMARK(BM_PoolerGetPush1000PerFrame)->Unit(benchmark::kMicrosecond);
