// One home frame of the mini battle: the scene "Main" loaded headless with the whole registration
// (start-up object, HUD, board with its five armed combat places, pools, wall, spawner, drops), the
// five combat places holding planes of the highest level (fastest fire), the parking places full, the
// rank high enough that a group comes every 1.5 s; update, routines, tweens, physics with trigger
// contacts, UI and culling with visibility messages on the null device. Enemies, bullets, coins and
// effects come from pools, so once warm a frame allocates nothing: the allocations per frame are
// reported as a counter (expected 0), next to the shots, kills and coins of the measured frames,
// which show that the planes really fire and hit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <any>

#include "battle/enemies/Enemy.h"
#include "battle/home_combat/MainEnemySpawn.h"
#include "battle/player/BulletPool.h"
#include "bench/AllocationCounter.h"
#include "bench/HomeSceneBench.h"
#include "engine/core/GameObject.h"
#include "engine/render/NullRenderDevice.h"
#include "home/board/ParkingManager.h"
#include "home/board/ParkingPlace.h"
#include "data/tables/GameConfigLoader.h"
#include "data/record/GameData.h"
#include "data/events/EventManager.h"
#include "data/rank/RankManager.h"

namespace {

template <class T> T* FindComponent(const char* objectName) {
    engine::GameObject* go = engine::GameObject::Find(objectName);
    return go ? go->GetComponent<T>() : nullptr;
}

void BM_HomeBattleFrame(benchmark::State& state) {
    engine::NullRenderDevice device(1080, 1920);
    {
        bench_support::HomeScene home("bench-home-battle", &device);
        auto frame = [&home] { home.Frame(); };
        ParkingManager* board = ParkingManager::Ins();
        auto* spawner = FindComponent<Game::MainEnemySpawn>("MainEnemySpawn");
        auto* rank = FindComponent<RankManager>("RankManager");
        GameData* data = GameData::Ins();
        if (!home.ok() || !spawner || !rank || !Game::BulletPool::Ins() || !GameConfigLoader::Ins()) {
            state.SkipWithError("the home screen did not come up");
        } else {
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
}
BENCHMARK(BM_HomeBattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
