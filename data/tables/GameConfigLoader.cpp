/*
 * Turns the eleven XML tables into typed rows. OnLoad pairs each table with a row handler;
 * ReadRows opens the document and walks its rows, RowFiller copies the attributes into a fresh row
 * object through the field registry, and the handler picks the key, adds computed fields and moves
 * the row into its container. A table that fails to open leaves its container empty while the
 * others still load. CoverageProblems comes last because it checks the finished tables against the
 * plane count, which a provider kept in the world supplies.
 */
#include "data/tables/GameConfigLoader.h"

#include <algorithm>

#include <cxxabi.h>

#include <cassert>
#include <cstdlib>
#include <pugixml.hpp>
#include <typeinfo>
#include <unordered_set>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/update/UResources.h"
#include "data/tables/HomeDataTypes.h"

namespace {
constexpr std::string_view kCat = "config";

// The plane atlas holder's count, installed in the world by the holder.
struct MaxPlaneCountHook {
    // May be empty, so MaxPlaneCount tests it before calling.
    std::function<int()> provider;
};

// The field types SetField accepts, held as typeid names because a registered field carries its
// type as text; a column of another type is logged and left at its default.
const std::unordered_set<std::string>& SupportedTypeNames() {
    static const std::unordered_set<std::string> names = {
        typeid(std::string).name(), typeid(int64_t).name(),  typeid(int32_t).name(),
        typeid(float).name(),       typeid(double).name(),   typeid(uint32_t).name(),
        typeid(uint64_t).name(),    typeid(bool).name(),     typeid(engine::Decimal).name(),
    };
    return names;
}

std::string ReadableTypeName(const std::string& mangled) {
    int status = 0;
    // The demangled text is allocated with malloc and belongs to the caller, hence the copy and
    // the free below; on failure the pointer is null, which free accepts, and the raw name is
    // returned.
    char* text = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    std::string out = status == 0 && text ? std::string(text) : mangled;
    std::free(text);
    return out;
}
}  // namespace

// ---- Reading ----

void GameConfigLoader::OnLoad() {
    // Has to come before the first ReadConfig, which asks the registry for the row class; ReadRows
    // refuses a table whose class is unknown.
    RegisterHomeDataTypes();
    EnemyConfig.clear();
    BossDatasConfig.clear();
    LevelMapConfig.clear();
    PlaneDatasConfig.clear();
    LevelEnemySpawnDatasConfig.clear();
    TaskInfos.clear();
    AchievementInfos.clear();
    BasePlayData.clear();
    RankData.clear();
    BaseEnemyData.clear();
    PlaneData.clear();

    ReadConfig<GameClient::EnemyData>("Enemies", [this](auto&& r) { OnReadEnemyRow(std::move(r)); });
    ReadConfig<GameClient::BossData>("Boss", [this](auto&& r) { OnReadBossRow(std::move(r)); });
    ReadConfig<LevelData>("LevelDatas", [this](auto&& r) { OnReadLevelMapRow(std::move(r)); });
    ReadConfig<GameClient::PlayerData>("PlaneDatas", [this](auto&& r) { OnReadPlaneRow(std::move(r)); });
    ReadConfig<LevelEnemySpawnData>("EnemySpawnDatas", [this](auto&& r) { OnReadLevelEnemyRow(std::move(r)); });
    ReadConfig<TaskInfo>("TaskInfos", [this](auto&& r) { OnReadTaskInfo(std::move(r)); });
    ReadConfig<AchievementInfo>("AchievementInfos", [this](auto&& r) { OnReadAchievementInfo(std::move(r)); });
    ReadConfig<GameClient::BasePlayerData>("BasePlayData", [this](auto&& r) { OnReadBasePlayerData(std::move(r)); });
    ReadConfig<::RankData>("RankData", [this](auto&& r) { OnReadRankData(std::move(r)); });
    ReadConfig<GameClient::BaseEnemyData>("BaseEnemyData", [this](auto&& r) { OnReadBaseEnemyData(std::move(r)); });
    ReadConfig<::PlaneData>("PlaneData", [this](auto&& r) { OnReadPlaneData(std::move(r)); });

    // Gaps are only reported: loading still counts as done, and a reader of an absent level has to
    // cope with it.
    std::vector<std::string> gaps = CoverageProblems(MaxPlaneCount());
    if (!gaps.empty())
        engine::Log::Warning(kCat, "the tables have {} gap(s) that readers will hit, the first: {}", gaps.size(),
                             gaps.front());
}

