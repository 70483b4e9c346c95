// Battle and home enemies: life, score and coin rules; hits, kills and their single count; contacts
// with the wall, the shield and the player's plane; path following and the pool round trip.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/enemies/Enemy.h"
#include "battle/player/BaseBullet.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/PathRegistry.h"
#include "data/tables/RankData.h"
#include "tests/battle/enemies/EnemyTestSupport.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Game::Enemy;
using Game::EnemyLinks;
using Game::GameState;

// ---- Life, score and coins ----

struct LevelCase {
    int level;
    // life and score are the raw table values, wantLife and wantScore the results. Fractions are
    // cut off, not rounded: 153.8 has to come out as 153.
    int64_t life;
    int score;
    int64_t wantLife;
    int wantScore;
};

// The score is doubled before it grows: 5 at level 0 gives 10, and 10 at level 60 gives 20 ×
// 1.8167 = 36.3, kept as 36.
TEST(EnemyRules, BattleLifeAndScoreByLevel) {
    const LevelCase cases[] = {
        {10, 100, 5, 153, 11},   // 1.044^10 × 100 = 153.8; 1.01^10 × 10 = 11.05
        {1, 30, 10, 31, 20},     // 31.32; 20.2
        {0, 100, 5, 104, 10},    // life exponent clamped up to 1; score exponent 0
        {-5, 100, 50, 104, 95},  // score exponent -5: 100 / 1.051 = 95.1
        {60, 30, 10, 397, 36},   // 1.044^60 = 13.245; 1.01^60 = 1.8167
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Enemy::BattleLife(c.life, c.level), c.wantLife);
        EXPECT_EQ(Enemy::BattleScore(c.score, c.level), c.wantScore);
    }
    // Past 420 the life stops growing, the score does not.
    EXPECT_EQ(Enemy::BattleLife(30, 500), Enemy::BattleLife(30, 420));
    // Growth from 419 to 420 shows that the equality above comes from the limit at 420 and not
    // from a curve that went flat earlier.
    EXPECT_GT(Enemy::BattleLife(30, 420), Enemy::BattleLife(30, 419));
    // 20 × 1.01^420 is about 1306 and 20 × 1.01^500 about 2895.
    EXPECT_GT(Enemy::BattleScore(10, 500), Enemy::BattleScore(10, 420));
}

class EnemyTest : public enemy_test::EnemyWorldTest {};

TEST_F(EnemyTest, BattleInitTakesTheSessionLevelAndTheRow) {
    // Linked before the spawn because SpawnBattleEnemy calls Init, which scales life and score
    // with the session level.
    LinkBattle(GameState::Play, 10);
    Enemy* e = SpawnBattleEnemy(4, {0, 2, 0});  // life 90, score 25, damage 18, speed 1.4
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Life, 138);  // 1.044^10 × 90 = 138.4
    EXPECT_EQ(e->curLife, e->Life);
    EXPECT_EQ(e->Score, 55);  // 1.01^10 × 50 = 55.23
    EXPECT_FLOAT_EQ(e->Damage, 18);
    EXPECT_FLOAT_EQ(e->Speed, 1.4f);
    EXPECT_TRUE(e->selfMove);
    // The sideways drift is drawn at random, so only its range can be checked. The y part is fixed
    // at 1 in the enemy's own axes; turned by 180 degrees at the spawn, this local up points down
    // the screen.
    EXPECT_LE(std::abs(e->moveDir.x), 0.2f);
    EXPECT_FLOAT_EQ(e->moveDir.y, 1);
}

