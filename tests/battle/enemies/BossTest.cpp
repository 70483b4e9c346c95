// The boss: pattern geometry, the weapon list, the spawner's timeline, life and death, contacts of
// its bullets, the missiles and splitting bullets, and the bullet pool in a long fight.
#include <gtest/gtest.h>

#include <array>

#include <cmath>
#include <string>
#include <vector>

#include "battle/effects/MotionEffects.h"
#include "battle/player/WeaponLinks.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/battle/enemies/BossTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using boss_test::BossWorldTest;
using engine::Vector3;
using Game::BossShot;
using Game::BossWeapons;
using Game::GameState;

// ---- Geometry ----

struct VolleyCase {
    int pattern, volley;
    size_t count;   // bullets in the volley
    size_t index;   // the bullet looked at
    Vector3 offset;
    float zDegrees;
};

TEST(BossPatternGeometry, EveryPatternsVolleys) {
    const VolleyCase cases[] = {
        {1, 0, 1, 0, {0, 0, 0}, 0},         {2, 0, 36, 0, {0, 0, 0}, 30},       {2, 5, 36, 35, {0, 0, 0}, 380},
        {2, 0, 36, 7, {0, 0, 0}, 100},      {3, 0, 3, 0, {-0.4f, 0.4f, 0}, -5}, {3, 9, 3, 2, {0.4f, 0.4f, 0}, 5},
        {4, 0, 4, 1, {0, 0, 0}, 90},        {4, 89, 4, 3, {0, 0, 0}, 359},      {5, 0, 5, 0, {0, 0, 0}, 0},
        {5, 0, 5, 3, {-1, 1, 0}, -16},      {5, 0, 5, 4, {1, 1, 0}, 16},        {6, 0, 6, 5, {0, 0, 0}, 180},
        {7, 0, 3, 0, {-0.5f, 0.4f, 0}, 180}, {7, 4, 3, 2, {0.5f, 0.4f, 0}, 180}, {8, 0, 6, 0, {0, 0.4f, 0}, -45},
        {8, 7, 6, 3, {0, -0.4f, 0}, 15},    {8, 0, 6, 5, {0, 0.4f, 0}, 45},
    };
    BossWeapons w;
    std::vector<BossShot> shots;
    for (const VolleyCase& c : cases) {
        SCOPED_TRACE("pattern " + std::to_string(c.pattern) + " volley " + std::to_string(c.volley));
        w.Volley(c.pattern, c.volley, shots);
        ASSERT_EQ(shots.size(), c.count);
        EXPECT_EQ(shots[c.index].offset, c.offset);
        EXPECT_FLOAT_EQ(shots[c.index].zDegrees, c.zDegrees);
    }
    for (int none : {0, 9, 10}) {
        w.Volley(none, 0, shots);
        EXPECT_TRUE(shots.empty()) << none;
    }
}

TEST(BossPatternGeometry, PatternLengthsSpeedsAndDrift) {
    // Nominal lengths: volleys × wait (pattern 6 adds its 2 s tail), as the patterns are timed.
    const float lengths[] = {0, 4, 1.8f, 2, 1.8f, 2, 1, 2, 1.6f};
    const float speeds[] = {0, 6, 3, 5, 6, 2, -2, -6, 5};
    const bool drift[] = {false, false, true, false, true, false, true, false, true};
    for (int n = 1; n <= 8; ++n) {
        const Game::BossPattern& p = Game::kBossPatterns[static_cast<size_t>(n)];
        EXPECT_NEAR(static_cast<float>(p.volleys) * p.wait, lengths[n], 1e-4f) << n;
        EXPECT_EQ(p.speed, speeds[n]) << n;
        EXPECT_EQ(p.stopsDrift, drift[n]) << n;
    }
    EXPECT_FLOAT_EQ(Game::BossBullet_2::FragmentDegrees(1, 12), 30);
    EXPECT_FLOAT_EQ(Game::BossBullet_2::FragmentDegrees(11, 12), 330);
    EXPECT_FLOAT_EQ(Game::BossBullet_2::FragmentDegrees(1, 7), 51);  // whole-degree step
}

