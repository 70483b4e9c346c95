/*
 * Describes the table row classes, GameConfig and two components to the engine's type registry, so
 * that code holding just a text name can reach a class and its members. The function fetches the
 * registry and adds one description after another: the class name, an optional base, then pairs of
 * field name and member pointer. The strings are what data is matched against, while the pointers
 * are the C++ side, so renaming a member leaves the data format alone as long as its string stays.
 * A static flag makes the first call do the work.
 */
#include "data/tables/HomeDataTypes.h"

#include "engine/core/TypeRegistry.h"
#include "data/tables/AchievementInfo.h"
#include "data/tables/BaseEnemyData.h"
#include "data/tables/BasePlayerData.h"
#include "data/tables/BossData.h"
#include "data/tables/ConfigController.h"
#include "data/tables/GameConfig.h"
#include "data/tables/GameConfigLoader.h"
#include "data/tables/LevelData.h"
#include "data/tables/LevelEnemySpawnData.h"
#include "data/tables/PlaneData.h"
#include "data/tables/RankData.h"
#include "data/tables/TaskInfo.h"

void RegisterHomeDataTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call arriving while registration is under way returns
    // instead of describing the classes twice.
    done = true;
    using namespace GameClient;
    auto& reg = engine::TypeRegistry::Get();
    reg.Class<BaseEnemyData>("GameClient.BaseEnemyData")
        .Field("id", &BaseEnemyData::id)
        .Field("movespeed", &BaseEnemyData::movespeed)
        .Field("inPath", &BaseEnemyData::inPath)
        .Field("inTroop", &BaseEnemyData::inTroop)
        .Field("Prefab", &BaseEnemyData::Prefab);
    // id, movespeed, inPath, inTroop and Prefab come through the base described just above, so the
    // list holds what EnemyData adds. BossData names no base and therefore lists its own id,
    // movespeed and Prefab.
    reg.Class<EnemyData>("GameClient.EnemyData")
        .Base<BaseEnemyData>()
        .Field("life", &EnemyData::life)
        .Field("score", &EnemyData::score)
        .Field("damage", &EnemyData::damage)
        .Field("ShootRate", &EnemyData::ShootRate);
    reg.Class<BossData>("GameClient.BossData")
        .Field("id", &BossData::id)
        .Field("life", &BossData::life)
        .Field("level", &BossData::level)
        .Field("score", &BossData::score)
        .Field("Prefab", &BossData::Prefab)
        .Field("usingWeapons", &BossData::usingWeapons)
        .Field("movespeed", &BossData::movespeed)
        .Field("shootrate", &BossData::shootrate);
    reg.Class<LevelData>("LevelData")
        .Field("ID", &LevelData::ID)
        .Field("Level", &LevelData::Level)
        .Field("MapIndex", &LevelData::MapIndex);
    // The field name "lelver" is part of the data format: correcting the string alone would stop
    // it matching data written with this spelling.
    reg.Class<BasePlayerData>("GameClient.BasePlayerData")
        .Field("damage", &BasePlayerData::damage)
        .Field("shootrate", &BasePlayerData::shootrate)
        .Field("arms", &BasePlayerData::arms)
        .Field("lelver", &BasePlayerData::lelver)
        .Field("id", &BasePlayerData::id)
        .Field("CombatEffectiveness", &BasePlayerData::CombatEffectiveness)
        .Field("Weaponlevel", &BasePlayerData::Weaponlevel);
    reg.Class<PlayerData>("GameClient.PlayerData")
        .Base<BasePlayerData>()
        .Field("MoveSpeed", &PlayerData::MoveSpeed)
        .Field("life", &PlayerData::life)
        .Field("planeSprite", &PlayerData::planeSprite);
    // The upper wave bound is exclusive, so wavemin 1 with wavemax 4 covers waves 1, 2 and 3.
    reg.Class<LevelEnemySpawnData>("LevelEnemySpawnData")
        .Field("id", &LevelEnemySpawnData::id)
        .Field("count", &LevelEnemySpawnData::count)
        .Field("cdmin", &LevelEnemySpawnData::cdmin)
        .Field("cdmax", &LevelEnemySpawnData::cdmax)
        .Field("wavemin", &LevelEnemySpawnData::wavemin)
        .Field("wavemax", &LevelEnemySpawnData::wavemax)
        .Field("EnemyType", &LevelEnemySpawnData::EnemyType);
    // EnemyArray has no entry because it is not a column: the loader builds it from the text in
    // Enemys.
    reg.Class<RankData>("RankData")
        .Field("ID", &RankData::ID)
        .Field("Level", &RankData::Level)
        .Field("Name", &RankData::Name)
        .Field("Count", &RankData::Count)
        .Field("EnemyBlood", &RankData::EnemyBlood)
        .Field("Profit", &RankData::Profit)
        .Field("Aggressivity", &RankData::Aggressivity)
        .Field("Diamonds", &RankData::Diamonds)
        .Field("Bank", &RankData::Bank)
        .Field("Recommended", &RankData::Recommended)
        .Field("RestStrength", &RankData::RestStrength)
        .Field("OfflineEarning", &RankData::OfflineEarning)
        .Field("Enemys", &RankData::Enemys);
    reg.Class<PlaneData>("PlaneData").Field("Level", &PlaneData::Level).Field("Price", &PlaneData::Price);
    // Type and RewardType are registered as the plain ints they are stored as, not as enums.
    // Progress and IsReceive are running state, and DailyTask overwrites them through SetStatus
    // when it loads.
    reg.Class<TaskInfo>("TaskInfo")
        .Field("Type", &TaskInfo::Type)
        .Field("Target", &TaskInfo::Target)
        .Field("RewardType", &TaskInfo::RewardType)
        .Field("RewardAmount", &TaskInfo::RewardAmount)
        .Field("Progress", &TaskInfo::Progress)
        .Field("IsReceive", &TaskInfo::IsReceive);
    // Targets and Rewards are JSON array texts, parsed on demand by the class. The inherited
    // Target and RewardAmount are filled per target when a row is copied.
    reg.Class<AchievementInfo>("AchievementInfo")
        .Base<TaskInfo>()
        .Field("Name", &AchievementInfo::Name)
        .Field("Detail", &AchievementInfo::Detail)
        .Field("Param", &AchievementInfo::Param)
        .Field("Targets", &AchievementInfo::Targets)
        .Field("Rewards", &AchievementInfo::Rewards);
    reg.Class<GameConfig>("GameConfig")
        .Field("rewardedVideoAmount", &GameConfig::rewardedVideoAmount)
        .Field("androidPackageID", &GameConfig::androidPackageID)
        .Field("iosAppID", &GameConfig::iosAppID)
        .Field("macAppID", &GameConfig::macAppID)
        .Field("offlineEarningRate", &GameConfig::offlineEarningRate);
    reg.Class<ConfigController>("ConfigController").Base<engine::MonoBehaviour>().Field("config", &ConfigController::config);
    // Registered without fields, so the tables it holds are not reachable by name through this
    // description.
    reg.Class<GameConfigLoader>("GameConfigLoader").Base<engine::MonoBehaviour>();
}