TEST_F(EnemyTest, MovementByPathAndTroopThresholds) {
    LinkBattle(GameState::Play, 1);
    struct Case {
        int inPath, inTroop;
        bool selfMove;
        bool straight;  // moveDir exactly local up
    };
    // Both fields switch at 2: inPath 1 still moves by itself and 2 does not, inTroop 1 still
    // drifts and 2 flies straight. The last value of {2, 0} is not checked, as the direction is
    // compared only for enemies that move themselves.
    const Case cases[] = {{0, 0, true, false}, {1, 0, true, false}, {2, 0, false, false},
                          {0, 1, true, false}, {0, 2, true, true},  {0, 3, true, true}};
    Enemy* e = SpawnBattleEnemy(1, {0, 0, 0});
    ASSERT_NE(e, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inPath << "/" << c.inTroop);
        GameClient::EnemyData row = Row(1);
        row.inPath = c.inPath;
        row.inTroop = c.inTroop;
        // Draw until a drift shows, so that "not straight" is not passed by a zero draw.
        bool drifted = false;
        // Init runs again on the same instance and draws a new direction. A drifting case ends at
        // the first x other than 0; a straight one has to give 0 in all 20 draws.
        for (int i = 0; i < 20 && !drifted; ++i) {
            e->Init(row);
            drifted = e->moveDir.x != 0;
        }
        EXPECT_EQ(e->selfMove, c.selfMove);
        if (c.selfMove) {
            EXPECT_EQ(!drifted, c.straight);
        }
    }
}

TEST_F(EnemyTest, HomeEnemyTakesLifeAndProfitFromTheRank) {
    Enemy* e = SpawnBattleEnemy(1, {0, 0, 0});
    ASSERT_NE(e, nullptr);
    // The same enemy and the same table row go through three ranks, so a difference in life or
    // profit comes from the rank. It also shows that a repeated Init refills curLife.
    for (int level : {1, 5, 12}) {
        SCOPED_TRACE(level);
        const RankData* rank = tables->RankData.Find(level);
        ASSERT_NE(rank, nullptr);
        // The pointer is captured by value, so the link does not depend on this pass's variable.
        // It has to be set before Init reads it.
        EnemyLinks::Get().nowRankData = [rank] { return rank; };
        e->Init(tables->BaseEnemyData.front());
        EXPECT_EQ(e->Life, rank->EnemyBlood);
        EXPECT_EQ(e->curLife, rank->EnemyBlood);
        EXPECT_EQ(e->Profit, rank->Profit);
    }
}

// ---- Hits ----

class EnemyHitTest : public enemy_test::EnemyWorldTest {
protected:
    // The links come before the spawn, and the enemy is held still at y 1, well inside the view.
    // The tests below rely on that, since hits on an unseen enemy are ignored.
    void SetUp() override {
        LinkBattle(GameState::Play, 1);
        auto& l = EnemyLinks::Get();
        l.addTask = [this](int type, int n) { tasks.push_back({type, n}); };
        // param and n are packed into one number to fit the pair: param 2 with n 1 would be stored
        // as 201. An expected {1004, 1} thus also says that param was 0.
        l.addAchievement = [this](int type, int param, int n) { achievements.push_back({type, param * 100 + n}); };
        l.playBulletClip = [this] { ++bulletClips; };
        l.playExplosionClip = [this](float v) { explosionVolumes.push_back(v); };
        enemy = SpawnBattleEnemy(2, {0, 1, 0});  // life 50 at level 1: 52
        ASSERT_NE(enemy, nullptr);
        enemy->selfMove = false;
        Step(2);  // started and seen by the camera
        ASSERT_TRUE(enemy->isInSceneView);
    }
    Enemy* enemy = nullptr;
    std::vector<std::pair<int, int>> tasks, achievements;
    int bulletClips = 0;
    std::vector<float> explosionVolumes;
};

TEST_F(EnemyHitTest, AHitBeforeTheEnemyIsSeenChangesNothing) {
    // 20 units up is far outside the camera's half height of 5, and two frames of flight do not
    // bring it in.
    Enemy* hidden = SpawnBattleEnemy(2, {0, 20, 0});
    Step(2);
    ASSERT_FALSE(hidden->isInSceneView);
    hidden->TakeHit(10);
    Step(1);
    EXPECT_EQ(hidden->curLife, hidden->Life);
    EXPECT_FALSE(hidden->isBarShown());
    EXPECT_EQ(hidden->plane->color(), Color::white());
    EXPECT_EQ(bulletClips, 0);
}

