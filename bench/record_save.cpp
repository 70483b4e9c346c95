// A full save of the player record: the record's JSON text, enciphered into the preference store, and
// the store written to disk (atomically, with fsync). Also the record alone, without the disk write,
// with its heap allocations per save once warm (expected 0).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "engine/assets/Application.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "data/record/GameData.h"

namespace fs = std::filesystem;

namespace {
struct RecordWorld {
    fs::path dir = fs::temp_directory_path() / ("sky-bench-record-" + std::to_string(::getpid()));
    std::unique_ptr<engine::World> world;
    GameData* data = nullptr;
    RecordWorld() {
        fs::create_directories(dir);
        world = std::make_unique<engine::World>(std::make_unique<engine::ManualFrameClock>(1.0 / 60.0),
                                                std::make_unique<engine::FakeWallClock>(), 1);
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources"});
        engine::Application::SetPersistentDataPath(dir.string());
        engine::PlayerPrefs::Open(engine::PrefStore::PathIn(dir.string()));
        data = engine::GameObject::Create("Record")->AddComponent<GameData>();
        data->AddCoin(engine::Decimal::Parse("123456789012345678"));
    }
    ~RecordWorld() {
        world.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};
}  // namespace

static void BM_SaveRecordToDisk(benchmark::State& state) {
    RecordWorld w;
    for (auto _ : state) {
        w.data->SaveGame();
        engine::PlayerPrefs::Save();
        // A changed coin balance makes every save a real one.
        w.data->AddCoin(1);
    }
}
BENCHMARK(BM_SaveRecordToDisk);

static void BM_SaveRecordInMemory(benchmark::State& state) {
    RecordWorld w;
    for (int i = 0; i < 3; ++i) {
        w.data->SaveGame();
        w.data->AddCoin(1);
    }
    const long before = bench_support::Allocations();
    long saves = 0;
    for (auto _ : state) {
        w.data->SaveGame();
        w.data->AddCoin(1);
        ++saves;
    }
    state.counters["allocs/save"] =
        saves > 0 ? static_cast<double>(bench_support::Allocations() - before) / static_cast<double>(saves) : 0.0;
}
BENCHMARK(BM_SaveRecordInMemory);
