// One home frame of the mini battle: the scene "Main" loaded headless with the whole registration
// (start-up object, HUD, board with its five armed combat places, pools, wall, spawner, drops), the
// five combat places holding planes of the highest level (fastest fire), the parking places full, the
// rank high enough that a group comes every 1.5 s; update, routines, tweens, physics with trigger
// contacts, UI and culling with visibility messages on the null device. Enemies, bullets, coins and
// effects come from pools, so once warm a frame allocates nothing: the allocations per frame are
// reported as a counter (expected 0), next to the shots, kills and coins of the measured frames,
// which show that the planes really fire and hit.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <any>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "battle/enemies/Enemy.h"
#include "battle/home_combat/MainEnemySpawn.h"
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
#include "home/data/events/EventManager.h"
#include "meta/rank/RankManager.h"
#include "platform/modules/AnalyticsSdk.h"
#include "platform/native/NativeModule.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kInitReply = R"({"Config":{"TypeName":"phone"},"LoginData":{"uid":"7"}})";

std::string GeneratedResources() {
    // Benchmark programs sit in <build>/bench; the generated art in <build>/generated/resources.
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return (exe.parent_path().parent_path() / "generated/resources").string();
}

template <class T> T* FindComponent(const char* objectName) {
    engine::GameObject* go = engine::GameObject::Find(objectName);
    return go ? go->GetComponent<T>() : nullptr;
}

void BM_HomeBattleFrame(benchmark::State& state) {
    engine::NullRenderDevice device(1080, 1920);
    const fs::path dir = fs::temp_directory_path() / ("bench-home-battle-" + std::to_string(::getpid()));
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
        engine::InstallRendering(world, &device);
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
        auto* spawner = FindComponent<Game::MainEnemySpawn>("MainEnemySpawn");
        auto* rank = FindComponent<RankManager>("RankManager");
        GameData* data = GameData::Ins();
        if (!HomeController::Ins() || !board || board->places.size() != 15 || !data || !spawner || !rank ||
            !Game::BulletPool::Ins() || !GameConfigLoader::Ins()) {
            state.SkipWithError("the home screen did not come up");
        } else {
            data->CombatHelp = true;
            data->BuyHelp2 = true;  // no tutorial hand over the board
            rank->SetRankLevel(6);  // a group every 1.5 s
            const int topLevel = static_cast<int>(GameConfigLoader::Ins()->BasePlayData.size());
            // The parking places full of planes that are no merge partners of one another, so that the
            // board neither drops gift boxes on free places nor shows merge tips.
            for (int id = 0; id < 10; ++id) {
                ParkingPlace* place = board->GetPlace(id);
                if (!place->GetPlane()) board->SpawnAPlane(id % std::max(1, topLevel - 1), place, false);
            }
            int armed = 0;
            for (int id = 10; id < 15; ++id) {
                ParkingPlace* place = board->GetPlace(id);
                if (!place->GetPlane()) board->SpawnAPlane(std::max(0, topLevel - 1), place, false);
                armed += place->GetPlane() && place->weaponController ? 1 : 0;
            }
            // Every kill, and every enemy that reaches the wall, sends the enemy back through this event.
            long kills = 0;
            long wallHits = 0;
            const GameClient::EventListener counter([&](const GameClient::ClientEvent&, GameClient::EventArgs args) {
                Game::Enemy* const* e = args.empty() ? nullptr : std::any_cast<Game::Enemy*>(&args[0]);
                if (e && *e && (*e)->curLife < 1) ++kills;
                else ++wallHits;
            });
            Game::EventManager::EnemyDestroyed().Register(counter);
            // Warm: five minutes of play grow the pools (enemies, bullets, coins, drops and their flashes)
            // to what the wave needs at most.
            for (int i = 0; i < 5 * 60 * 60; ++i) frame();

            const long killsBefore = kills;
            const long wallBefore = wallHits;
            const double coinsBefore = data->GetTotalCoin().ToDouble();
            const long before = bench_support::Allocations();
            long frames = 0;
            long liveBullets = 0;
            for (auto _ : state) {
                frame();
                ++frames;
                liveBullets += static_cast<long>(Game::BulletPool::Ins()->spawnedCount());
            }
            const double n = frames > 0 ? static_cast<double>(frames) : 1.0;
            state.counters["allocs/frame"] = static_cast<double>(bench_support::Allocations() - before) / n;
            state.counters["armed"] = armed;
            // Live player bullets, on average: none when the top level fires lasers.
            state.counters["bullets"] = static_cast<double>(liveBullets) / n;
            state.counters["kills"] = static_cast<double>(kills - killsBefore);
            state.counters["wall"] = static_cast<double>(wallHits - wallBefore);
            state.counters["coins"] = data->GetTotalCoin().ToDouble() - coinsBefore;
            state.counters["enemies"] = spawner->BoardCount();
            Game::EventManager::EnemyDestroyed().Remove(counter);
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
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_HomeBattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