// The containers not named here keep their rows until the next OnLoad or the end of this object.
void GameConfigLoader::OnUnload() {
    EnemyConfig.clear();
    PlaneDatasConfig.clear();
    LevelEnemySpawnDatasConfig.clear();
}

std::unique_ptr<pugi::xml_document> GameConfigLoader::GetDocument(std::string_view path) {
    std::shared_ptr<engine::TextAsset> text = UResources::Load<engine::TextAsset>(path);
    if (!text) {
        engine::Log::Error(kCat, "Failed to load config from {}", path);
        return nullptr;
    }
    auto doc = std::make_unique<pugi::xml_document>();
    std::string_view body = text->text();
    // load_buffer parses a private copy of the text, so the returned document does not depend on
    // the asset staying loaded.
    pugi::xml_parse_result result = doc->load_buffer(body.data(), body.size());
    if (!result) {
        engine::Log::Error(kCat, "Failed to read xml from {}. ({} at byte {})", path, result.description(),
                           result.offset);
        return nullptr;
    }
    return doc;
}

bool GameConfigLoader::ReadRows(std::string_view path, const engine::TypeInfo* type,
                                const std::function<void(RowFiller&)>& perRow) {
    // Stops debug builds at once; the test below covers builds where assert is compiled out.
    assert(type && "row classes are registered by RegisterHomeDataTypes");
    if (!type) {
        engine::Log::Error(kCat, "{}: the row class is not registered", path);
        return false;
    }
    std::unique_ptr<pugi::xml_document> doc = GetDocument(path);
    if (!doc) return false;
    pugi::xml_node table = doc->child("Table");
    if (!table) {
        engine::Log::Error(kCat, "Failed to read xml from {}. (no root element \"Table\")", path);
        return false;
    }
    // One filler serves the whole table. It holds a pointer to the loop's own node variable, so it
    // may be used only inside the perRow call.
    RowFiller filler(type, path);
    int index = 0;
    for (pugi::xml_node row = table.child("Row"); row; row = row.next_sibling("Row")) {
        // Rows are numbered from 1 in the warnings.
        filler.SetNode(&row, ++index);
        perRow(filler);
    }
    return true;
}

// Fields without an attribute in the row keep the defaults of the value-initialised object.
void GameConfigLoader::RowFiller::operator()(void* row) {
    engine::BindContext ctx;
    for (pugi::xml_attribute a = node_->first_attribute(); a; a = a.next_attribute()) {
        const engine::FieldInfo* field = type_->FindField(a.name());
        if (!field) continue;  // a column the code does not read
        // The position text is built once per row, at the first column that matches a field, so
        // rows without one cost no formatting.
        if (ctx.where.empty()) ctx.where = fmt::format("{}: row {}", table_, index_);
        SetField(*field, row, a.value(), ctx);
    }
}

void GameConfigLoader::SetField(const engine::FieldInfo& field, void* obj, std::string_view strVal,
                                engine::BindContext& ctx) {
    if (!SupportedTypeNames().count(field.typeName)) {
        engine::Log::Error(kCat, "Unsupported config type {}", ReadableTypeName(field.typeName));
        return;
    }
    if (field.parse(obj, strVal, ctx)) return;
    // Parsing "0" gives the field a definite value whatever the failed attempt left behind: "abc"
    // in an int column of the third "Boss" row stores 0 and warns with "Boss: row 3".
    field.parse(obj, "0", ctx);
    engine::Log::Warning(kCat, "{}: field {} cannot take the text \"{}\"; it reads as 0", ctx.where, field.name,
                         strVal);
}

// ---- Row handlers ----

void GameConfigLoader::OnReadEnemyRow(GameClient::EnemyData&& row) {
    row.Prefab = "Enemies/Enemy_" + std::to_string(row.id);
    EnemyConfig.push_back(std::move(row));
}

void GameConfigLoader::OnReadBossRow(GameClient::BossData&& row) {
    // Tested first so that a repeated level is dropped before its prefab path is built.
    if (BossDatasConfig.Contains(row.level)) return;
    row.Prefab = "Boss/Boss_" + std::to_string(row.id);
    int key = row.level;
    BossDatasConfig.TryAdd(key, std::move(row));
}

// No key here: repeated rows are all kept, in file order.
void GameConfigLoader::OnReadLevelMapRow(LevelData&& row) { LevelMapConfig.push_back(row); }

void GameConfigLoader::OnReadPlaneRow(GameClient::PlayerData&& row) {
    int key = row.lelver;
    PlaneDatasConfig.TryAdd(key, std::move(row));
}