TEST_F(EnemyHitTest, AHitShowsTheBarAndFlashesRed) {
    enemy->TakeHit(13);
    // 52 - 13 = 39, and 39 / 52 fills 0.75 of the bar.
    EXPECT_EQ(enemy->curLife, 39);
    EXPECT_TRUE(enemy->isBarShown());
    EXPECT_FLOAT_EQ(enemy->barFill(), 0.75f);
    EXPECT_EQ(bulletClips, 1);
    Step(2);  // 0.033 s of the 0.05-s flash
    const Color mid = enemy->plane->color();
    EXPECT_FLOAT_EQ(mid.r, 1);
    EXPECT_LT(mid.g, 1);
    // Four frames are 0.067 s, past the end of the flash, so the colour has to be exactly white
    // again.
    Step(2);
    EXPECT_EQ(enemy->plane->color(), Color::white());
    EXPECT_TRUE(destroyed.empty());
    EXPECT_TRUE(tasks.empty());
}

TEST_F(EnemyHitTest, ABulletHitsWithItsPower) {
    auto* bullet = GameObject::Create("Bullet")->AddComponent<Game::BaseBullet>();
    // Half of the 52 life: the first bullet leaves 26, the second exactly 0, which already counts
    // as a kill.
    bullet->Power = 26;
    enemy->Hit(bullet);
    EXPECT_EQ(enemy->curLife, 26);
    EXPECT_FLOAT_EQ(enemy->barFill(), 0.5f);
    enemy->Hit(nullptr);
    EXPECT_EQ(enemy->curLife, 26);
    // The call through the base pointer has to end in the same handling as the one on Enemy.
    Game::BaseEnemy* base = enemy;
    base->Hit(bullet);
    EXPECT_EQ(DestroyedCount(enemy), 1);
}

TEST_F(EnemyHitTest, AKillCountsOnceEvenWithTwoHitsInOneStep) {
    // Life goes from 52 to 12, then below zero. No frame runs between the calls, so the third must
    // not add another task, achievement or event.
    enemy->TakeHit(40);
    enemy->TakeHit(40);  // kills
    enemy->TakeHit(40);  // same step, already back in the pool
    EXPECT_EQ(tasks, (std::vector<std::pair<int, int>>{{1004, 1}}));
    EXPECT_EQ(achievements, (std::vector<std::pair<int, int>>{{1004, 1}}));
    EXPECT_EQ(DestroyedCount(enemy), 1);
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0], enemy);
    EXPECT_EQ(explosionVolumes, (std::vector<float>{0.05f}));
    // No Step has run since the hits, so the return to the pool happens inside TakeHit.
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_TRUE(pool->FindList(EnemyTemplate(2).get())->Despawned().size() == 1);
}

TEST_F(EnemyHitTest, AReusedEnemyStartsFresh) {
    enemy->TakeHit(100);
    ASSERT_FALSE(enemy->gameObject()->activeSelf());
    Step(1);
    // The test depends on getting the idle instance back; a brand-new enemy would pass the checks
    // below without proving any reset.
    Enemy* again = SpawnBattleEnemy(2, {0, 1, 0});
    ASSERT_EQ(again, enemy);  // the same instance from the pool
    EXPECT_FALSE(again->beDespawn);
    EXPECT_EQ(again->curLife, again->Life);
    EXPECT_FALSE(again->isBarShown());
    EXPECT_FLOAT_EQ(again->barFill(), 1);
    EXPECT_EQ(again->plane->color(), Color::white());
    EXPECT_FALSE(again->isInSceneView);  // not seen again yet
    // The second life needs frames in view as well, or the next TakeHit would be ignored.
    Step(2);
    EXPECT_TRUE(again->isInSceneView);
    again->TakeHit(100);
    // destroyed and kills keep their entries from the first life, hence 2: one for each life of
    // the instance.
    EXPECT_EQ(DestroyedCount(again), 2);
    EXPECT_EQ(kills.size(), 2u);
}

