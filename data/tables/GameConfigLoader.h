#pragma once
// GameConfigLoader: the scene singleton that reads the eleven balance tables when it is created and
// holds their rows for the rest of the system, which reads them and never changes them (the task and
// achievement rows excepted: the daily-task feature keeps its state in them).
//
// A table is an XML text resource, loaded through UResources (so a downloaded patch replaces it):
// root "Table", one "Row" element per row, each attribute setting the row field of the same name
// (letter case counts) through the type registry. Numbers are read independently of the language
// ("." decimal point). A text that does not parse sets 0 (false) with a warning; an attribute naming
// no field is ignored; a missing or broken table logs one error naming it and stays empty.
//
// Keyed tables keep the first row of a key. Lookups never create rows: Find gives null for a level
// that is absent. Main thread only; the containers must not be changed while iterated.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "foundation/core/Singleton.h"
#include "data/tables/AchievementInfo.h"
#include "data/tables/BaseEnemyData.h"
#include "data/tables/BasePlayerData.h"
#include "data/tables/BossData.h"
#include "data/tables/LevelData.h"
#include "data/tables/LevelEnemySpawnData.h"
#include "data/tables/OrderedTable.h"
#include "data/tables/PlaneData.h"
#include "data/tables/RankData.h"
#include "data/tables/TaskInfo.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

class GameConfigLoader : public Singleton<GameConfigLoader> {
public:
    // The number of plane levels while the plane atlas holder cannot tell it.
    static constexpr int kDefaultMaxPlaneCount = 41;

    // Fields in table order (the order OnLoad reads them).
    std::vector<GameClient::EnemyData> EnemyConfig;                              // "Enemies"
    OrderedTable<int, GameClient::BossData> BossDatasConfig;                     // "Boss", by level
    std::vector<LevelData> LevelMapConfig;                                       // "LevelDatas"
    OrderedTable<int, GameClient::PlayerData> PlaneDatasConfig;                  // "PlaneDatas", by lelver
    OrderedTable<int, LevelEnemySpawnData> LevelEnemySpawnDatasConfig;           // "EnemySpawnDatas", by id
    OrderedTable<int, std::shared_ptr<TaskInfo>> TaskInfos;                      // "TaskInfos", by Type
    OrderedTable<std::string, std::shared_ptr<AchievementInfo>> AchievementInfos;  // by Type then Param
    OrderedTable<int, GameClient::BasePlayerData> BasePlayData;                  // "BasePlayData", by lelver
    OrderedTable<int, ::RankData> RankData;                                      // "RankData", by Level
    std::vector<GameClient::BaseEnemyData> BaseEnemyData;                        // "BaseEnemyData"
    OrderedTable<int, ::PlaneData> PlaneData;                                    // "PlaneData", by Level

    // Reads the eleven tables (emptying what was loaded before), then reports coverage gaps.
    void OnLoad();
    // Empties EnemyConfig, PlaneDatasConfig and LevelEnemySpawnDatasConfig.
    void OnUnload();

    template <class T>
    bool ReadConfig(std::string_view path, const std::function<void(T&&)>& rowHandler) {
        return ReadPlainXml<T>(path, rowHandler);
    }
    // False when the table is missing, is not XML or has no root "Table" (each logged).
    template <class T>
    bool ReadPlainXml(std::string_view path, const std::function<void(T&&)>& rowHandler) {
        const engine::TypeInfo* type = engine::TypeRegistry::Get().Of<T>();
        return ReadRows(path, type, [&](RowFiller& fill) {
            T row{};
            fill(&row);
            rowHandler(std::move(row));
        });
    }
    // One attribute into one field: string as is; the numbers and bool parsed, 0 (false) when the
    // text does not parse; any other field type logs "Unsupported config type <type>".
    static void SetField(const engine::FieldInfo& field, void* obj, std::string_view strVal,
                         engine::BindContext& ctx);
    // The table's XML document, or null after logging why.
    static std::unique_ptr<pugi::xml_document> GetDocument(std::string_view path);

    // Row handlers: key and duplicate rule, computed fields, insertion.
    void OnReadEnemyRow(GameClient::EnemyData&& row);
    void OnReadBossRow(GameClient::BossData&& row);
    void OnReadLevelMapRow(LevelData&& row);
    void OnReadPlaneRow(GameClient::PlayerData&& row);
    void OnReadLevelEnemyRow(LevelEnemySpawnData&& row);
    void OnReadTaskInfo(TaskInfo&& row);
    void OnReadAchievementInfo(AchievementInfo&& row);
    void OnReadBasePlayerData(GameClient::BasePlayerData&& row);
    void OnReadRankData(::RankData&& row);
    void OnReadBaseEnemyData(GameClient::BaseEnemyData&& row);
    void OnReadPlaneData(::PlaneData&& row);

    // The "PlaneDatas" row of a plane level / the "EnemySpawnDatas" row of a battle level; null when
    // absent. Valid while the tables are unchanged.
    const GameClient::PlayerData* GetTargetPlayerData(int level) const;
    const LevelEnemySpawnData* GetTargetLevelEnemySpawnData(int level) const;

    // The number of plane levels (the plane sprites of the atlas): from the provider the atlas
    // holder installs, else kDefaultMaxPlaneCount.
    static int MaxPlaneCount();
    static void SetMaxPlaneCountProvider(std::function<int()> provider);

    // Every gap in the tables that readers index directly: each plane level 1..maxPlaneCount in
    // "PlaneData", "BasePlayData" and "PlaneDatas", and each rank level 1..(highest rank) in
    // "RankData". Empty when complete.
    std::vector<std::string> CoverageProblems(int maxPlaneCount) const;

protected:
    void OnAwake() override { OnLoad(); }
    void OnDestroy() override { OnUnload(); }

private:
    // Fills the row object it is given from the current XML row.
    class RowFiller {
    public:
        RowFiller(const engine::TypeInfo* type, std::string_view table) : type_(type), table_(table) {}
        void operator()(void* row);
        void SetNode(const pugi::xml_node* node, int index) {
            node_ = node;
            index_ = index;
        }

    private:
        const engine::TypeInfo* type_;
        std::string_view table_;
        const pugi::xml_node* node_ = nullptr;
        int index_ = 0;
    };
    static bool ReadRows(std::string_view path, const engine::TypeInfo* type,
                         const std::function<void(RowFiller&)>& perRow);
};
