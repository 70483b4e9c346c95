// One home frame of the mini battle (update, routines, tweens, physics with trigger contacts,
// culling with visibility messages): five combat planes firing at their fastest (top level, 0.1-s
// rate) over a full wave of home enemies that keep coming from the spawner, die, pay coins and fly
// coins to the HUD. Enemies, bullets, coins and effects come from pools, so once they are warm a
// frame allocates nothing: the allocations per frame are reported as a counter (expected 0).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "battle/enemies/EnemyLinks.h"
#include "battle/enemies/EnemyPool.h"
#include "battle/home_combat/DestroyWall.h"
#include "battle/home_combat/HomeCombatLinks.h"
#include "battle/home_combat/MainEnemySpawn.h"
#include "battle/player/BulletPool.h"
#include "battle/player/CoinPool.h"
#include "battle/player/WeaponController.h"
#include "bench/AllocationCounter.h"
#include "engine/assets/Application.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/RecordingNativePlugin.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tweens.h"
#include "game/GameTypes.h"
#include "home/board/AirPlane.h"
#include "home/board/ParkingManager.h"
#include "home/board/ParkingPlace.h"
#include "home/board/PlaneSprite.h"
#include "home/data/GameConfigLoader.h"
#include "home/data/GameData.h"
#include "meta/rank/RankManager.h"
#include "meta/saving_pot/SavingPot.h"
#include "platform/client/Client.h"
#include "battle/player/PlayerWeaponTypes.h"
#include "ui/framework/UIItemPool.h"

namespace {

namespace fs = std::filesystem;

void BM_HomeBattleFrame(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("bench-home-battle-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::create_directories(dir, ec);
    auto recording = std::make_unique<engine::RecordingNativePlugin>();
    engine::RecordingNativePlugin* plugin = recording.get();
    auto oldPlugin = engine::NativePlugin::Install(std::move(recording));
    engine::NullRenderDevice device(1080, 1920);
    {
        engine::World world(std::make_unique<engine::ManualFrameClock>(1.0 / 60.0),
                            std::make_unique<engine::FakeWallClock>(), 1);
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources",
                                     (exe.parent_path().parent_path() / "generated/resources").string()});
        engine::Application::SetPersistentDataPath(dir.string());
        engine::PlayerPrefs::Open(engine::PrefStore::PathIn(dir.string()));
        game::RegisterGameTypes();
        engine::InstallRendering(world, &device);
        engine::InstallPhysics2D(world);
        engine::InstallTweens(world);
        engine::PathTween::Set2DMode(true);
        Game::ConfigurePlayerBulletContacts(engine::Physics2D::System().physics());
        // The game-wide events (an enemy back in its pool) travel through the client.
        GameClient::Client* client = GameClient::Client::Create();
        client->Init({});
        plugin->Answer(1, R"({"Config":{"TypeName":"phone"},"LoginData":{"uid":"7"}})");
        world.Frame();

        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
        engine::GameObject::Create("PlaneSprite")->AddComponent<PlaneSprite>();
        GameData* data = engine::GameObject::Create("Record")->AddComponent<GameData>();
        data->CombatHelp = true;
        engine::GameObject::Create("Tables")->AddComponent<GameConfigLoader>();
        engine::GameObject* boardGo = engine::Instantiate(std::string_view("Home/Board"));
        if (!boardGo) {
            state.SkipWithError("Home/Board did not load");
            return;
        }
        auto* board = boardGo->GetComponent<ParkingManager>();
        board->SpawnPlaces();
        for (const char* n : {"EnemyPool", "CoinPool", "BulletPool", "UIItemPool"}) {
            engine::GameObject* go = engine::GameObject::Create(n);
            if (std::string_view(n) == "EnemyPool") go->AddComponent<Game::EnemyPool>();
            else if (std::string_view(n) == "CoinPool") go->AddComponent<Game::CoinPool>();
            else if (std::string_view(n) == "BulletPool") go->AddComponent<Game::BulletPool>();
            else go->AddComponent<UIItemPool>();
        }
        engine::Instantiate(std::string_view("Battle/EnemyMovePaths"));
        if (engine::GameObject* wall = engine::Instantiate(std::string_view("DestoryWall")))
            wall->AddComponent<Game::DestroyWall>();
        auto* rank = engine::GameObject::Create("RankManager")->AddComponent<RankManager>();
        engine::GameObject::Create("SavingPot")->AddComponent<SavingPot>();
        engine::Transform* hud = engine::GameObject::Create("CoinHud")->transform();
        hud->SetPosition({-2, 8.5f, 0});
        engine::Ref<engine::Transform> hudRef(hud);
        Game::HomeCombatLinks::Get().coinTarget = [hudRef] { return hudRef.get(); };
        Game::HomeCombatLinks::Get().savingPotTarget = [hudRef] { return hudRef.get(); };
        engine::GameObject* sp = engine::GameObject::Create("MainEnemySpawn");
        sp->transform()->SetPosition({-2.3f, 9.0f, 0});
        auto* spawner = sp->AddComponent<Game::MainEnemySpawn>();
        world.Frame();
        rank->SetRankLevel(6);  // a group every 1.5 s

        // Five combat planes of the highest level with armed places.
        const int topLevel = static_cast<int>(GameConfigLoader::Ins()->BasePlayData.size());
        for (int id = 10; id < 15; ++id) {
            ParkingPlace* place = board->GetPlace(id);
            engine::GameObject* rig = engine::Instantiate(std::string_view("Weapons/WeaponRig"), place->transform());
            if (!rig) {
                state.SkipWithError("Weapons/WeaponRig did not load");
                return;
            }
            auto* wc = rig->GetComponent<Game::WeaponController>();
            wc->isMain = true;
            place->weaponController = wc;
            board->SpawnAPlane(std::max(0, topLevel - 1), place, false);
        }
        for (int i = 0; i < 60 * 60; ++i) world.Frame();  // warm: a minute of play fills the pools
        const long before = bench_support::Allocations();
        long frames = 0;
        for (auto _ : state) {
            world.Frame();
            ++frames;
        }
        state.counters["allocs/frame"] =
            frames > 0 ? static_cast<double>(bench_support::Allocations() - before) / static_cast<double>(frames) : 0.0;
        state.counters["enemies"] = static_cast<double>(spawner->BoardCount());
        state.counters["bullets"] = static_cast<double>(Game::BulletPool::Ins()->spawnedCount());
        state.counters["coins"] = static_cast<double>(data->GetTotalCoin().ToDouble());
        Game::EnemyLinks::Get().Clear();
        Game::HomeCombatLinks::Get().Clear();
        engine::PathTween::Set2DMode(false);
    }
    engine::NativePlugin::Install(std::move(oldPlugin));
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_HomeBattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
