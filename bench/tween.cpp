// The tween facility's frame step with 5,000 running tweens, a busy frame of the whole world, and
// tween churn (tweens made and ended every frame). Every benchmark counts heap allocations in its
// timed loop through a counting operator new; the tween step and the churn must make none once the
// pool is warm (they stop with an error otherwise).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"


namespace {

using namespace engine;

std::unique_ptr<World> MakeWorld() {
    auto w = std::make_unique<World>(std::make_unique<ManualFrameClock>(1.0 / 60.0), std::make_unique<FakeWallClock>(), 1);
    InstallTweens(*w);
    return w;
}

// 5,000 looping tweens of several kinds on 1,250 objects: moves, scales, z rotations and
// getter/setter floats; a few hundred of them inside sequences.
struct Scene5000 {
    std::vector<float> values = std::vector<float>(1250, 0.0f);
    Scene5000() {
        for (int i = 0; i < 1250; ++i) {
            Transform* t = GameObject::Create("o")->transform();
            float f = static_cast<float>(i % 17);
            Tween::Move(t, {f, -f, 0}, 1.0f + 0.001f * i).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
            Tween::Scale(t, 1.5f, 0.7f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
            float* v = &values[static_cast<size_t>(i)];
            Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 10.0f, 2.0f).SetLoops(-1, LoopType::Restart);
            if (i % 5 == 0) {
                Sequence s = Sequence::Create();
                s.Append(Tween::LocalRotateZ(t, 90, 0.5f)).AppendInterval(0.1f).SetLoops(-1, LoopType::Restart);
            } else {
                Tween::LocalRotateZ(t, 180, 1.3f).SetLoops(-1, LoopType::Incremental);
            }
        }
    }
};

void BM_TweenStep5000(benchmark::State& state) {
    auto world = MakeWorld();
    Scene5000 scene;
    TweenManager& m = TweenManager::Get();
    for (int i = 0; i < 10; ++i) m.Update(1.0 / 60.0, 1.0 / 60.0);  // warm
    long long before = bench_support::Allocations();
    for (auto _ : state) m.Update(1.0 / 60.0, 1.0 / 60.0);
    long long made = bench_support::Allocations() - before;
    state.counters["tweens"] = static_cast<double>(m.ActiveCount());
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    if (made != 0) state.SkipWithError("the tween step allocated in steady state");
}
BENCHMARK(BM_TweenStep5000)->Unit(benchmark::kMicrosecond);

// The whole world frame (every phase) with the same tweens; allocations are reported, not judged,
// since other phases belong to other modules.
void BM_WorldFrame5000Tweens(benchmark::State& state) {
    auto world = MakeWorld();
    Scene5000 scene;
    for (int i = 0; i < 10; ++i) world->Frame();
    long long before = bench_support::Allocations();
    for (auto _ : state) world->Frame();
    long long made = bench_support::Allocations() - before;
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WorldFrame5000Tweens)->Unit(benchmark::kMicrosecond);

// 500 short transform tweens started and 500 ended every frame: the pool recycles them.
void BM_TweenChurn500(benchmark::State& state) {
    auto world = MakeWorld();
    std::vector<Transform*> objects;
    for (int i = 0; i < 500; ++i) objects.push_back(GameObject::Create("o")->transform());
    TweenManager& m = TweenManager::Get();
    auto frame = [&] {
        for (Transform* t : objects) Tween::Move(t, {1, 2, 0}, 1.0f / 60.0f);
        m.Update(1.0 / 60.0, 1.0 / 60.0);
    };
    for (int i = 0; i < 10; ++i) frame();
    long long before = bench_support::Allocations();
    for (auto _ : state) frame();
    long long made = bench_support::Allocations() - before;
    state.counters["pool"] = static_cast<double>(m.PoolSize());
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    if (made != 0) state.SkipWithError("tween churn allocated in steady state");
}
BENCHMARK(BM_TweenChurn500)->Unit(benchmark::kMicrosecond);

}  // namespace
