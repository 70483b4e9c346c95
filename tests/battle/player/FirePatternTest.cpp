// Fire patterns: per family a table of how many bullets a volley spawns, where and at what angle,
// and where the straight bullets slide to; the lane slide's steps; the ring's count from its data;
// the laser pattern's beams.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "battle/player/Bullet.h"
#include "battle/player/FireLine.h"
#include "battle/player/FireShape.h"
#include "battle/player/FireSingleCircle.h"
#include "battle/player/FireSingleLaser.h"
#include "battle/player/FireTrace.h"
#include "battle/player/Laser.h"
#include "battle/player/TraceBullet.h"
#include "engine/core/World.h"
#include "tests/battle/player/WeaponTestSupport.h"

namespace {

using engine::Vector3;
using Game::Weapon;
using weapon_test::NormalizedZ;
using weapon_test::Wrap360;
using weapon_test::WeaponWorldTest;

// Away from the origin on both axes, so a pattern that spawned at the world origin instead of at
// its own position would fail the position checks. Expected positions are this point plus the
// offset or lane in the table row.
const Vector3 kMuzzle{1.0f, -2.0f, 0};

class FirePatternTest : public WeaponWorldTest {
public:
    // A pattern of class T at kMuzzle with `tpl` as its bullet, woken after `setup` ran.
    template <class T>
    T* MakePattern(const std::shared_ptr<engine::Template>& tpl, std::function<void(T&)> setup = {}) {
        // While the scope is open, adding the component does not wake it. That lets the bullet
        // template and the values from setup be in place before AwakeSubtree runs; waking first
        // would let the pattern start from its defaults.
        engine::World::BuildScope scope(*tw.world);
        engine::GameObject* go = engine::GameObject::Create("Pattern");
        go->transform()->SetPosition(kMuzzle);
        T* p = go->AddComponent<T>();
        p->baseBullet = tpl;
        if (setup) setup(*p);
        tw.world->AwakeSubtree(go);
        GameClient::BasePlayerData row;
        // ExpectVolley looks for this same 13 as the Power of each bullet, so the two numbers must
        // change together.
        row.damage = 13;
        row.shootrate = 0.3f;
        p->InitWeapon(row, false);
        return p;
    }
};

// One table row for a pattern whose bullets are placed and turned at the spawn. Offsets and
// rotations are parallel lists: entry i of both describes bullet i. They must be equally long,
// because ExpectVolley compares only the length of offsets with the volley and then indexes both.
struct Geometry {
    const char* name;
    std::function<Weapon*(FirePatternTest&, const std::shared_ptr<engine::Template>&)> make;
    std::vector<Vector3> offsets;   // from the muzzle, in spawn order
    std::vector<float> rotations;  // degrees
};

// Wraps MakePattern for one class in a function returning the base Weapon pointer, so patterns of
// different classes fit in one table. Nothing is built until the row is run, and no setup is
// passed.
template <class T>
auto Make() {
    return [](FirePatternTest& f, const std::shared_ptr<engine::Template>& tpl) -> Weapon* {
        return f.template MakePattern<T>(tpl);
    };
}

// Compares a volley with its row by index, which relies on the bullets being listed in spawn
// order. A wrong count ends only this function, not the calling test, so the caller still clears
// the pool and goes on to the next row.
void ExpectVolley(FirePatternTest& f, const std::shared_ptr<engine::Template>& tpl, const Geometry& g,
                  const std::vector<engine::GameObject*>& out) {
    ASSERT_EQ(out.size(), g.offsets.size()) << g.name;
    for (size_t i = 0; i < out.size(); ++i) {
        SCOPED_TRACE(testing::Message() << g.name << " bullet " << i);
        const Vector3 p = out[i]->transform()->position();
        EXPECT_NEAR(p.x, kMuzzle.x + g.offsets[i].x, 1e-5f);
        EXPECT_NEAR(p.y, kMuzzle.y + g.offsets[i].y, 1e-5f);
        // The tables use signed angles, so the expected one is wrapped to compare with the
        // normalized reading: -2.5 has to match 357.5.
        EXPECT_NEAR(NormalizedZ(out[i]->transform()), Wrap360(g.rotations[i]), 1e-3f);
        EXPECT_TRUE(out[i]->activeInHierarchy());
        EXPECT_EQ(out[i]->GetComponent<Game::BaseBullet>()->Power, 13);
    }
    (void)f;
    (void)tpl;
}

TEST_F(FirePatternTest, ShapeFamily) {
    auto tpl = StillBullet("ShapeBullet");
    // Neighbouring bullets differ by 5 degrees and the fan is symmetric about straight ahead, so
    // even counts have no bullet at 0. Rows run from left to right; a positive angle turns
    // counterclockwise, so the left bullets lean outward.
    const Geometry table[] = {
        {"FireSingleShape", Make<Game::FireSingleShape>(), {{0, 0}}, {0}},
        {"FireTwoShape", Make<Game::FireTwoShape>(), {{-0.216f, 0.4f}, {0.216f, 0.4f}}, {2.5f, -2.5f}},
        {"FireThreeShape", Make<Game::FireThreeShape>(), {{-0.216f, 0.4f}, {0, 0.4f}, {0.216f, 0.4f}}, {5, 0, -5}},
        {"FireFourShape", Make<Game::FireFourShape>(),
         {{-0.51f, 0.05f}, {-0.216f, 0.4f}, {0.216f, 0.4f}, {0.51f, 0.05f}}, {7.5f, 2.5f, -2.5f, -7.5f}},
        {"FireFiveShape", Make<Game::FireFiveShape>(),
         {{-0.51f, 0.05f}, {-0.216f, 0.4f}, {0, 0.4f}, {0.216f, 0.4f}, {0.51f, 0.05f}}, {10, 5, 0, -5, -10}},
    };
    for (const Geometry& g : table) {
        Weapon* w = g.make(*this, tpl);
        w->Shoot();
        ExpectVolley(*this, tpl, g, OutObjects(tpl));
        // All rows share one template. Without this the next row would also count the bullets of
        // this volley.
        pool->DespawnAll(tpl);
    }
}

TEST_F(FirePatternTest, TraceFamily) {
    auto tpl = StillBullet("TraceBullet");
    // These bullets all start on the muzzle and differ only in angle, beginning with the negative
    // side. The five-way spread is not even: its outer gaps are 40 degrees, the inner ones 50.
    const Geometry table[] = {
        {"FireSingleTrace", Make<Game::FireSingleTrace>(), {{0, 0}}, {0}},
        {"FireTwoTrace", Make<Game::FireTwoTrace>(), {{0, 0}, {0, 0}}, {-25, 25}},
        {"FireThreeTrace", Make<Game::FireThreeTrace>(), {{0, 0}, {0, 0}, {0, 0}}, {-50, 0, 50}},
        {"FireFourTrace", Make<Game::FireFourTrace>(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, {-75, -25, 25, 75}},
        {"FireFiveTrace", Make<Game::FireFiveTrace>(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, {-90, -50, 0, 50, 90}},
    };
    for (const Geometry& g : table) {
        Weapon* w = g.make(*this, tpl);
        w->Shoot();
        ExpectVolley(*this, tpl, g, OutObjects(tpl));
        pool->DespawnAll(tpl);
    }
}

// One table row for a straight pattern. Lanes are x distances from the muzzle in spawn order; an
// empty list means a single bullet that stays on the muzzle's x.
struct LineCase {
    const char* name;
    std::function<Weapon*(FirePatternTest&, const std::shared_ptr<engine::Template>&)> make;
    std::vector<float> lanes;  // empty: no slide
};

TEST_F(FirePatternTest, LineFamilySpawnsAtTheMuzzleAndSlidesIntoLanes) {
    auto tpl = StillBullet("Bullet");
    const LineCase table[] = {
        {"FireSingleLine", Make<Game::FireSingleLine>(), {}},
        {"FireTwoLine", Make<Game::FireTwoLine>(), {-0.4f, 0.4f}},
        {"FireThreeLine", Make<Game::FireThreeLine>(), {-0.9f, 0, 0.9f}},
        {"FireFourLine", Make<Game::FireFourLine>(), {-0.75f, -0.25f, 0.25f, 0.75f}},
        {"FireFiveLine", Make<Game::FireFiveLine>(), {-0.9f, -0.45f, 0, 0.45f, 0.9f}},
    };
    for (const LineCase& c : table) {
        SCOPED_TRACE(c.name);
        Weapon* w = c.make(*this, tpl);
        w->Shoot();
        std::vector<engine::GameObject*> out = OutObjects(tpl);
        const size_t n = c.lanes.empty() ? 1 : c.lanes.size();
        ASSERT_EQ(out.size(), n);
        // Checked before any step: the bullets must leave the muzzle together and unturned, and
        // spread only through the slide.
        for (engine::GameObject* b : out) {
            EXPECT_NEAR(b->transform()->position().x, kMuzzle.x, 1e-6f);
            EXPECT_NEAR(NormalizedZ(b->transform()), 0, 1e-4f);
        }
        // The widest lane, 0.9, needs 28 moves of two frames each, 56 frames in all, so 120 leaves
        // room to spare.
        Step(120);  // long enough for every slide to settle
        for (size_t i = 0; i < n; ++i) {
            const float lane = c.lanes.empty() ? 0 : c.lanes[i];
            // The slide stops near its lane without snapping onto it, so the tolerance is the
            // slide's own stop distance. For the 0.9 lane about 0.0095 remains.
            EXPECT_NEAR(out[i]->transform()->position().x, kMuzzle.x + lane, Game::Bullet::kSlideDone) << i;
            EXPECT_NEAR(out[i]->transform()->position().y, kMuzzle.y, 1e-6f);
        }
        pool->DespawnAll(tpl);
    }
}

// Every 0.02 s (two frames at 60 a second) 15 % of the remaining distance, until within 0.01.
TEST_F(FirePatternTest, LaneSlideSteps) {
    auto tpl = StillBullet("Bullet");
    engine::GameObject* go = pool->Spawn(tpl, {0, 0, 0}, engine::Quaternion::identity());
    auto* b = go->GetComponent<Game::Bullet>();
    b->MoveBullet(0.9f);
    std::vector<float> xs;
    float expected = 0;
    int moves = 0;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        xs.push_back(b->transform()->localPosition().x);
    }
    // The first move comes with the second frame.
    EXPECT_EQ(xs[0], 0.0f);
    // Odd indices hold a fresh move and the following even index must repeat it. The first move
    // gives 0.135 at indices 1 and 2, the second 0.24975 at 3 and 4. The distance is tested before
    // each move, as in the slide, so once it is within the limit the expected value stays put and
    // the remaining frames check that the bullet rests.
    for (size_t i = 1; i < xs.size(); i += 2) {
        if (std::fabs(expected - 0.9f) > Game::Bullet::kSlideDone) {
            expected = engine::Mathf::Lerp(expected, 0.9f, 0.15f);
            ++moves;
        }
        ASSERT_FLOAT_EQ(xs[i], expected) << "frame " << i;
        if (i + 1 < xs.size()) {
            ASSERT_FLOAT_EQ(xs[i + 1], expected) << "frame " << i + 1;
        }
    }
    EXPECT_EQ(moves, 28);  // 0.9 x 0.85^28 < 0.01 <= 0.9 x 0.85^27
    EXPECT_LE(std::fabs(xs.back() - 0.9f), Game::Bullet::kSlideDone);
    EXPECT_FALSE(b->sliding());
}

TEST_F(FirePatternTest, RingFromItsCount) {
    auto tpl = StillBullet("Bullet");
    for (int count : {36, 12}) {
        SCOPED_TRACE(count);
        // The count is set before the pattern wakes, and the angle step must follow from it: 10
        // degrees for 36 bullets, 30 for 12.
        auto* ring = MakePattern<Game::FireSingleCircle>(tpl, [count](Game::FireSingleCircle& c) { c.fireCount = count; });
        EXPECT_FLOAT_EQ(ring->angles, 360.0f / static_cast<float>(count));
        ring->Shoot();
        std::vector<engine::GameObject*> out = OutObjects(tpl);
        ASSERT_EQ(out.size(), static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            // The ring starts at 30 degrees, so its end passes a full turn: with 36 bullets the
            // last one is at 30 + 350 = 380, which wraps to 20.
            EXPECT_NEAR(NormalizedZ(out[static_cast<size_t>(i)]->transform()), Wrap360(30.0f + 360.0f / count * i), 1e-3f);
            EXPECT_NEAR(out[static_cast<size_t>(i)]->transform()->position().x, kMuzzle.x, 1e-6f);
        }
        pool->DespawnAll(tpl);
    }
}

TEST_F(FirePatternTest, VolleysReuseTheBulletsOfThePool) {
    auto tpl = StillBullet("ShapeBullet");
    auto* w = MakePattern<Game::FireFiveShape>(tpl);
    w->Shoot();
    std::vector<engine::GameObject*> first = OutObjects(tpl);
    pool->DespawnAll(tpl);
    EXPECT_EQ(Kept(tpl), 5u);
    w->Shoot();
    EXPECT_EQ(Kept(tpl), 0u);
    std::vector<engine::GameObject*> second = OutObjects(tpl);
    // The pool may hand the bullets out in another order, so only the set of objects is compared.
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    EXPECT_EQ(first, second);
}

TEST_F(FirePatternTest, AMissingPoolOrTemplateSkipsTheVolleyWithOneLog) {
    testing_support::ExpectErrors guard;
    auto* noTemplate = MakePattern<Game::FireThreeShape>(nullptr);
    // Two shots but one expected log: the second skipped volley must stay silent.
    noTemplate->Shoot();
    noTemplate->Shoot();
    EXPECT_EQ(testing_support::CountLogs("no bullet template"), 1);
    auto tpl = StillBullet("ShapeBullet");
    auto* w = MakePattern<Game::FireThreeShape>(tpl);
    // This pattern has a valid template, so the missing pool is the only reason left to skip.
    // Nothing later in this test may use the pool pointer.
    engine::Destroy(pool->gameObject());
    w->Shoot();
    EXPECT_EQ(testing_support::CountLogs("no BulletPool"), 1);
}

TEST_F(FirePatternTest, LaserPatternSwitchesItsBeamsAndGivesThemItsValues) {
    // Held by pointer so that it can be closed by hand once the pattern, both beams and the links
    // between them are set, just before waking.
    auto scope = std::make_unique<engine::World::BuildScope>(*tw.world);
    engine::GameObject* go = engine::GameObject::Create("Pattern");
    auto* p = go->AddComponent<Game::FireSingleLaser>();
    p->Level = 3;
    p->weaponType = Game::WeaponType::Laser;
    auto makeBeam = [&](const char* name) {
        engine::GameObject* b = engine::GameObject::Create(name, go->transform());
        // Starting switched off makes the active checks after Shoot prove that Shoot turned the
        // beam on.
        b->SetActive(false);
        auto* l = b->AddComponent<Game::Laser>();
        l->damageRate = 0.7f;
        return l;
    };
    Game::Laser* beam = makeBeam("Beam");
    Game::Laser* extra = makeBeam("Extra");
    p->beam = beam;
    p->extraLaser = extra;
    scope.reset();
    tw.world->AwakeSubtree(go);
    GameClient::BasePlayerData row;
    row.damage = 21;
    row.shootrate = 0.5f;
    p->InitWeapon(row, false);
    p->Shoot();
    EXPECT_TRUE(beam->gameObject()->activeInHierarchy());
    EXPECT_TRUE(extra->gameObject()->activeInHierarchy());
    EXPECT_EQ(beam->Power, 21);
    EXPECT_EQ(extra->Power, 21);
    // Neither the beam's preset 0.7 nor the row's 0.5: the main beam's rate is worked out by the
    // pattern, while the extra beam takes over only the damage.
    EXPECT_FLOAT_EQ(beam->damageRate, 0.48020002f);
    EXPECT_FLOAT_EQ(extra->damageRate, 0.7f);  // as its data sets it
    p->StopShoot();
    EXPECT_FALSE(beam->gameObject()->activeInHierarchy());
    EXPECT_FALSE(extra->gameObject()->activeInHierarchy());
    // No bullet template was set on this pattern, and its shot must take nothing from the pool.
    EXPECT_EQ(Out(nullptr), 0u);
}

}  // namespace