TEST(BossWeaponList, ParsesEntriesAndLeavesOutBadOnes) {
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> entries;
        bool errors;
    };
    const Case cases[] = {
        {"1001,10;1003,15", {{1001, 10}, {1003, 15}}, false},
        {"1002,12;", {{1002, 12}}, false},
        {" 1009 , 20 ; 1009,20", {{1009, 20}, {1009, 20}}, false},
        {"1010,5", {{1010, 5}}, false},
        {"", {}, false},
        {"1001;1002,x;1004,7", {{1004, 7}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<testing_support::ExpectErrors> allow;
        if (c.errors) allow = std::make_unique<testing_support::ExpectErrors>();
        const auto parsed = BossWeapons::ParseWeapons(c.text);
        ASSERT_EQ(parsed.size(), c.entries.size());
        for (size_t i = 0; i < parsed.size(); ++i) {
            EXPECT_EQ(static_cast<int>(parsed[i].weaponType), c.entries[i].first);
            EXPECT_EQ(parsed[i].damage, c.entries[i].second);
        }
    }
    EXPECT_EQ(BossWeapons::PatternOf(Game::BossWeaponType::Laser), 9);
    EXPECT_EQ(BossWeapons::PatternOf(static_cast<Game::BossWeaponType>(1010)), 0);
    EXPECT_EQ(BossWeapons::PatternOf(static_cast<Game::BossWeaponType>(1000)), 0);
}

// ---- Spawner ----

TEST_F(BossWorldTest, LevelWithoutBossRowSpawnsNothing) {
    level = 4;
    EXPECT_FALSE(spawner->NeedSpawnBoss());
    Run(3.5);
    EXPECT_FALSE(spawner->hasSpawnBoss);
    EXPECT_EQ(spawner->boss(), nullptr);
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(engine::GameObject::Find("Waring"), nullptr);
}

TEST_F(BossWorldTest, WarningBlinksThenTheBossArrivesOnce) {
    level = 5;
    ASSERT_TRUE(spawner->NeedSpawnBoss());
    EXPECT_EQ(warnings, 1);
    Step();
    EXPECT_NE(engine::GameObject::Find("Waring"), nullptr);
    Run(0.6);  // 0.5 s shown, then off
    EXPECT_EQ(engine::GameObject::Find("Waring"), nullptr);
    EXPECT_TRUE(spawner->NeedSpawnBoss());  // a second ask starts nothing more
    EXPECT_EQ(warnings, 1);
    Run(1.95);
    ASSERT_NE(spawner->boss(), nullptr);
    Game::Boss* b = spawner->boss();
    EXPECT_FLOAT_EQ(b->Life, 508);
    EXPECT_FLOAT_EQ(b->ShotRate, 1.49f);
    EXPECT_EQ(b->bossWeaponData, "1001,10;1003,10");
    EXPECT_NEAR(b->transform()->position().y, 5, 0.5f);  // placed at 5, on its way down
    EXPECT_NEAR(b->transform()->eulerAngles().z, 180, 0.01f);
    Run(1);
    EXPECT_EQ(engine::GameObject::Find("Waring"), nullptr);
    EXPECT_EQ(spawner->boss(), b);
    EXPECT_EQ(Game::WeaponLinks::Current().boss(), b);  // homing bullets aim at it
}

TEST_F(BossWorldTest, OverBattleBringsNoBossAndMissingTemplateEndsTheLevel) {
    state = GameState::Over;
    EXPECT_TRUE(spawner->NeedSpawnBoss());
    Run(3);
    EXPECT_EQ(spawner->boss(), nullptr);
    EXPECT_FALSE(spawner->hasSpawnBoss);
    // A row whose template does not load: logged, answered false.
    state = GameState::Play;
    tables->BossDatasConfig.Find(10)->Prefab = "Boss/Nope";
    level = 10;
    testing_support::ExpectErrors allow;
    EXPECT_FALSE(spawner->NeedSpawnBoss());
    EXPECT_FALSE(spawner->hasSpawnBoss);
    // A template without a boss on it: logged, and the level is handed on as after a beaten boss.
    tables->BossDatasConfig.Find(10)->Prefab = "Boss/Waring";
    EXPECT_TRUE(spawner->NeedSpawnBoss());
    Run(3);
    EXPECT_EQ(spawner->boss(), nullptr);
    EXPECT_EQ(state, GameState::PrepareWin);
    EXPECT_EQ(bonusAt.size(), 1u);
}

// ---- Life and death ----

// Every boss template as the spawner places it (y 3, turned 180 degrees): its life bar lies below
// its body on screen, clear of the HUD across the top of the screen (above y 4.2), and reads left
// to right.
TEST_F(BossWorldTest, EveryBossShowsItsLifeBarBelowItsBody) {
    for (int id = 1; id <= 6; ++id) {
        SCOPED_TRACE(id);
        engine::GameObject* go = engine::Instantiate("Boss/Boss_" + std::to_string(id), Vector3(0, 3, 0),
                                                     engine::Quaternion::Euler(0, 0, 180));
        ASSERT_NE(go, nullptr);
        Game::Boss* b = go->GetComponent<Game::Boss>();
        ASSERT_NE(b, nullptr);
        ASSERT_NE(b->hpSlider.get(), nullptr);
        engine::Transform* bar = b->hpSlider->transform()->parent();
        ASSERT_NE(bar, nullptr);
        const float bodyBottom = 3 - go->GetComponent<engine::BoxCollider2D>()->size().y / 2;
        EXPECT_LT(bar->position().y, bodyBottom);
        EXPECT_GT(bar->position().y, 0.5f);
        EXPECT_LT(bar->position().y + 1.0f, 4.2f);  // even at the top of the drift
        EXPECT_GT(bar->TransformVector(Vector3(1, 0, 0)).x, 0.0f);
        engine::Destroy(go);
    }
}

TEST_F(BossWorldTest, EntersDriftsFiresAndDropsEverySevenSeconds) {
    Game::Boss* b = SpawnBoss(5);
    const double placed = Now();
    auto* drift = b->GetComponent<GameUI::UIRandomMove>();
    ASSERT_NE(drift, nullptr);
    EXPECT_FALSE(drift->enabled());
    UntilArrived(b);
    EXPECT_LE(b->transform()->position().y, 3.0f);
    EXPECT_GT(b->transform()->position().y, 2.7f);
    Step();
    EXPECT_TRUE(drift->enabled());
    // Steps of 10 × frame time at most every 0.02 s (two frames at 60 fps): slower than 10 per second.
    EXPECT_GT(Now() - placed, 0.3);
    Run(3);
    EXPECT_GT(LiveBossBullets(), 0u);
    Run(7.5 - (Now() - placed));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_NEAR(drops[0] - placed, 7, 0.05);
}

TEST_F(BossWorldTest, HitsBeforeSightChangeNothingAndTheExactKillWins) {
    Game::Boss* b = SpawnBoss(5);
    b->isInSceneView = false;
    b->TakeHit(100);
    EXPECT_FLOAT_EQ(b->curLife, 508);
    EXPECT_FALSE(b->isBarShown());
    b->isInSceneView = true;
    b->TakeHit(108);
    EXPECT_TRUE(b->isBarShown());
    EXPECT_NEAR(b->barFill(), 400.0f / 508.0f, 1e-5f);
    EXPECT_TRUE(stateSets.empty());
    b->TakeHit(400);  // exactly to 0
    EXPECT_FLOAT_EQ(b->curLife, 0);
    EXPECT_FALSE(b->isBarShown());
    ASSERT_EQ(stateSets.size(), 1u);
    EXPECT_EQ(stateSets[0], GameState::PrepareWin);
    EXPECT_EQ(playerStops, 1);
    EXPECT_TRUE(b->isTween);
    const double killed = Now();
    b->TakeHit(50);  // the dying boss takes no more
    b->DestroyByPlayer();  // a second death starts nothing new
    EXPECT_EQ(stateSets.size(), 1u);
    Run(1.4);
    EXPECT_TRUE(bonusAt.empty());
    Run(0.2);
    ASSERT_EQ(bonusAt.size(), 1u);
    EXPECT_NEAR(bonusAt[0] - killed, 1.5, 0.02);
    EXPECT_TRUE(tasks.empty());
    // 13 explosions over 2.6 s, then 3 s of shrinking, then gone, counted once as a kill.
    Run(5.4);
    EXPECT_EQ(spawner->boss(), nullptr);
    EXPECT_EQ(tasks, std::vector<int>{10041});
    EXPECT_EQ(achievements, std::vector<int>{10041});
    EXPECT_EQ(bonusAt.size(), 1u);
}

TEST_F(BossWorldTest, LateShotsChangeNothingOnceTheBattleIsOver) {
    Game::Boss* b = SpawnBoss(5);
    b->isInSceneView = true;
    state = GameState::Over;  // the plane died
    b->TakeHit(10000);
    EXPECT_FLOAT_EQ(b->curLife, 508);
    EXPECT_TRUE(stateSets.empty());
    // A kill just before the plane dies: PrepareWin, then the plane's loss ends it; no bonus.
    state = GameState::Play;
    b->TakeHit(10000);
    ASSERT_EQ(stateSets.size(), 1u);
    state = GameState::Over;
    Run(2);
    EXPECT_TRUE(bonusAt.empty());
}

TEST_F(BossWorldTest, BodyContactCrushesThePlaneButNotTheShell) {
    Game::Boss* b = SpawnBoss(5);
    UntilArrived(b);
    Collider("Shell", b->transform()->position(), {0.5f, 0.5f});
    Step(2);
    EXPECT_TRUE(crushes.empty());
    Collider("Player", b->transform()->position(), {0.5f, 0.5f});
    Step(2);
    ASSERT_EQ(crushes.size(), 1u);
    EXPECT_EQ(crushes[0], Game::Boss::kBodyCrush);
}

TEST_F(BossWorldTest, DeathDuringAStandingPatternLeavesTheBossStill) {
    Game::Boss* b = SpawnBoss(5);
    UntilArrived(b);
    Step();
    auto* w = b->bossWeapon.get();
    ASSERT_NE(w, nullptr);
    b->StopMove();  // as pattern 2 does before its rings
    w->StartCoroutine(w->Weapon_Shoot(2, 10));
    Run(0.5);
    b->isInSceneView = true;
    b->TakeHit(1e6f);
    Run(3);
    EXPECT_FALSE(b->GetComponent<GameUI::UIRandomMove>()->enabled());
    EXPECT_FALSE(w->gameObject()->activeSelf());
}

// ---- Bullets ----

TEST_F(BossWorldTest, BulletsHurtThePlaneTheShellStopsThemTheBeamStays) {
    Game::Boss* b = SpawnBoss(5);
    auto tpl = engine::Resources::Load<engine::Template>("Boss/Bullets/BossBullet");
    Game::BossBulletPool& pool = Game::BossBulletPool::Get();
    Game::BossBaseBullet* hit = pool.SpawnBullet(tpl, {2, 0, 0}, 0);
    hit->damage = 15;
    hit->speed = 0;
    Game::BossBaseBullet* stopped = pool.SpawnBullet(tpl, {-2, 0, 0}, 0);
    stopped->speed = 0;
    Collider("Player", {2, 0, 0});
    Collider("Shell", {-2, 0, 0});
    Step(2);
    EXPECT_EQ(crushes, std::vector<float>{-15});
    EXPECT_FALSE(hit->gameObject()->activeSelf());
    EXPECT_FALSE(stopped->gameObject()->activeSelf());
    EXPECT_EQ(LiveBossBullets(), 0u);
    // The beam: 999 per contact whatever the row says, and it stays.
    crushes.clear();
    UntilArrived(b);
    BossWeapons* w = b->bossWeapon.get();
    w->StopShoot();
    w->gameObject()->SetActive(true);
    const Vector3 below = w->transform()->position() - Vector3(0, 3, 0);
    Collider("Player", below, {0.4f, 0.4f});
    w->StartCoroutine(w->Weapon_Shoot(9, 12));
    Run(2.4);
    EXPECT_TRUE(crushes.empty());  // only the warning blinks
    Run(0.3);
    ASSERT_EQ(crushes.size(), 1u);
    EXPECT_EQ(crushes[0], -999);
    EXPECT_TRUE(w->bossLaser_1->gameObject()->activeSelf());
    Run(2.1);
    EXPECT_FALSE(w->bossLaser_1->gameObject()->activeSelf());
}

TEST_F(BossWorldTest, MissilesFanIntoLanesStopAndDiveInTurn) {
    Game::Boss* b = SpawnBoss(5);
    UntilArrived(b);
    BossWeapons* w = b->bossWeapon.get();
    w->StopShoot();
    w->gameObject()->SetActive(true);
    w->transform()->SetPosition({0.5f, 2, 0});  // missile 3's lane is x = 0.5: it does not slide
    w->StartCoroutine(w->Weapon_Shoot(6, 10));
    Step();
    std::vector<Game::BossBullet_3*> m;
    for (const auto& r : Game::BossBulletPool::Ins()->FindList(w->bossBullet3.get())->Spawned())
        m.push_back(r->GetComponent<Game::BossBullet_3>());
    ASSERT_EQ(m.size(), 6u);
    EXPECT_FLOAT_EQ(m[3]->transform()->position().x, 0.5f);
    Run(0.9);
    EXPECT_FLOAT_EQ(m[3]->transform()->position().x, 0.5f);
    EXPECT_NEAR(m[0]->transform()->position().x, -2.5f, 0.05f);
    EXPECT_NEAR(m[5]->transform()->position().x, 2.5f, 0.05f);
    EXPECT_LT(m[0]->transform()->position().y, 2.0f);  // flying down at 2 per second
    EXPECT_FALSE(m[0]->isWait);
    Run(0.15);
    for (size_t i = 1; i < m.size(); ++i) EXPECT_TRUE(m[i]->isWait) << i;  // missile 0 already dives
    const float y0 = m[0]->transform()->position().y, y5 = m[5]->transform()->position().y;
    Run(0.45);
    EXPECT_LT(m[0]->transform()->position().y, y0 - 2);  // missile 0 dives at once at 8 per second
    EXPECT_FLOAT_EQ(m[5]->transform()->position().y, y5);
    Run(2.6);
    EXPECT_LT(m[5]->transform()->position().y, y5 - 2);
}

TEST_F(BossWorldTest, SplitBulletsBreakIntoTwelveFragmentsOfTheirOwnDamage) {
    SpawnBoss(5);
    auto tpl = engine::Resources::Load<engine::Template>("Boss/Bullets/BossBullet2");
    Game::BossBaseBullet* big = Game::BossBulletPool::Get().SpawnBullet(tpl, {0, 0, 0}, 0);
    big->damage = 40;
    big->speed = 0;
    auto* split = dynamic_cast<Game::BossBullet_2*>(big);
    ASSERT_NE(split, nullptr);
    Run(1.9);
    EXPECT_TRUE(big->gameObject()->activeSelf());
    Run(0.2);
    EXPECT_FALSE(big->gameObject()->activeSelf());
    const auto* frags = Game::BossBulletPool::Ins()->FindList(split->bullet1.get());
    ASSERT_NE(frags, nullptr);
    ASSERT_EQ(frags->Spawned().size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        auto* f = frags->Spawned()[i]->GetComponent<Game::BossBaseBullet>();
        EXPECT_EQ(f->damage, 5);  // the fragment template's, not the row's 40
        EXPECT_EQ(f->speed, 2);
        float z = f->transform()->eulerAngles().z;
        if (z < 0) z += 360;
        EXPECT_NEAR(z, 30.0f * static_cast<float>(i), 0.01f);
    }
}

TEST_F(BossWorldTest, ALongFightReusesItsBullets) {
    level = 60;  // boss 6: rings, spirals, missiles and the beam
    Game::Boss* b = SpawnBoss(60);
    UntilArrived(b);
    b->bossWeapon->usingWeaponData.clear();
    b->bossWeapon->StartShoot("1002,13", 0.2f);  // rings without end: 216 bullets every 2 s
    Run(20);
    size_t made = 0;
    auto count = [&] {
        size_t n = 0;
        for (const auto* t : {&b->bossWeapon->bossBullet, &b->bossWeapon->bossBullet2, &b->bossWeapon->bossBullet3})
            if (const auto* l = Game::BossBulletPool::Ins()->FindList(t->get()))
                n += l->Spawned().size() + l->Despawned().size();
        return n;
    };
    made = count();
    EXPECT_GT(made, 1000u);
    Run(30);
    EXPECT_EQ(count(), made);  // a warm pool builds no more bullets
}

TEST_F(BossWorldTest, ThePoolIsWarmedFromTheWeaponListAndTheFightMakesNoMoreBullets) {
    Game::Boss* b = SpawnBoss(60);
    Game::BossWeapons& w = *b->bossWeapon;
    // What each list needs, slot by slot: patterns 1, (2 3 4 8), 5, 6, 7, fragments.
    struct Case {
        const char* list;
        float rate;
        std::array<int, Game::BossWeapons::kPoolSlots> need;
    };
    const Case cases[] = {
        // 216 bullets a ring sequence every 2 s, living 10 s: five sequences overlap, one more
        {"1002,1", 0.2f, {0, 1296, 0, 0, 0, 0}},
        {"1001,1", 1.0f, {24, 0, 0, 0, 0, 0}},  // 8 aimed singles every 5 s
        // 5 splitting every 3 s (out 2 s), 12 fragments each living 10 s; the rings' slot the worst
        {"1005,1;1003,1;1004,1", 1.0f, {0, 1800, 10, 0, 0, 300}},
        {"1006,1", 1.0f, {0, 0, 0, 30, 0, 0}},     // 6 missiles every 4 s, living 15 s
        {"1009,1;7,1", 1.0f, {0, 0, 0, 0, 0, 0}},  // the beam and a number that is no pattern: no bullet
    };
    for (const Case& c : cases)
        EXPECT_EQ(w.PoolNeeds(Game::BossWeapons::ParseWeapons(c.list), c.rate, 12), c.need) << c.list;

    // In the fight: the boss's own list warms the pool within a second of its arrival, and a long
    // fight after that builds nothing more.
    UntilArrived(b);
    Run(1);
    auto held = [&] {
        size_t n = 0;
        for (const auto* t : {&w.bossBullet0, &w.bossBullet, &w.bossBullet2, &w.bossBullet3, &w.bossBullet4})
            if (*t) n += static_cast<size_t>(Game::BossBulletPool::Ins()->HeldCount(t->get()));
        return n;
    };
    const size_t warmed = held();
    EXPECT_GT(warmed, 500u);
    Run(60);
    EXPECT_EQ(held(), warmed);
}

}  // namespace
