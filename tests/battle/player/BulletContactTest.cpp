// Player bullets against enemies: which contacts hit (the other collider's object tag for Bullet,
// its rigid body's tag for ShapeBullet and TraceBullet), one hit per bullet and one kill per enemy,
// the return to the pool at a hit, at the bottom wall and on leaving the view, the homing targets,
// and the laser's timed hits.
#include <gtest/gtest.h>

#include "battle/player/Bullet.h"
#include "battle/player/BulletMove.h"
#include "battle/player/Laser.h"
#include "battle/player/ShapeBullet.h"
#include "battle/player/TraceBullet.h"
#include "engine/core/World.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/battle/player/WeaponTestSupport.h"

namespace {

using engine::Vector3;
using weapon_test::EnemyLayout;
using weapon_test::TestEnemy;
using weapon_test::WeaponWorldTest;

class BulletContactTest : public WeaponWorldTest {
protected:
    // One bullet of `tpl` out of the pool at `at`, with Power 5.
    engine::GameObject* Fire(const std::shared_ptr<engine::Template>& tpl, Vector3 at, float zDegrees = 0) {
        engine::GameObject* go = pool->Spawn(tpl, at, engine::Quaternion::Euler(0, 0, zDegrees));
        go->GetComponent<Game::BaseBullet>()->Power = 5;
        return go;
    }
};

struct ContactCase {
    const char* bulletClass;
    EnemyLayout layout;
    bool hits;
};

TEST_F(BulletContactTest, WhichContactsHit) {
    const ContactCase table[] = {
        {"Bullet", EnemyLayout::BodyTagged, true},
        {"Bullet", EnemyLayout::TaggedNoBody, true},
        {"Bullet", EnemyLayout::ColliderChild, false},  // the collider's own object is untagged
        {"ShapeBullet", EnemyLayout::BodyTagged, true},
        {"ShapeBullet", EnemyLayout::ColliderChild, true},
        {"ShapeBullet", EnemyLayout::TaggedNoBody, false},  // no body to test
        {"TraceBullet", EnemyLayout::ColliderChild, true},
        {"TraceBullet", EnemyLayout::TaggedNoBody, false},
    };
    for (const ContactCase& c : table) {
        SCOPED_TRACE(testing::Message() << c.bulletClass << " layout " << static_cast<int>(c.layout));
        auto tpl = StillBullet(c.bulletClass);
        TestEnemy* enemy = MakeEnemy(c.layout, {0, 1, 0});
        engine::GameObject* b = Fire(tpl, {0, 1, 0});
        Step(3);
        EXPECT_EQ(enemy->hits, c.hits ? 1 : 0);
        EXPECT_EQ(enemy->damage, c.hits ? 5 : 0);
        // A hit sends the bullet back; a bullet that passes through stays out.
        EXPECT_EQ(b->activeSelf(), !c.hits);
        EXPECT_EQ(Kept(tpl), c.hits ? 1u : 0u);
        pool->DespawnAll(tpl);
        engine::Destroy(enemy->gameObject());
        Step();
    }
}

TEST_F(BulletContactTest, OneBulletHitsOneEnemyOnce) {
    auto tpl = StillBullet("ShapeBullet", 0.3f);
    TestEnemy* a = MakeEnemy(EnemyLayout::BodyTagged, {-0.2f, 0, 0});
    TestEnemy* b = MakeEnemy(EnemyLayout::BodyTagged, {0.2f, 0, 0});
    Fire(tpl, {0, 0, 0});  // overlaps both
    Step(5);
    EXPECT_EQ(a->hits + b->hits, 1);
}

TEST_F(BulletContactTest, AKillIsCountedOnceWhenTwoBulletsLandInOneStep) {
    auto tpl = StillBullet("Bullet");
    TestEnemy* enemy = MakeEnemy(EnemyLayout::BodyTagged, {0, 2, 0});
    enemy->dieOnHit = true;
    engine::GameObject* first = Fire(tpl, {-0.1f, 2, 0});
    engine::GameObject* second = Fire(tpl, {0.1f, 2, 0});
    Step(3);
    EXPECT_EQ(enemy->hits, 1);
    // The second bullet found nothing left to hit and flies on.
    EXPECT_NE(first->activeSelf(), second->activeSelf());
}

TEST_F(BulletContactTest, APooledBulletHitsNothing) {
    auto tpl = StillBullet("Bullet");
    TestEnemy* enemy = MakeEnemy(EnemyLayout::BodyTagged, {3, 3, 0});
    engine::GameObject* go = Fire(tpl, {0, 0, 0});
    auto* bullet = go->GetComponent<Game::Bullet>();
    bullet->PutToPool();
    EXPECT_FALSE(go->activeSelf());
    bullet->OnTriggerEnter2D(enemy->GetComponent<engine::Collider2D>());
    EXPECT_EQ(enemy->hits, 0);
    EXPECT_EQ(Kept(tpl), 1u);
}

TEST_F(BulletContactTest, TheBottomWallSendsBulletsBack) {
    auto tpl = StillBullet("ShapeBullet");
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->SetTag("DestoryWall");
    wall->transform()->SetPosition({0, -6, 0});
    wall->AddComponent<engine::BoxCollider2D>()->SetSize({20, 1});
    engine::GameObject* b = Fire(tpl, {0, -6, 0}, 180);
    Step(3);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(Kept(tpl), 1u);
}

// The game's own templates: a straight bullet flies up out of the view and goes back to the pool
// (the renderer's leave-view message); the next volley takes it again.
TEST_F(BulletContactTest, LeavingTheViewSendsTheBulletBack) {
    auto tpl = engine::Resources::Load<engine::Template>("Bullets/Bullet_2001");
    ASSERT_NE(tpl, nullptr);
    engine::GameObject* b = Fire(tpl, {0, 3, 0});
    ASSERT_NE(b->GetComponent<Game::BulletMove>(), nullptr);
    Step();
    EXPECT_TRUE(b->GetComponent<engine::SpriteRenderer>()->isVisible());
    int frames = 1;
    while (b->activeSelf() && frames < 120) {
        Step();
        ++frames;
    }
    EXPECT_FALSE(b->activeSelf());
    EXPECT_GT(b->transform()->position().y, 5.0f);
    EXPECT_LT(frames, 30);  // 2 units and a little at 12 per second
    EXPECT_EQ(Kept(tpl), 1u);
    EXPECT_EQ(Fire(tpl, {0, 0, 0}), b);
}

class TraceTest : public BulletContactTest {
protected:
    void SetUp() override {
        tpl = StillBullet("TraceBullet");
        // Far from every test bullet, so nothing is hit on the way.
        boss = MakeEnemy(EnemyLayout::BodyTagged, {-3.5f, 4, 0}, {0.2f, 0.2f});
        other = MakeEnemy(EnemyLayout::BodyTagged, {3.5f, 4, 0}, {0.2f, 0.2f});
    }
    Game::TraceBullet* Launch(bool isMain) {
        engine::GameObject* go = Fire(tpl, {0, -4, 0});
        auto* t = go->GetComponent<Game::TraceBullet>();
        t->isMain = isMain;
        t->StartTracePlane();
        return t;
    }
    std::shared_ptr<engine::Template> tpl;
    TestEnemy* boss = nullptr;
    TestEnemy* other = nullptr;
};

TEST_F(TraceTest, TheBossIsTheTargetWhateverIsMainSays) {
    engine::Ref<TestEnemy> bossRef = boss;
    Game::WeaponLinks::Current().boss = [bossRef] { return static_cast<Game::BaseEnemy*>(bossRef.get()); };
    Game::WeaponLinks::Current().battleRandomEnemy = [this] { return static_cast<Game::BaseEnemy*>(other); };
    Game::TraceBullet* t = Launch(true);
    EXPECT_EQ(t->target(), boss);
    // Two straight steps first (at launch and two frames later, at 60 a second), then it turns to
    // the boss with the third, four frames after launch.
    Step(3);
    EXPECT_NEAR(t->transform()->position().x, 0, 1e-5f);
    EXPECT_GT(t->transform()->position().y, -4);
    Step(3);
    const Vector3 p = t->transform()->position();
    EXPECT_LT(p.x, 0);
    const Vector3 toBoss = boss->transform()->position() - p;
    EXPECT_NEAR(t->transform()->up().x * toBoss.y - t->transform()->up().y * toBoss.x, 0, 1e-3f);  // facing it
}

TEST_F(TraceTest, WithoutABossIsMainFliesStraightAndOthersTakeARandomEnemy) {
    Game::WeaponLinks::Current().battleRandomEnemy = [this] { return static_cast<Game::BaseEnemy*>(other); };
    Game::TraceBullet* straight = Launch(true);
    EXPECT_EQ(straight->target(), nullptr);
    Game::TraceBullet* homing = Launch(false);
    EXPECT_EQ(homing->target(), other);
    Step(20);
    EXPECT_NEAR(straight->transform()->position().x, 0, 1e-5f);
    EXPECT_GT(straight->transform()->position().y, -4);
    EXPECT_GT(homing->transform()->position().x, 0.5f);
}

TEST_F(TraceTest, OnTheHomeScreenIsMainMeansNoTarget) {
    Game::WeaponLinks::Current().homeRandomEnemy = [this] { return static_cast<Game::BaseEnemy*>(other); };
    Game::WeaponLinks::Current().boss = [this] { return static_cast<Game::BaseEnemy*>(boss); };
    EXPECT_EQ(Launch(true)->target(), nullptr);
    EXPECT_EQ(Launch(false)->target(), other);
}

TEST_F(TraceTest, ALostTargetLeavesTheBulletOnItsLastHeading) {
    Game::WeaponLinks::Current().battleRandomEnemy = [this] { return static_cast<Game::BaseEnemy*>(other); };
    Game::TraceBullet* t = Launch(false);
    Step(8);
    const Vector3 heading = t->transform()->up();
    ASSERT_GT(heading.x, 0.1f);
    engine::Destroy(other->gameObject());
    Step(1);
    const Vector3 before = t->transform()->position();
    Step(10);
    const Vector3 moved = t->transform()->position() - before;
    EXPECT_NEAR(t->transform()->up().x, heading.x, 1e-5f);
    EXPECT_NEAR(moved.x * heading.y - moved.y * heading.x, 0, 1e-4f);  // along the old heading
    EXPECT_GT(moved.magnitude(), 1.0f);
}

TEST_F(TraceTest, ATargetOutOfViewIsNotFollowed) {
    Game::WeaponLinks::Current().battleRandomEnemy = [this] { return static_cast<Game::BaseEnemy*>(other); };
    Game::TraceBullet* t = Launch(false);
    other->isInSceneView = false;
    Step(12);
    EXPECT_NEAR(t->transform()->position().x, 0, 1e-5f);
}

// Laser: at 64 frames a second 16 frames make exactly 0.25 s.
class LaserTest : public BulletContactTest {
protected:
    void SetUp() override {
        tw.frameClock->SetStep(1.0 / 64.0);
        engine::GameObject* go = engine::GameObject::Create("Beam");
        go->SetTag("PlayerBullet");
        go->SetActive(false);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.4f, 10});
        box->SetOffset({0, 5});
        laser = go->AddComponent<Game::Laser>();
        laser->damageRate = 0.25f;
        laser->Power = 9;
        a = MakeEnemy(EnemyLayout::ColliderChild, {0, 2, 0});
        b = MakeEnemy(EnemyLayout::BodyTagged, {0, 6, 0});
    }
    Game::Laser* laser = nullptr;
    TestEnemy* a = nullptr;
    TestEnemy* b = nullptr;
};

