// One frame of the home screen with a full board: the scene "Main" loaded headless with the whole
// registration (HUD, board, start-up object), every one of the fifteen places holding a plane, run
// (arg 0) without a render device: the update alone; (arg 1) with an offscreen software device of
// the phone's size: update plus render; (arg 2) on the null device: update plus culling, sorting and
// batching without pixels. The allocations per frame are reported as a counter (expected 0 once
// warm). Without a device the render pass, and with it culling, is skipped: bullets of the combat
// places then never become invisible and never return to their pool, so arg 0 grows its pool.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "battle/player/BulletPool.h"
#include "bench/AllocationCounter.h"
#include "engine/assets/Application.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/RecordingNativePlugin.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIModule.h"
#include "foundation/update/FoundationUpdateTypes.h"
#include "game/GameTypes.h"
#include "home/board/BoardLinks.h"
#include "home/board/HomeController.h"
#include "home/board/ParkingManager.h"
#include "home/board/ParkingPlace.h"
#include "home/board/Utils.h"
#include "home/data/GameConfigLoader.h"
#include "home/data/GameData.h"
#include "home/data/GameRecordTypes.h"
#include "platform/modules/AnalyticsSdk.h"
#include "platform/native/NativeModule.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kInitReply = R"({"Config":{"TypeName":"phone"},"LoginData":{"uid":"7"}})";

std::string GeneratedResources() {
#ifdef SKY_GENERATED_RESOURCES
    return SKY_GENERATED_RESOURCES;
#else
    // Benchmark programs sit in <build>/bench; the generated art in <build>/generated/resources.
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return (exe.parent_path().parent_path() / "generated/resources").string();
#endif
}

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
    const fs::path dir = fs::temp_directory_path() / ("bench-home-frame-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir / "data", ec);
    fs::create_directories(dir / "streaming", ec);
    fs::copy_file(fs::path(SKY_SOURCE_DIR) / "resources/StreamingAssets/Config.json", dir / "streaming/Config.json",
                  fs::copy_options::overwrite_existing, ec);

    auto recording = std::make_unique<engine::RecordingNativePlugin>();
    engine::RecordingNativePlugin* plugin = recording.get();
    auto oldPlugin = engine::NativePlugin::Install(std::move(recording));
    auto oldSdk = GameClient::AnalyticsSdk::Install(std::make_unique<GameClient::MemoryAnalyticsSdk>());
    GameClient::NativeModule::ClearCachedDeviceID();
    engine::RegisterAssetTypes();
    RegisterFoundationUpdateTypes();
    RegisterGameRecordTypes();
    game::RegisterGameTypes();
    engine::InputState input;
    {
        engine::World world(std::make_unique<engine::ManualFrameClock>(1.0 / 60.0),
                            std::make_unique<engine::FakeWallClock>(1767225600000LL, 0), 1);
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources", GeneratedResources()});
        engine::Application::SetPersistentDataPath((dir / "data").string());
        engine::Application::SetStreamingAssetsPath((dir / "streaming").string());
        engine::PlayerPrefs::Open(engine::PrefStore::PathIn((dir / "data").string()));
        engine::InstallSceneLoader(world);
        engine::InstallTweens(world);
        engine::InstallPhysics2D(world);
        engine::InstallRendering(world, device.get());
        engine::InstallUI(world);
        engine::Physics2D::SetScreenToWorld([](engine::Vector2 s) {
            engine::Camera* c = engine::Camera::main();
            return c ? engine::Vector2(c->ScreenToWorldPoint({s.x, s.y, 0})) : s;
        });
        engine::Input::SetCurrent(&input);
        auto frame = [&] {
            input.BeginFrame();
            world.Frame();
        };
        world.LoadScene("Main");
        frame();
        frame();
        plugin->Answer(1, kInitReply);
        frame();
        frame();

        ParkingManager* board = ParkingManager::Ins();
        if (!HomeController::Ins() || !board || board->places.size() != 15 || !GameData::Ins()) {
            state.SkipWithError("the home screen did not come up");
        } else {
            GameData* data = GameData::Ins();
            data->CombatHelp = true;
            data->BuyHelp2 = true;  // no tutorial hand over the board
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
            for (int i = 0; i < warmFrames; ++i) frame();

            const long before = bench_support::Allocations();
            long frames = 0;
            for (auto _ : state) {
                frame();
                ++frames;
            }
            state.counters["allocs/frame"] =
                frames > 0 ? static_cast<double>(bench_support::Allocations() - before) / static_cast<double>(frames)
                           : 0.0;
            state.counters["planes"] = held;
            // The combat places' planes fire: live bullets show whether the pool is in steady state.
            if (Game::BulletPool* bullets = Game::BulletPool::Ins())
                state.counters["bullets"] = static_cast<double>(bullets->spawnedCount());
            if (render) {
                state.counters["drawCalls"] = engine::RenderSystem::Get().lastStats().drawCalls;
                state.counters["visible"] = engine::RenderSystem::Get().visibleRendererCount();
            }
        }
    }
    engine::Input::SetCurrent(nullptr);
    BoardLinks::Reset();
    Vorlash::Utils::Links() = {};
    Vorlash::Utils::ClearCache();
    HomeController::rewardPaidFor = 0;
    GameData::Home() = {};
    GameData::OnSaveGame().Clear();
    GameData::LastFlyerTime = 0;
    GameData::AlreadyShowCombatDialog = false;
    GameClient::NativeModule::ClearCachedDeviceID();
    engine::NativePlugin::Install(std::move(oldPlugin));
    GameClient::AnalyticsSdk::Install(std::move(oldSdk));
    device.reset();
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_HomeFrameFullBoard)->Arg(0)->Arg(1)->Arg(2)->ArgName("device")->Unit(benchmark::kMicrosecond);

}  // namespace
