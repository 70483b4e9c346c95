#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "data/tables/RankData.h"
#include "tests/battle/home_combat/HomeCombatTestSupport.h"
#include "tests/support/LogCapture.h"

namespace home_combat_test {
namespace {

// Three armed combat planes for 60 s of game time: enemies keep coming and get shot, coins rise by
// the kills' profit, each kill is paid once, and every object out of a pool is accounted for.
TEST_F(HomeCombatTest, SixtySecondsWithThreeCombatPlanes) {
    for (int id = 10; id < 13; ++id) ArmCombatPlace(id);
    for (int id = 10; id < 13; ++id) ASSERT_NE(Put(12, id), nullptr);
    const int64_t before = Coins();
    Frames(3600);

    EXPECT_TRUE(spawner->gatePassed());
    EXPECT_GE(spawner->groupsSpawned(), 15);
    EXPECT_GT(kills, 0);
    EXPECT_EQ(doubleKills, 0);
    EXPECT_GT(Coins(), before);
    EXPECT_EQ(rank->progress() >= std::min(kills, rank->NowRankData->Count), true);
    // Each enemy life ends in exactly one return to the pool: a pooled enemy never returns twice in
    // a row without a spawn in between, so the live board is what the pool says is out.
    EXPECT_EQ(static_cast<size_t>(spawner->BoardCount()), enemyPool->spawnedCount());
    for (const auto& r : spawner->AllBoardEnemy) {
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->gameObject()->activeSelf());
    }
    // Coins out are exactly the coins of flights still in the air.
    EXPECT_EQ(coinPool->spawnedCount(), static_cast<size_t>(6 * spawner->flyingCoinFlights()));
    // Bullets out are bounded by three planes' fire, not by the run's length.
    EXPECT_LT(bulletPool->spawnedCount(), 200u);
    // Let the sky empty: the spawner is removed, the last flights land.
    engine::Destroy(spawner->gameObject());
    Frames(testing_support::FramesFor(15));
    EXPECT_EQ(enemyPool->spawnedCount(), 0u);
    EXPECT_EQ(coinPool->spawnedCount(), 0u);
    EXPECT_EQ(itemPool->spawnedCount(), 0u);
}

// Unarmed planes kill nothing, so every enemy falls all the way to the wall: as many of a kind are
// alive at once as the game can ever have. The pool is filled for that when a kind first comes and
// never grows afterwards, at both group cadences.
TEST_F(HomeCombatTest, EachKindIsPooledOnceForAllThatCanBeOnScreen) {
    for (const int level : {5, 6}) {
        SCOPED_TRACE(level);
        rank->SetRankLevel(level);
        ASSERT_NE(Put(3, 10), nullptr);
        std::map<const engine::Template*, std::pair<int, int>> firstSeen;  // frame, held count after the warm
        int grew = 0;
        size_t mostOut = 0;
        for (int frame = 0; frame < 120 * 60; ++frame) {
            Frames(1);
            mostOut = std::max(mostOut, enemyPool->spawnedCount());
            for (const GameClient::BaseEnemyData& row : spawner->_enemyList) {
                auto tpl = engine::Resources::Load<engine::Template>(row.Prefab);
                const int held = tpl ? enemyPool->HeldCount(tpl.get()) : 0;
                if (held == 0) continue;
                auto [it, fresh] = firstSeen.try_emplace(tpl.get(), frame, 0);
                // Two instances a frame: the warm is over well within a second.
                if (frame - it->second.first == 60) it->second.second = held;
                if (frame - it->second.first > 60 && held != it->second.second) ++grew;
                (void)fresh;
            }
        }
        EXPECT_FALSE(firstSeen.empty());
        EXPECT_EQ(grew, 0) << "the enemy pool grew after a kind's first group";
        EXPECT_GE(mostOut, 3u) << "enemies do overlap on screen";
        engine::Destroy(Place(10)->GetPlane()->gameObject());
        Frames(1);
    }
}

// No group before a combat place holds a plane; then groups keep coming when the planes leave.
TEST_F(HomeCombatTest, GateOpensOnceThenGroupsKeepComing) {
    Frames(600);
    EXPECT_EQ(spawner->groupsSpawned(), 0);
    AirPlane* plane = Put(3, 10);
    ASSERT_NE(plane, nullptr);
    Frames(181);
    EXPECT_EQ(spawner->groupsSpawned(), 1);
    engine::Destroy(plane->gameObject());
    Frames(2);
    ASSERT_FALSE(board->NowHaveCombat());
    Frames(180 * 3);
    EXPECT_EQ(spawner->groupsSpawned(), 4);
}

TEST_F(HomeCombatTest, NoGroupBeforeTheTutorialIsDone) {
    data->CombatHelp = false;
    data->CombatHelp3 = false;
    ASSERT_NE(Put(3, 10), nullptr);
    Frames(600);
    EXPECT_EQ(spawner->groupsSpawned(), 0);
}

// Groups come every 3 s below rank 6 and every 1.5 s from rank 6; the wait counts frames by the
// engine's rule (3 s at 60 frames a second: 180 frames).
TEST_F(HomeCombatTest, GroupCadenceFollowsTheRank) {
    struct Case {
        int level;
        int frames;
    };
    for (const Case c : {Case{5, 180}, Case{6, 90}}) {
        SCOPED_TRACE(c.level);
        rank->SetRankLevel(c.level);
        ASSERT_NE(Put(3, 10), nullptr);
        Frames(181);
        const int first = spawner->groupsSpawned();
        ASSERT_GE(first, 1);
        // Align on a group, then count frames to the next.
        while (spawner->groupsSpawned() == first) Frames(1);
        const int at = spawner->groupsSpawned();
        Frames(c.frames - 1);
        EXPECT_EQ(spawner->groupsSpawned(), at);
        Frames(1);
        EXPECT_EQ(spawner->groupsSpawned(), at + 1);
        engine::Destroy(Place(10)->GetPlane()->gameObject());
        Frames(1);
    }
}

// A home kill pays Profit x the earnings rate once, even when two hits land in one step.
TEST_F(HomeCombatTest, KillPaysProfitTimesRateOnce) {
    rate = 1.5f;
    Game::Enemy* e = SpawnHomeEnemy(1, {0, 3, 0});
    ASSERT_NE(e, nullptr);
    e->Profit = 100;
    e->isInSceneView = true;
    const int64_t before = Coins();
    const int progress = rank->progress();
    e->TakeHit(1000000);
    e->TakeHit(1000000);
    EXPECT_EQ(Coins() - before, 150);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(rank->progress(), progress + 1);
    EXPECT_EQ(returns[e], 1);
    EXPECT_EQ(coinPool->spawnedCount(), 6u);
    Frames(60);  // 0.8 s and a little: the coins are back, the effect is out
    EXPECT_EQ(coinPool->spawnedCount(), 0u);
    EXPECT_EQ(itemPool->spawnedCount(), 1u);
    EXPECT_EQ(coinHud->localScale(), engine::Vector3(1, 1, 1));
    Frames(40);  // 0.6 s of real time after the last coin
    EXPECT_EQ(itemPool->spawnedCount(), 0u);
}

TEST_F(HomeCombatTest, KillDuringSpeedX2AddsTwoRankSteps) {
    Game::WeaponLinks::Current().isSpeedX2 = [] { return true; };
    Game::Enemy* e = SpawnHomeEnemy(1, {0, 3, 0});
    ASSERT_NE(e, nullptr);
    e->isInSceneView = true;
    const int progress = rank->progress();
    e->TakeHit(1000000);
    EXPECT_EQ(rank->progress(), progress + 2);
    Game::WeaponLinks::Current().isSpeedX2 = nullptr;
}

// An enemy that reaches the bottom wall pays five times its profit into the pot, no coins, and
// flashes the wall.
TEST_F(HomeCombatTest, WallHitPaysTheSavingPot) {
    ASSERT_NE(wall, nullptr);
    Game::Enemy* e = SpawnHomeEnemy(1, {0, -5.5f, 0});
    ASSERT_NE(e, nullptr);
    e->Profit = 100;
    const int64_t coins = Coins();
    const int64_t amount = pot->NowAmount;
    const int progress = rank->progress();
    for (int i = 0; i < 60 && returns[e] == 0; ++i) Frames(1);
    ASSERT_EQ(returns[e], 1);
    EXPECT_EQ(pot->NowAmount - amount, 500);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(rank->progress(), progress);
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(coinPool->spawnedCount(), 6u);
    Frames(60);
    EXPECT_EQ(coinPool->spawnedCount(), 0u);
}

TEST_F(HomeCombatTest, PotStopsAtItsCap) {
    pot->AddMoney(pot->upperLimit() + 10);
    EXPECT_EQ(pot->NowAmount, pot->upperLimit());
    EXPECT_TRUE(pot->IsFull());
}

TEST_F(HomeCombatTest, WallFadesFromItsOwnAlpha) {
    // The wall's own colour is the one found at start: a wall on a known sprite.
    engine::GameObject* go = engine::GameObject::Create("Wall2");
    auto* s = go->AddComponent<engine::SpriteRenderer>();
    s->SetColor({1, 0, 0, 0.8f});
    auto* w2 = go->AddComponent<Game::DestroyWall>();
    Frames(1);
    EXPECT_FLOAT_EQ(s->color().a, 0);
    w2->SetAlpha(0.5f);
    Frames(1);
    EXPECT_GT(s->color().a, 0.5f);
    Frames(31);
    EXPECT_FLOAT_EQ(s->color().a, 0);
    EXPECT_FLOAT_EQ(s->color().r, 1);
}

TEST_F(HomeCombatTest, RandomEnemySkipsTheBottomStrip) {
    Game::Enemy* low = SpawnHomeEnemy(1, {0, -4.5f, 0});
    ASSERT_NE(low, nullptr);
    low->selfMove = false;
    EXPECT_EQ(spawner->GetRandomEnemy(), nullptr);
    Game::Enemy* high = SpawnHomeEnemy(1, {0, 2, 0});
    high->selfMove = false;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(spawner->GetRandomEnemy(), high);
    EXPECT_EQ(Game::WeaponLinks::Current().homeRandomEnemy(), high);
}

// A rank whose enemy list names an id with no row spawns nothing that cycle and says so.
TEST_F(HomeCombatTest, RankEnemyWithoutRowSkipsTheCycle) {
    auto& row = const_cast<RankData&>(*rank->NowRankData);
    auto saved = row.EnemyArray;
    row.EnemyArray = std::make_shared<QuibPlugin::Data::Json::JArray>();
    row.EnemyArray->Add(9999);
    {
        testing_support::ExpectErrors guard;
        ASSERT_NE(Put(3, 10), nullptr);
        Frames(181);  // the gate is tested again one wait after the empty first frame
        EXPECT_TRUE(testing_support::LogContains("9999"));
    }
    EXPECT_EQ(spawner->groupsSpawned(), 1);
    EXPECT_EQ(spawner->BoardCount(), 0);
    row.EnemyArray = std::make_shared<QuibPlugin::Data::Json::JArray>();  // empty: the whole table
    Frames(180);
    EXPECT_EQ(spawner->groupsSpawned(), 2);
    EXPECT_GE(spawner->BoardCount() + spawner->runningPathGroups(), 1);
    row.EnemyArray = saved;
}

}  // namespace
}  // namespace home_combat_test
