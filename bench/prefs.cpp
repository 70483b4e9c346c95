// The preference store: saving a 300-key store (with its fsyncs), and the Get/Set hot loop.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/PrefStore.h"

namespace {

// Times Save, Load and Get/Set on preference stores filled with the same 300 string keys. The disk
// benchmarks keep their file in a ScratchStore, a temporary folder removed with its contents by
// the destructor; it is declared before the PrefStore, so it is destroyed after it. The Get/Set
// benchmark calls neither Save nor Load and therefore takes a bare name instead of a folder.
class ScratchStore {
public:
    ScratchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sky-prefs-bench-XXXXXX").string();
        // mkdtemp rewrites the X's in place, and the result is kept only on success. An empty
        // folder_ thus means failure: ok() is false and the destructor removes nothing.
        if (::mkdtemp(pattern.data())) folder_ = pattern;
    }
    ~ScratchStore() {
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    bool ok() const { return !folder_.empty(); }
    std::string path() const { return engine::PrefStore::PathIn(folder_); }

private:
    std::string folder_;
};

void Fill300(engine::PrefStore& store) {
    for (int i = 0; i < 300; ++i) {
        store.SetString("player.record." + std::to_string(i), "value text number " + std::to_string(i * 31));
    }
}

void BM_PrefSave300(benchmark::State& state) {
    ScratchStore scratch;
    if (!scratch.ok()) return state.SkipWithError("no scratch folder");
    engine::PrefStore store(scratch.path());
    Fill300(store);
    int n = 0;
    for (auto _ : state) {
        store.SetInt("counter", ++n);  // one change, so every Save writes
        if (!store.Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_PrefSave300)->Unit(benchmark::kMicrosecond);

void BM_PrefSaveUnchanged(benchmark::State& state) {
    ScratchStore scratch;
    if (!scratch.ok()) return state.SkipWithError("no scratch folder");
    engine::PrefStore store(scratch.path());
    Fill300(store);
    // Writes the filled store before timing starts, so the timed calls find no change since the
    // last Save.
    store.Save();
    for (auto _ : state) benchmark::DoNotOptimize(store.Save());
}
BENCHMARK(BM_PrefSaveUnchanged);

void BM_PrefLoad300(benchmark::State& state) {
    ScratchStore scratch;
    if (!scratch.ok()) return state.SkipWithError("no scratch folder");
    engine::PrefStore store(scratch.path());
    Fill300(store);
    store.Save();
    for (auto _ : state) {
        if (!store.Load()) state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_PrefLoad300)->Unit(benchmark::kMicrosecond);

void BM_PrefGetSet(benchmark::State& state) {
    engine::PrefStore store("unused");
    Fill300(store);
    std::vector<std::string> keys;
    // Every seventh key from 0 to 294, 43 in all, which the loop then cycles through.
    for (int i = 0; i < 300; i += 7) keys.push_back("player.record." + std::to_string(i));
    size_t i = 0;
    int sum = 0;
    for (auto _ : state) {
        const std::string& key = keys[i++ % keys.size()];
        store.SetInt(key, sum & 0xFFFF);
        sum += store.GetInt(key, 0);
        benchmark::DoNotOptimize(store.GetString(key));
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_PrefGetSet);

}  // namespace