TEST_F(LaserTest, HitsEveryTouchedEnemyOncePerRate) {
    laser->gameObject()->SetActive(true);
    Step(80);
    ASSERT_EQ(a->hits, b->hits);
    ASSERT_GE(a->hitFrames.size(), 4u);
    for (size_t i = 1; i < a->hitFrames.size(); ++i) EXPECT_EQ(a->hitFrames[i] - a->hitFrames[i - 1], 16);
    EXPECT_EQ(a->hitFrames, b->hitFrames);
    EXPECT_EQ(a->damage, 9 * a->hits);
}

TEST_F(LaserTest, WhenTheLastEnemyLeavesTheTimeIsDropped) {
    engine::Destroy(b->gameObject());
    laser->gameObject()->SetActive(true);
    // Up to the frame of a hit.
    Step(20);
    const int before = a->hits;
    ASSERT_GE(before, 1);
    for (int i = 0; a->hits == before && i < 100; ++i) Step();
    const int hitsAtLeave = a->hits;
    Step(10);  // 10 of 16 frames toward the next hit
    a->transform()->SetPosition({4, 2, 0});
    Step(5);
    EXPECT_FALSE(laser->needAttack);
    EXPECT_EQ(laser->timer, 0.0f);
    EXPECT_EQ(a->hits, hitsAtLeave);
    a->transform()->SetPosition({0, 2, 0});
    const int64_t back = engine::Time::frameCount();
    for (int i = 0; a->hits == hitsAtLeave && i < 100; ++i) Step();
    // A full period again after the contact is seen (within one physics step of the return).
    const int64_t gap = a->hitFrames.back() - back;
    EXPECT_GE(gap, 16);
    EXPECT_LE(gap, 18);
}

