// Routine scheduler: 10,000 routines waiting per frame; and the frame loop with idle behaviours.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
class Host : public MonoBehaviour {};

std::unique_ptr<World> MakeWorld() {
    return std::make_unique<World>(std::make_unique<ManualFrameClock>(1.0 / 60.0), std::make_unique<FakeWallClock>(), 1);
}

Routine Waiter(double seconds) {
    for (;;) co_await WaitForSeconds(seconds);
}

Routine Blinker() {
    for (;;) co_await NextFrame();
}
}  // namespace

// Most routines wait (and are only tested); a few resume each frame.
static void BM_TenThousandWaitingRoutines(benchmark::State& state) {
    auto world = MakeWorld();
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    for (int i = 0; i < 10000; ++i) host->StartCoroutine(Waiter(1.0 + (i % 60) / 60.0));
    for (int i = 0; i < 120; ++i) world->Frame();  // warm
    for (auto _ : state) world->Frame();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TenThousandWaitingRoutines);

static void BM_TenThousandRoutinesResumingEveryFrame(benchmark::State& state) {
    auto world = MakeWorld();
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    for (int i = 0; i < 10000; ++i) host->StartCoroutine(Blinker());
    world->Frame();
    for (auto _ : state) world->Frame();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TenThousandRoutinesResumingEveryFrame);

// Starting and finishing a routine reuses pooled frames.
static void BM_StartShortRoutine(benchmark::State& state) {
    auto world = MakeWorld();
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    for (auto _ : state) {
        host->StartCoroutine([]() -> Routine { co_return; }());
    }
}
BENCHMARK(BM_StartShortRoutine);
