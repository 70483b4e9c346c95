// The wave spawner: wave sizes from the level row, nothing outside Play, path groups and troops,
// the board list kept by EnemyDestroyed, stopping, the revive clearance and homing targets.
#include <gtest/gtest.h>

#include "battle/enemies/EnemySpawn.h"
#include "data/tables/LevelEnemySpawnData.h"
#include "tests/battle/enemies/EnemyTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Game::Enemy;
using Game::EnemySpawn;
using Game::GameState;

class EnemySpawnTest : public enemy_test::EnemyWorldTest {
protected:
    void SetUp() override {
        LinkBattle(GameState::Play, 1);
        GameObject* go = engine::Instantiate("Battle/EnemySpawn");
        ASSERT_NE(go, nullptr);
        spawn = go->GetComponent<EnemySpawn>();
        ASSERT_NE(spawn, nullptr);
    }
    LevelEnemySpawnData Row(std::string types, int wavemin, int wavemax, float cd = 1) {
        LevelEnemySpawnData d;
        d.cdmin = cd;
        d.cdmax = cd;
        d.wavemin = wavemin;
        d.wavemax = wavemax;
        d.EnemyType = std::move(types);
        return d;
    }
    // Enemies out of the pool (on the board).
    size_t OutOfPool() const { return pool->spawnedCount(); }
    EnemySpawn* spawn = nullptr;
};

TEST_F(EnemySpawnTest, WavesSpawnTheRowsCounts) {
    struct Case {
        int wavemin, wavemax;
        size_t first;
    };
    // The upper bound is excluded; equal bounds give exactly wavemin.
    for (const Case& c : {Case{3, 3, 3}, Case{2, 3, 2}, Case{4, 5, 4}}) {
        SCOPED_TRACE(c.wavemin);
        spawn->StopSpawnEnemy();
        spawn->ExplosionAllEnemyByRevival();
        const size_t before = OutOfPool();
        spawn->InitData(Row("1", c.wavemin, c.wavemax));
        EXPECT_EQ(OutOfPool() - before, c.first);  // the first wave comes at once
        EXPECT_EQ(static_cast<size_t>(spawn->BoardCount()), c.first);
        Step(59);
        EXPECT_EQ(OutOfPool() - before, c.first);
        Step(2);  // the 1-s pause is over: the second wave
        EXPECT_EQ(OutOfPool() - before, 2 * c.first);
    }
}

TEST_F(EnemySpawnTest, SinglesAppearInTheStripRightOfTheSpawner) {
    spawn->InitData(Row("1,2", 6, 7));
    ASSERT_EQ(spawn->allBoardEnemy.size(), 6u);
    for (const auto& r : spawn->allBoardEnemy) {
        const Vector3 p = r->transform()->position();
        EXPECT_GE(p.x, -2.3f);
        EXPECT_LE(p.x, -2.3f + 4.6f);
        EXPECT_FLOAT_EQ(p.y, 6.5f);
        EXPECT_NEAR(r->transform()->eulerAngles().z, 180, 0.01f);  // local up points down the screen
    }
}

TEST_F(EnemySpawnTest, OutsidePlayAWaveOnlyWaits) {
    battleState = GameState::Wait;
    spawn->InitData(Row("1", 3, 3));
    EXPECT_EQ(OutOfPool(), 0u);
    Step(61);
    EXPECT_EQ(OutOfPool(), 0u);
    battleState = GameState::Play;
    Step(60);
    EXPECT_EQ(OutOfPool(), 3u);
}

TEST_F(EnemySpawnTest, APathGroupFliesSevenPassesThenStops) {
    // Row 9 flies path group 2 (two paths): two enemies every 0.3 s, seven times.
    spawn->InitData(Row("9", 1, 2, 100));
    EXPECT_EQ(OutOfPool(), 2u);
    for (int pass = 2; pass <= 7; ++pass) {
        Step(18);  // 0.3 s
        EXPECT_EQ(OutOfPool(), static_cast<size_t>(2 * pass)) << pass;
    }
    Step(18);
    EXPECT_EQ(spawn->allBoardEnemy.size(), 14u);
    EXPECT_EQ(OutOfPool(), 14u);
}

TEST_F(EnemySpawnTest, StoppingEndsRunningPathGroups) {
    spawn->InitData(Row("10", 1, 2, 100));
    Step(19);
    ASSERT_EQ(OutOfPool(), 4u);
    spawn->StopSpawnEnemy();
    Step(120);
    // Nothing new; the ones on the board keep flying until their paths end.
    EXPECT_LE(OutOfPool(), 4u);
}

TEST_F(EnemySpawnTest, ATroopSpawnsOnItsFormationPoints) {
    spawn->InitData(Row("8", 1, 2, 100));  // troop 3: a row of five
    ASSERT_EQ(spawn->allBoardEnemy.size(), 5u);
    const auto* points = movePaths->GetTroop(3);
    for (size_t i = 0; i < points->size(); ++i) {
        const Vector3 p = spawn->allBoardEnemy[i]->transform()->position();
        EXPECT_NEAR(p.x, (*points)[i].x, 1e-4f);
        EXPECT_NEAR(p.y, (*points)[i].y, 1e-4f);
        EXPECT_FALSE(spawn->allBoardEnemy[i]->moveDir.x != 0);  // troop 3: straight down
    }
}

TEST_F(EnemySpawnTest, TheBoardFollowsEnemyDestroyedAndTheReviveClearsIt) {
    spawn->InitData(Row("1", 4, 5, 100));
    ASSERT_EQ(spawn->allBoardEnemy.size(), 4u);
    Enemy* first = spawn->allBoardEnemy[0].get();
    first->DestroyByPlayer();
    EXPECT_EQ(spawn->allBoardEnemy.size(), 3u);
    EXPECT_EQ(DestroyedCount(first), 1);
    kills.clear();
    spawn->ExplosionAllEnemyByRevival();
    EXPECT_TRUE(spawn->allBoardEnemy.empty());
    EXPECT_EQ(kills.size(), 3u);  // each pays score and drop
    EXPECT_EQ(OutOfPool(), 0u);
    EXPECT_EQ(destroyed.size(), 4u);
}

TEST_F(EnemySpawnTest, HomingTargets) {
    EXPECT_EQ(spawn->GetRandomEnemy(), nullptr);
    spawn->InitData(Row("1", 1, 2, 100));
    ASSERT_EQ(spawn->allBoardEnemy.size(), 1u);
    Enemy* e = spawn->allBoardEnemy[0].get();
    e->transform()->SetPosition({0, -4.4f, 0});
    EXPECT_EQ(spawn->GetRandomEnemy(), e);
    e->transform()->SetPosition({0, -4.5f, 0});
    EXPECT_EQ(spawn->GetRandomEnemy(), nullptr);
}

TEST_F(EnemySpawnTest, UnknownIdsAreLoggedAndSkipped) {
    testing_support::ExpectErrors guard;
    spawn->InitData(Row("99, x,1", 2, 3, 100));
    EXPECT_TRUE(testing_support::LogContains("enemy type 99 has no row"));
    EXPECT_TRUE(testing_support::LogContains("is not a number"));
    ASSERT_EQ(spawn->datas.size(), 1u);
    EXPECT_EQ(spawn->datas[0].id, 1);
    EXPECT_EQ(OutOfPool(), 2u);
}

TEST_F(EnemySpawnTest, ALevelWithNoUsableRowSpawnsNothing) {
    testing_support::ExpectErrors guard;
    spawn->InitData(Row("77", 2, 3, 1));
    Step(120);
    EXPECT_EQ(OutOfPool(), 0u);
}

}  // namespace