TEST_F(EnemyHitTest, HomeKillPaysThroughTheHomeLinkAndNotTheSession) {
    int homeKills = 0;
    // This link is called before the explosion, unlike homeWall, which comes after it.
    EnemyLinks::Get().homeKill = [&](Enemy& e) {
        ++homeKills;
        EXPECT_FALSE(e.beDespawn);  // before it explodes
    };
    // SetMain turns the battle enemy from SetUp into a home one: it is drawn on the Default layer
    // and explodes at volume 0.02 instead of 0.05.
    enemy->SetMain();
    EXPECT_EQ(enemy->plane->sortingLayerName(), "Default");
    enemy->TakeHit(100);
    EXPECT_EQ(homeKills, 1);
    EXPECT_EQ(tasks.size(), 1u);
    EXPECT_EQ(explosionVolumes, (std::vector<float>{0.02f}));
    EXPECT_EQ(DestroyedCount(enemy), 1);
    // curLife is below 1 and a session is linked: the kill is also reported (the home scene has none).
    EXPECT_EQ(kills.size(), 1u);
}

// ---- Contacts ----

class EnemyContactTest : public enemy_test::EnemyWorldTest {
protected:
    // A trigger tagged `tag` at `position` that the enemy will overlap at the next physics step.
    GameObject* Trigger(const std::string& tag, Vector3 position) {
        GameObject* go = GameObject::Create(tag);
        go->SetTag(tag);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        return go;
    }
};

TEST_F(EnemyContactTest, TheWallReturnsABattleEnemyWithoutReward) {
    LinkBattle(GameState::Play, 1);
    GameObject* wall = engine::Instantiate("DestoryWall");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->tag(), "DestoryWall");
    Enemy* e = SpawnBattleEnemy(1, {0, -4.5f, 0});  // 2 units/s down toward the wall at -6.6
    ASSERT_NE(e, nullptr);
    int steps = 0;
    // The bound of 120 frames, two seconds, makes a missed contact fail instead of looping
    // forever.
    while (e->gameObject()->activeSelf() && steps < 120) {
        Step(1);
        ++steps;
    }
    EXPECT_LT(steps, 120);
    // At 2 units/s the centre passes the camera's lower edge at -5 after about 15 frames, so more
    // than 20 shows that leaving the view is not what returned it.
    EXPECT_GT(steps, 20);
    EXPECT_EQ(DestroyedCount(e), 1);
    EXPECT_TRUE(kills.empty());  // no score, no drop, no kill counted
}

TEST_F(EnemyContactTest, AHomeEnemyAtTheWallExplodesAndPaysThePot) {
    int walls = 0;
    EnemyLinks::Get().homeWall = [&](Enemy& e) {
        ++walls;
        EXPECT_TRUE(e.beDespawn);  // after it exploded
    };
    const RankData* rank = tables->RankData.Find(1);
    EnemyLinks::Get().nowRankData = [rank] { return rank; };
    engine::Instantiate("DestoryWall");
    // Spawned straight from the pool, because SpawnBattleEnemy would initialise it with a battle
    // row. It starts 0.6 above the wall's centre, near enough to touch within three frames.
    GameObject* go = pool->Spawn(EnemyTemplate(3), {0, -6, 0}, engine::Quaternion::Euler(0, 0, 180));
    Enemy* e = go->GetComponent<Enemy>();
    e->SetMain();
    e->Init(tables->BaseEnemyData.front());
    Step(3);
    EXPECT_EQ(walls, 1);
    EXPECT_EQ(DestroyedCount(e), 1);
}

struct CrashCase {
    const char* tag;
    bool shellActive;
    bool hpLost;
};

TEST_F(EnemyContactTest, CrashIntoThePlaneOrItsShield) {
    // The plane loses hp only without its shield. The Shell tag is enough by itself, which is why
    // its case reports the shield as inactive.
    const CrashCase cases[] = {{"Player", false, true}, {"Player", true, false}, {"Shell", false, false}};
    for (const CrashCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " shell " << c.shellActive);
        LinkBattle(GameState::Play, 1);
        // The fixture lives through all passes, so kills of the previous case would spoil the
        // count.
        kills.clear();
        std::vector<float> crashes;
        int taskCount = 0;
        auto& l = EnemyLinks::Get();
        l.isShellActived = [&] { return c.shellActive; };
        l.beCrushByEnemy = [&](float hp) { crashes.push_back(hp); };
        l.addTask = [&](int, int) { ++taskCount; };
        GameObject* target = Trigger(c.tag, {0, 0, 0});
        Enemy* e = SpawnBattleEnemy(1, {0, 0.3f, 0});
        e->selfMove = false;
        Step(2);
        EXPECT_FALSE(e->gameObject()->activeSelf());
        // The crash empties the life although TakeHit was not called here.
        EXPECT_EQ(e->curLife, 0);
        EXPECT_EQ(kills.size(), 1u);  // score and drop as a kill
        EXPECT_EQ(taskCount, 0);      // but no daily-task kill
        if (c.hpLost) {
            // The link receives a change in hp, so a loss is negative.
            EXPECT_EQ(crashes, (std::vector<float>{-10.0f}));
        } else {
            EXPECT_TRUE(crashes.empty());
        }
        // The next pass puts its enemy in the same place, where a leftover Player trigger could
        // cost hp in a case that expects none.
        engine::Destroy(target);
        Step(1);
    }
}

