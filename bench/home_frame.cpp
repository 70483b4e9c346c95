// One frame of the home screen with a full board: the scene "Main" loaded headless with the whole
// registration (HUD, board, start-up object), every one of the fifteen places holding a plane, run on
// the null device (update plus culling, sorting and batching without pixels: the figure the README
// gives) or on an offscreen software device of the phone's size (update plus pixels). The
// allocations per frame, the live bullets before and after the measured frames and the canvas
// rebuilds per frame (all, and those that rebuilt every batch rather than patching the changed
// graphics) are reported as counters.
//
// There is no run without a device: textures load only through a device, so without one every
// sprite is missing, nothing has a size, nothing is culled and the combat places' bullets never
// become invisible and never return to their pool: such a run measures a scene the game never has
// (thousands of live bullets after the warm-up, and more each frame).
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
#include "engine/ui/UISystem.h"
#include "home/board/ParkingManager.h"
#include "home/board/ParkingPlace.h"
#include "data/tables/GameConfigLoader.h"

namespace {

enum class Device { Null, Offscreen };

void BM_HomeFrameFullBoard(benchmark::State& state, Device kind) {
    std::unique_ptr<engine::RenderDevice> device;
    if (kind == Device::Null) {
        device = std::make_unique<engine::NullRenderDevice>(1080, 1920);
    } else {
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
        const int warmFrames = kind == Device::Offscreen ? 10 * 60 : 5 * 60 * 60;
        for (int i = 0; i < warmFrames; ++i) home.Frame();

        Game::BulletPool* bullets = Game::BulletPool::Ins();
        const double bulletsBefore = bullets ? static_cast<double>(bullets->spawnedCount()) : 0.0;
        const engine::UISystem::Stats uiBefore = engine::UISystem::Get().stats();
        const long before = bench_support::Allocations();
        long frames = 0;
        SKY_PROFILE_START();
        for (auto _ : state) {
            home.Frame();
            ++frames;
        }
        SKY_PROFILE_STOP();
        const double perFrame = frames > 0 ? 1.0 / static_cast<double>(frames) : 0.0;
        const engine::UISystem::Stats& ui = engine::UISystem::Get().stats();
        state.counters["allocs/frame"] = static_cast<double>(bench_support::Allocations() - before) * perFrame;
        state.counters["canvasBuilds/frame"] = static_cast<double>(ui.canvasRebuilds - uiBefore.canvasRebuilds) * perFrame;
        state.counters["fullBuilds/frame"] = static_cast<double>(ui.canvasFullRebuilds - uiBefore.canvasFullRebuilds) * perFrame;
        state.counters["planes"] = held;
        // The combat places' planes fire: live bullets before and after show whether the pool is in
        // steady state (bullets leave the screen and return).
        state.counters["bulletsBefore"] = bulletsBefore;
        if (bullets) state.counters["bullets"] = static_cast<double>(bullets->spawnedCount());
        state.counters["drawCalls"] = engine::RenderSystem::Get().lastStats().drawCalls;
        state.counters["visible"] = engine::RenderSystem::Get().visibleRendererCount();
    }
    device.reset();
}
BENCHMARK_CAPTURE(BM_HomeFrameFullBoard, null_device, Device::Null)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HomeFrameFullBoard, offscreen, Device::Offscreen)->Unit(benchmark::kMicrosecond);

}  // namespace
