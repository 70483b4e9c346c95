// One frame of the home screen with a full board: the scene "Main" loaded headless with the whole
// registration (HUD, board, start-up object), every one of the fifteen places holding a plane, run
// (arg 0) without a render device: the update alone; (arg 1) with an offscreen software device of
// the phone's size: update plus render; (arg 2) on the null device: update plus culling, sorting and
// batching without pixels. The allocations per frame are reported as a counter (expected 0 once
// warm). Without a device the render pass, and with it culling, is skipped: bullets of the combat
// places then never become invisible and never return to their pool, so arg 0 grows its pool.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "battle/player/BulletPool.h"
#include "bench/AllocationCounter.h"
#include "bench/Profile.h"
#include "bench/HomeSceneBench.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "home/board/ParkingManager.h"
#include "home/board/ParkingPlace.h"
#include "data/tables/GameConfigLoader.h"

namespace {

void BM_HomeFrameFullBoard(benchmark::State& state) {
    const bool render = state.range(0) != 0;
    std::unique_ptr<engine::RenderDevice> device;
    if (state.range(0) == 2) {
        device = std::make_unique<engine::NullRenderDevice>(1080, 1920);
    } else if (render) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        device = engine::SdlRenderDevice::CreateOffscreen(1080, 1920);
        if (!device) {
            state.SkipWithError("no offscreen device");
            return;
        }
    }
    {
        bench_support::HomeScene home("bench-home-frame", device.get());
        ParkingManager* board = ParkingManager::Ins();
        if (!home.ok() || !GameConfigLoader::Ins()) {
            state.SkipWithError("the home screen did not come up");
            return;
        }
        // Fifteen planes of differing levels, so that none is a merge partner of its neighbour.
        const int levels = static_cast<int>(GameConfigLoader::Ins()->BasePlayData.size());
        for (int id = 0; id < 15; ++id) {
            ParkingPlace* place = board->GetPlace(id);
            if (!place->GetPlane()) board->SpawnAPlane(id % std::max(1, levels), place, false);
        }
        int held = 0;
        for (int id = 0; id < 15; ++id) held += board->GetPlace(id)->GetPlane() ? 1 : 0;
        // Warm: the planes' idle motion, coins and the combat places' weapons running until the pools
        // hold what the fire at its thickest and the rare drops need (five minutes; ten seconds where
        // a frame takes long).
        const int warmFrames = state.range(0) == 1 ? 10 * 60 : 5 * 60 * 60;
        for (int i = 0; i < warmFrames; ++i) home.Frame();

        const long before = bench_support::Allocations();
        long frames = 0;
        SKY_PROFILE_START();
        for (auto _ : state) {
            home.Frame();
            ++frames;
        }
        SKY_PROFILE_STOP();
        state.counters["allocs/frame"] =
            frames > 0 ? static_cast<double>(bench_support::Allocations() - before) / static_cast<double>(frames) : 0.0;
        state.counters["planes"] = held;
        // The combat places' planes fire: live bullets show whether the pool is in steady state.
        if (Game::BulletPool* bullets = Game::BulletPool::Ins())
            state.counters["bullets"] = static_cast<double>(bullets->spawnedCount());
        if (render) {
            state.counters["drawCalls"] = engine::RenderSystem::Get().lastStats().drawCalls;
            state.counters["visible"] = engine::RenderSystem::Get().visibleRendererCount();
        }
    }
    device.reset();
}
BENCHMARK(BM_HomeFrameFullBoard)->Arg(0)->Arg(1)->Arg(2)->ArgName("device")->Unit(benchmark::kMicrosecond);

}  // namespace
