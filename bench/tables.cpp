// Loading all eleven balance tables from resources/ as the game does at start-up: a fresh world (so
// nothing is cached), the resource manager, and the table loader's creation.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/assets/Application.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/update/FoundationUpdateTypes.h"
#include "data/tables/GameConfigLoader.h"
#include "data/tables/HomeDataTypes.h"

namespace {

// Times GameConfigLoader filling its tables, first with a world and loader built anew in each
// iteration, then by calling OnLoad again on one loader that stays alive. Both benchmarks register
// the types, make the world, set the resource roots and data path, and only then add the loader.
// DataFolder gives them one path, held in a static string so that the returned reference stays
// valid.
const std::string& DataFolder() {
    static const std::string dir = (std::filesystem::temp_directory_path() / "tables2-bench-data").string();
    return dir;
}

void BM_LoadAllTables(benchmark::State& state) {
    RegisterFoundationUpdateTypes();
    RegisterHomeDataTypes();
    size_t rows = 0;
    for (auto _ : state) {
        // Lives inside the loop, so building and tearing down the world count towards the time.
        engine::World world;
        engine::Resources::SetRoots({SKY_SOURCE_DIR "/resources"});
        engine::Application::SetPersistentDataPath(DataFolder());
        // The table sizes are read right after this call, so loading has to be complete when
        // AddComponent returns.
        auto* loader = engine::GameObject::Create("Tables")->AddComponent<GameConfigLoader>();
        rows = loader->EnemyConfig.size() + loader->BossDatasConfig.size() + loader->LevelMapConfig.size() +
               loader->PlaneDatasConfig.size() + loader->LevelEnemySpawnDatasConfig.size() +
               loader->TaskInfos.size() + loader->AchievementInfos.size() + loader->BasePlayData.size() +
               loader->RankData.size() + loader->BaseEnemyData.size() + loader->PlaneData.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
    // rows is overwritten, not summed, so this multiplies one iteration's row count by the
    // iterations.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * rows));
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// The tables once the texts are in memory: parsing and row building only.
void BM_ReloadCachedTables(benchmark::State& state) {
    RegisterFoundationUpdateTypes();
    RegisterHomeDataTypes();
    engine::World world;
    engine::Resources::SetRoots({SKY_SOURCE_DIR "/resources"});
    engine::Application::SetPersistentDataPath(DataFolder());
    // This first load happens before the loop and is not timed.
    auto* loader = engine::GameObject::Create("Tables")->AddComponent<GameConfigLoader>();
    for (auto _ : state) {
        loader->OnLoad();
        benchmark::DoNotOptimize(loader->RankData.size());
    }
}
BENCHMARK(BM_ReloadCachedTables)->Unit(benchmark::kMillisecond);

}  // namespace
