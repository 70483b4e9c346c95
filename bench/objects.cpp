// Object churn on the per-frame path: toggling pooled objects' activity and the frame loop with many
// behaviours. Counts heap allocations to show the steady state allocates nothing.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
// Each benchmark builds a world of its own, fills it with a thousand Mover objects, runs the
// measured path untimed to warm it up, and only then reads the allocation counter, so set-up stays
// out of allocs/iter. The world comes first and stays in scope because GameObject::Create is
// handed none. An iteration is a thousand off/on pairs in the first benchmark but a single frame
// in the second, so the two counters are not per the same unit.
class Mover : public MonoBehaviour {
public:
    float v = 0;
    void Update() override { v += 1.0f; }
    void OnEnable() override { v = 0; }
};

std::unique_ptr<World> MakeWorld() {
    return std::make_unique<World>(std::make_unique<ManualFrameClock>(1.0 / 60.0), std::make_unique<FakeWallClock>(), 1);
}
}  // namespace

static void BM_ToggleThousandPooledObjects(benchmark::State& state) {
    auto world = MakeWorld();
    std::vector<GameObject*> objs;
    for (int i = 0; i < 1000; ++i) {
        GameObject* g = GameObject::Create("bullet");
        g->AddComponent<Mover>();
        GameObject::Create("trail", g->transform());
        objs.push_back(g);
    }
    // The passes set true, false, true, so the objects end up active and the first timed
    // SetActive(false) is a real change.
    for (int i = 0; i < 3; ++i)
        for (GameObject* g : objs) g->SetActive(i % 2 == 0);
    long before = bench_support::Allocations();
    for (auto _ : state)
        for (GameObject* g : objs) {
            g->SetActive(false);
            g->SetActive(true);
        }
    state.counters["allocs/iter"] = static_cast<double>(bench_support::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ToggleThousandPooledObjects);

static void BM_FrameWithThousandBehaviours(benchmark::State& state) {
    auto world = MakeWorld();
    for (int i = 0; i < 1000; ++i) GameObject::Create("m")->AddComponent<Mover>();
    for (int i = 0; i < 10; ++i) world->Frame();
    long before = bench_support::Allocations();
    for (auto _ : state) world->Frame();
    state.counters["allocs/iter"] = static_cast<double>(bench_support::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithThousandBehaviours);