// ---- Paths ----

TEST_F(EnemyContactTest, AnEnemyOnANamedPathReachesItsEndAndGoesBack) {
    LinkBattle(GameState::Play, 1);
    ASSERT_NE(movePaths, nullptr);
    const engine::Path* path = engine::PathRegistry::GetPath("EnemyPath_3_Snake");
    ASSERT_NE(path, nullptr);
    Enemy* e = SpawnBattleEnemy(10, {-2.3f, 6.5f, 0});  // inPath 3, speed 3
    ASSERT_FALSE(e->selfMove);
    e->SetMovePath(*path);
    // The tween runs on the frame's scaled time: length / speed seconds, in whole 1/60-s frames.
    const int expected = static_cast<int>(std::ceil(path->length() / 3.0f * 60.0f - 1e-3f));
    Step(1);
    // One frame covers 3 / 60 = 0.05 units, so the tolerance of 0.1 holds only if the move begins
    // at the first path point at once.
    EXPECT_NEAR(e->transform()->position().x, path->points().front().x, 0.1f);  // no lead-in
    EXPECT_NEAR(e->transform()->position().y, path->points().front().y, 0.1f);
    Step(expected / 2);
    // Faces along the path: its up axis is the direction of travel.
    const float d = 3.0f * (expected / 2 + 1) / 60.0f;
    const Vector3 tangent = path->TangentAtDistance(d);
    // A dot product of 0.95 allows about 18 degrees between heading and tangent.
    EXPECT_GT(Vector3::Dot(e->transform()->up(), tangent), 0.95f);
    // This brings the total to expected - 1 frames, just before the end. A path of 12 units would
    // take 4 s or 240 frames: 1 + 120 + 118 = 239, and the two frames that follow make 241.
    Step(expected - expected / 2 - 2);
    EXPECT_TRUE(e->gameObject()->activeSelf());
    Step(2);
    EXPECT_FALSE(e->gameObject()->activeSelf());
    EXPECT_EQ(DestroyedCount(e), 1);
    EXPECT_TRUE(kills.empty());  // the end of the path pays nothing
    // Reused at once: the old path tween does not send the new user back.
    Enemy* again = SpawnBattleEnemy(10, {0, 3, 0});
    ASSERT_EQ(again, e);
    // Held still and given no path. The wait below is longer than the whole first run, so an old
    // tween still alive would have reached its end.
    again->selfMove = false;
    Step(expected + 10);
    EXPECT_TRUE(again->gameObject()->activeSelf());
}

TEST_F(EnemyContactTest, MissingTroopsAndGroupsAreLogged) {
    // Stands first so that it covers the failing lookups below, which log errors on purpose.
    testing_support::ExpectErrors guard;
    EXPECT_EQ(movePaths->GetTroop(9), nullptr);
    // 0 is refused like 9, so a troop number is not a zero-based index.
    EXPECT_EQ(movePaths->GetTroop(0), nullptr);
    EXPECT_EQ(movePaths->GetEnemyMovePath(7), nullptr);
    ASSERT_NE(movePaths->GetTroop(3), nullptr);
    EXPECT_EQ(movePaths->GetTroop(3)->size(), 5u);
    ASSERT_NE(movePaths->GetEnemyMovePath(2), nullptr);
    EXPECT_EQ(movePaths->GetEnemyMovePath(2)->enemyPath.size(), 2u);
    EXPECT_TRUE(testing_support::LogContains("no troop formation 9"));
}

}  // namespace
