/*
 * Describes the enemy components and records to the type registry, so that data can create them
 * and set their fields by name. The two codecs let lists of records be read from JSON objects,
 * field by field, through the registry's own record reader. They stand ahead of the registration
 * function because a template specialization must be declared before the first use that would
 * instantiate it.
 */
#include "battle/enemies/EnemyTypes.h"

#include "battle/enemies/BaseEnemy.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyMovePaths.h"
#include "battle/enemies/EnemyPool.h"
#include "battle/enemies/EnemySpawn.h"
#include "battle/enemies/ModEnemy.h"
#include "data/tables/HomeDataTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/Pool.h"

namespace engine {

// A path group in data: {"id": 2, "enemyPath": ["name", ...]}.
template <>
struct FieldCodec<Game::EnemyPaths> {
    // Only the object form is accepted. ReadRecord works from the fields registered for EnemyPaths
    // further down, so a field added to the struct must be registered there to be read.
    static bool Read(const json::JsonValue& v, Game::EnemyPaths& out, BindContext& c) {
        if (!v.IsObject()) return false;
        return TypeRegistry::Get().ReadRecord(out, v, c);
    }
    static json::JsonValue Write(const Game::EnemyPaths& v) { return TypeRegistry::Get().WriteRecord(v); }
    // A record has no plain text form, so parsing from a string always reports failure.
    static bool Parse(std::string_view, Game::EnemyPaths&, BindContext&) { return false; }
};

// An enemy row in data: {"id": 101, "movespeed": 2.5, ..., "life": 30, "score": 10, ...}.
template <>
struct FieldCodec<GameClient::EnemyData> {
    // Same scheme as for the path groups; the fields of this record come from
    // RegisterHomeDataTypes.
    static bool Read(const json::JsonValue& v, GameClient::EnemyData& out, BindContext& c) {
        if (!v.IsObject()) return false;
        return TypeRegistry::Get().ReadRecord(out, v, c);
    }
    static json::JsonValue Write(const GameClient::EnemyData& v) { return TypeRegistry::Get().WriteRecord(v); }
    static bool Parse(std::string_view, GameClient::EnemyData&, BindContext&) { return false; }
};

}  // namespace engine

namespace Game {

void RegisterEnemyTypes() {
    auto& reg = engine::TypeRegistry::Get();
    // Enemy stands for the whole set: once it is registered, a repeated call returns here and
    // registers nothing twice.
    if (reg.Of<Enemy>()) return;
    RegisterHomeDataTypes();  // the enemy rows' record type
    // The pool base has a check of its own, as it may already be registered when the enemy types
    // are not.
    if (!reg.Of<VelUtility::Pool<>>())
        reg.Class<VelUtility::Pool<>>("Pool")
            .Base<engine::MonoBehaviour>()
            .Field("_asParentWhenSpawn", &VelUtility::Pool<>::asParentWhenSpawn)
            .Field("_asParentAfterDespawn", &VelUtility::Pool<>::asParentAfterDespawn);
    reg.Class<BaseEnemy>("BaseEnemy").Base<engine::MonoBehaviour>().Field("isInSceneView", &BaseEnemy::isInSceneView);
    // The quoted names are what data refers to, so renaming a member leaves data intact as long as
    // its string stays. BaseEnemy is registered first because Enemy names it as its base.
    reg.Class<Enemy>("Enemy")
        .Base<BaseEnemy>()
        .Field("Life", &Enemy::Life)
        .Field("Score", &Enemy::Score)
        .Field("Speed", &Enemy::Speed)
        .Field("ShotRate", &Enemy::ShotRate)
        .Field("explosionPrefab", &Enemy::explosionPrefab)
        .Field("hpSlider", &Enemy::hpSlider)
        .Field("trail", &Enemy::trail)
        .Field("moveDir", &Enemy::moveDir)
        .Field("Damage", &Enemy::Damage)
        .Field("Profit", &Enemy::Profit)
        .Method("DestroyByTween", &Enemy::DestroyByTween)
        .Method("DestroyByPlayer", &Enemy::DestroyByPlayer);
    reg.Class<EnemyPool>("EnemyPool").Base<VelUtility::Pool<>>();
    reg.Class<EnemyPaths>("EnemyPaths").Field("id", &EnemyPaths::id).Field("enemyPath", &EnemyPaths::enemyPath);
    reg.Class<EnemyMovePaths>("EnemyMovePaths")
        .Base<engine::MonoBehaviour>()
        .Field("pathFile", &EnemyMovePaths::pathFile)
        .Field("enemyPathsList", &EnemyMovePaths::enemyPathsList)
        .Field("enemyTroopsList", &EnemyMovePaths::enemyTroopsList);
    reg.Class<GameClient::ModEnemy>("ModEnemy")
        .Base<engine::MonoBehaviour>()
        .Field("EnemyDatas", &GameClient::ModEnemy::EnemyDatas);
    // The pacing values and enemyTypes set in a scene last only until InitData overwrites them
    // from the level row; RandomRange is not touched there and keeps the scene's value. The enemy
    // lists are run-time state and are not registered.
    reg.Class<EnemySpawn>("EnemySpawn")
        .Base<engine::MonoBehaviour>()
        .Field("RandomRange", &EnemySpawn::RandomRange)
        .Field("cdmin", &EnemySpawn::cdmin)
        .Field("cdmax", &EnemySpawn::cdmax)
        .Field("wavemin", &EnemySpawn::wavemin)
        .Field("wavemax", &EnemySpawn::wavemax)
        .Field("enemyTypes", &EnemySpawn::enemyTypes)
        .Method("StopSpawnEnemy", &EnemySpawn::StopSpawnEnemy)
        .Method("ExplosionAllEnemyByRevival", &EnemySpawn::ExplosionAllEnemyByRevival);
}

}  // namespace Game
