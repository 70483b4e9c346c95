// The balance-table reader over arbitrary bytes: the first byte picks one of the eleven tables, the
// rest is that table's XML text, read by GameConfigLoader::OnLoad through the resource loader (the
// same path a shipped or downloaded table takes). Nothing may crash, and the rows read must agree
// with the document: every "Row" of a plain table becomes one row, a keyed table keeps at most one
// row per "Row", and a text that is not a table gives no rows at all.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/assets/Application.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/update/FoundationUpdateTypes.h"
#include "data/tables/GameConfigLoader.h"
#include "data/tables/HomeDataTypes.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 11> kTables = {"Enemies",     "Boss",          "LevelDatas",   "PlaneDatas",
                                                 "EnemySpawnDatas", "TaskInfos", "AchievementInfos",
                                                 "BasePlayData", "RankData",      "BaseEnemyData", "PlaneData"};

fs::path gRoot;
int gLastTable = -1;
GameConfigLoader* gLoader = nullptr;

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "tables fuzz: %s\ntext (%zu bytes): %.*s\n", what, text.size(), static_cast<int>(text.size()),
                 text.data());
    std::abort();
}

void WriteTable(int index, std::string_view bytes) {
    std::ofstream out(gRoot / (std::string(kTables[static_cast<size_t>(index)]) + ".xml"),
                      std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "tables fuzz: cannot write the table file\n");
        std::abort();
    }
}

// The number of "Row" elements under the root "Table", or -1 when the reader must refuse the text.
int RowsInDocument(std::string_view text) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) return -1;
    pugi::xml_node table = doc.child("Table");
    if (!table) return -1;
    int n = 0;
    for (pugi::xml_node row = table.child("Row"); row; row = row.next_sibling("Row")) ++n;
    return n;
}

size_t RowsRead(int index) {
    const GameConfigLoader& l = *gLoader;
    switch (index) {
        case 0: return l.EnemyConfig.size();
        case 1: return l.BossDatasConfig.size();
        case 2: return l.LevelMapConfig.size();
        case 3: return l.PlaneDatasConfig.size();
        case 4: return l.LevelEnemySpawnDatasConfig.size();
        case 5: return l.TaskInfos.size();
        case 6: return l.AchievementInfos.size();
        case 7: return l.BasePlayData.size();
        case 8: return l.RankData.size();
        case 9: return l.BaseEnemyData.size();
        default: return l.PlaneData.size();
    }
}

bool IsPlainTable(int index) { return index == 0 || index == 2 || index == 9; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    static engine::World world;
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    gRoot = base / ("tables-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(gRoot / "data");
    for (int i = 0; i < static_cast<int>(kTables.size()); ++i) WriteTable(i, "");
    RegisterFoundationUpdateTypes();
    RegisterHomeDataTypes();
    engine::Resources::SetRoots({gRoot.string()});
    engine::Application::SetPersistentDataPath((gRoot / "data").string());
    gLoader = engine::GameObject::Create("Tables")->AddComponent<GameConfigLoader>();
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(gRoot, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int table = data[0] % static_cast<int>(kTables.size());
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (gLastTable >= 0 && gLastTable != table) WriteTable(gLastTable, "");
    WriteTable(table, text);
    gLastTable = table;
    // The previous text is cached until nobody holds it; the loader keeps none.
    engine::Resources::UnloadUnusedAssets();

    gLoader->OnLoad();

    const int rows = RowsInDocument(text);
    const size_t read = RowsRead(table);
    if (rows < 0 && read != 0) Fail("rows were read from a text that is not a table", text);
    if (rows >= 0 && IsPlainTable(table) && read != static_cast<size_t>(rows)) Fail("a row was lost or added", text);
    if (rows >= 0 && read > static_cast<size_t>(rows)) Fail("more rows than the document has", text);
    for (int i = 0; i < static_cast<int>(kTables.size()); ++i)
        if (i != table && RowsRead(i) != 0) Fail("an empty table has rows", text);
    // The lookups readers use on whatever was read.
    (void)gLoader->GetTargetPlayerData(1);
    (void)gLoader->GetTargetLevelEnemySpawnData(1);
    (void)gLoader->CoverageProblems(GameConfigLoader::kDefaultMaxPlaneCount);
    return 0;
}