TEST_F(LaserTest, AKilledEnemyLeavesTheListAndIsNotHitAgain) {
    a->dieOnHit = true;
    laser->gameObject()->SetActive(true);
    Step(60);
    EXPECT_EQ(a->hits, 1);
    EXPECT_GE(b->hits, 3);
    EXPECT_EQ(laser->attackEnemys.size(), 1u);
}

TEST_F(LaserTest, ABeamLeavingTheViewStaysOnAndIsNotPooled) {
    auto* sr = laser->gameObject()->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(engine::Sprite::Load("Sprites/Bullet/LaserBeam"));
    laser->gameObject()->SetActive(true);
    Step(2);
    EXPECT_TRUE(sr->isVisible());
    laser->transform()->SetPosition({40, 0, 0});
    Step(2);
    EXPECT_FALSE(sr->isVisible());
    EXPECT_TRUE(laser->gameObject()->activeSelf());
}

TEST_F(LaserTest, SwitchedOffItForgetsItsEnemiesAndFindsThemAgain) {
    laser->gameObject()->SetActive(true);
    Step(3);
    EXPECT_EQ(laser->attackEnemys.size(), 2u);
    laser->gameObject()->SetActive(false);
    EXPECT_TRUE(laser->attackEnemys.empty());
    b->transform()->SetPosition({4, 6, 0});  // leaves while the beam is off
    laser->gameObject()->SetActive(true);
    Step(40);
    EXPECT_EQ(laser->attackEnemys.size(), 1u);
    EXPECT_EQ(b->hits, 0);
    EXPECT_EQ(a->hits, 2);
}

}  // namespace