void GameConfigLoader::OnReadLevelEnemyRow(LevelEnemySpawnData&& row) {
    int key = row.id;
    LevelEnemySpawnDatasConfig.TryAdd(key, std::move(row));
}

void GameConfigLoader::OnReadTaskInfo(TaskInfo&& row) {
    int key = row.Type;
    if (TaskInfos.Contains(key)) return;
    // Stored as a shared object, so progress written through one holder is seen by the others.
    TaskInfos.TryAdd(key, std::make_shared<TaskInfo>(std::move(row)));
}

void GameConfigLoader::OnReadAchievementInfo(AchievementInfo&& row) {
    // Must give the same text as AchievementInfo::Key(): Type 3 with Param 10 is stored under
    // "310".
    std::string key = std::to_string(row.Type) + std::to_string(row.Param);
    if (AchievementInfos.Contains(key)) return;
    AchievementInfos.TryAdd(key, std::make_shared<AchievementInfo>(std::move(row)));
}

void GameConfigLoader::OnReadBasePlayerData(GameClient::BasePlayerData&& row) {
    int key = row.lelver;
    BasePlayData.TryAdd(key, std::move(row));
}

void GameConfigLoader::OnReadRankData(::RankData&& row) {
    if (RankData.Contains(row.Level)) return;
    // The enemy list is parsed once, while the row is still at hand, so the stored row already
    // carries the array.
    row.EnemyArray = QuibPlugin::Data::Json::JArray::OptParse(row.Enemys);
    int key = row.Level;
    RankData.TryAdd(key, std::move(row));
}

void GameConfigLoader::OnReadBaseEnemyData(GameClient::BaseEnemyData&& row) {
    row.Prefab = "Enemies/Enemy_" + std::to_string(row.id);
    BaseEnemyData.push_back(std::move(row));
}

void GameConfigLoader::OnReadPlaneData(::PlaneData&& row) {
    int key = row.Level;
    PlaneData.TryAdd(key, std::move(row));
}

// ---- Lookups ----

const GameClient::PlayerData* GameConfigLoader::GetTargetPlayerData(int level) const {
    return PlaneDatasConfig.Find(level);
}

const LevelEnemySpawnData* GameConfigLoader::GetTargetLevelEnemySpawnData(int level) const {
    return LevelEnemySpawnDatasConfig.Find(level);
}

int GameConfigLoader::MaxPlaneCount() {
    engine::World* world = engine::World::Current();
    MaxPlaneCountHook* hook = world ? world->FindService<MaxPlaneCountHook>() : nullptr;
    // Without a world, a hook or an installed provider the answer is the default of 41, so this
    // can be asked at any time, including while the tables load.
    return hook && hook->provider ? hook->provider() : kDefaultMaxPlaneCount;
}

void GameConfigLoader::SetMaxPlaneCountProvider(std::function<int()> provider) {
    // Needs a current world. A later call replaces the earlier provider.
    engine::World::Current()->Service<MaxPlaneCountHook>().provider = std::move(provider);
}

std::vector<std::string> GameConfigLoader::CoverageProblems(int maxPlaneCount) const {
    std::vector<std::string> out;
    // A count of 0 or less skips the plane checks, and the rank checks still run.
    for (int level = 1; level <= maxPlaneCount; ++level) {
        if (!PlaneData.Contains(level)) out.push_back(fmt::format("PlaneData has no Level {}", level));
        if (!BasePlayData.Contains(level)) out.push_back(fmt::format("BasePlayData has no lelver {}", level));
        if (!PlaneDatasConfig.Contains(level)) out.push_back(fmt::format("PlaneDatas has no lelver {}", level));
    }
    if (RankData.empty()) out.push_back("RankData has no rows");
    // Missing ranks are reported as runs, so one far Level (a typo in a patch table) cannot make the
    // report as long as the number.
    std::vector<int> levels;
    // The levels are copied out and sorted because the runs below are found by walking them in
    // ascending order, whatever the order of the rows.
    for (const auto& [level, row] : RankData) levels.push_back(level);
    std::sort(levels.begin(), levels.end());
    // The lowest level not yet accounted for. With ranks 1, 2, 5 and 7 it is 3 when 5 arrives,
    // which reports "3..4", and 6 when 7 arrives, which reports the single level 6.
    int expected = 1;
    for (int level : levels) {
        if (level < expected) continue;  // below 1, or a repeat
        if (level == expected + 1) out.push_back(fmt::format("RankData has no Level {}", expected));
        else if (level > expected) out.push_back(fmt::format("RankData has no Level {}..{}", expected, level - 1));
        expected = level + 1;
    }
    return out;
}
