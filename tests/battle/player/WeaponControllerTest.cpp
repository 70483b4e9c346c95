// The weapon controller: the level rule as a table, the interval formula as a table, level changes,
// the fire loop's rhythm in frames, beams switched off on a level change, and the data faults that
// are logged instead of crashing.
#include <gtest/gtest.h>

#include "battle/player/FireLine.h"
#include "battle/player/WeaponController.h"
#include "engine/core/World.h"
#include "tests/battle/player/WeaponTestSupport.h"

namespace {

using Game::Weapon;
using Game::WeaponController;
using Game::WeaponType;
using weapon_test::WeaponWorldTest;

// A pattern that records what the controller asks of it.
class RecordingWeapon : public Weapon {
public:
    int shots = 0;
    int stops = 0;
    void Shoot() override { ++shots; }
    void StopShoot() override { ++stops; }
};

// The arms and Weaponlevel pick the pattern list and the lowest level, shootrate and damage feed
// the pattern's interval and power. The defaults suit tests that look at levels only.
GameClient::BasePlayerData Row(WeaponType arms, int weaponLevel, float shootrate = 0.5f, int64_t damage = 7) {
    GameClient::BasePlayerData r;
    r.arms = static_cast<int>(arms);
    r.Weaponlevel = weaponLevel;
    r.shootrate = shootrate;
    r.damage = damage;
    r.lelver = 3;
    return r;
}

class WeaponControllerTest : public WeaponWorldTest {
protected:
    // A controller with `levels` recording patterns of `type` (Level 1..levels unless `levelOf`
    // says otherwise), woken after its data is set, as a template would build it.
    WeaponController* MakeController(bool isMain, int levels, WeaponType type = WeaponType::Line,
                                     std::vector<int> levelOf = {}) {
        // The scope stays open until the end of the method, so the objects are assembled first and
        // woken by the explicit AwakeSubtree call below. Waking earlier would show the controller
        // an empty weapon list.
        engine::World::BuildScope scope(*tw.world);
        engine::GameObject* root = engine::GameObject::Create("Shooter");
        auto* c = root->AddComponent<WeaponController>();
        c->isMain = isMain;
        Game::WeaponList list;
        list.weaponType = type;
        for (int i = 0; i < levels; ++i) {
            auto* w = engine::GameObject::Create("L" + std::to_string(i + 1), root->transform())->AddComponent<RecordingWeapon>();
            w->weaponType = type;
            // levelOf, when given, needs at least `levels` entries. With {1, 2, 4} the third
            // pattern is Level 4, so its position in the list no longer equals its level minus
            // one.
            w->Level = levelOf.empty() ? i + 1 : levelOf[static_cast<size_t>(i)];
            list.thisTypeWeapons.emplace_back(w);
            patterns.push_back(w);
        }
        // The list is moved from here on. The raw pointers in `patterns` stay valid because they
        // point at the components, not into the list.
        c->allWeaponList.push_back(std::move(list));
        shooter = root;
        tw.world->AwakeSubtree(root);
        return c;
    }
    // Not owned, and appended to by each MakeController call. With one controller and default
    // levels, index i holds the pattern of level i + 1.
    std::vector<RecordingWeapon*> patterns;
    // Root object of the latest MakeController call; a second call overwrites it.
    engine::GameObject* shooter = nullptr;
};

struct LevelCase {
    const char* what;
    bool isMain;
    bool speedX2;  // the boost's state when the controller is created
    // Level passed to InitWeapon; -1 lies below every base and so yields the lowest level the rule
    // allows.
    int asked;
    int expected;
};

// Row Weaponlevel 2, six patterns, so "the number of patterns" (6) differs from 5.
TEST_F(WeaponControllerTest, LevelRule) {
    // In battle the floor is the row's 2, and asking for 5 or more gives the pattern count, 6. On
    // a combat place the top is 6 - 1 = 5 without the boost; with it the top is 6 and the floor
    // rises to 2 + 1 = 3, so asking 2 gives 3 while asking 4 stays 4.
    const LevelCase cases[] = {
        {"battle, base level", false, false, -1, 2},
        {"battle, at base", false, false, 2, 2},
        {"battle, 3 as asked", false, false, 3, 3},
        {"battle, 4 as asked", false, false, 4, 4},
        {"battle, 5 is the top", false, false, 5, 6},
        {"battle, 10 is the top", false, false, 10, 6},
        {"battle, 999 is the top", false, false, 999, 6},
        {"battle ignores the boost", false, true, -1, 2},
        {"battle ignores the boost at the top", false, true, 10, 6},
        {"combat place, top minus one", true, false, 10, 5},
        {"combat place, base", true, false, -1, 2},
        {"combat place with x2, top", true, true, 10, 6},
        {"combat place with x2, base + 1", true, true, -1, 3},
        {"combat place with x2, at base", true, true, 2, 3},
        {"combat place with x2, 4 as asked", true, true, 4, 4},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The pointers of the previous case belong to a destroyed shooter.
        patterns.clear();
        const bool boost = c.speedX2;
        // Must be set before MakeController, since the controller takes the boost's state at
        // creation. The lambda holds its own copy, because the link outlives this turn of the
        // loop.
        Game::WeaponLinks::Current().isSpeedX2 = [boost] { return boost; };
        WeaponController* wc = MakeController(c.isMain, 6);
        // The return value is the level actually bound, not the one asked; the last argument false
        // binds without starting the fire loop.
        EXPECT_EQ(wc->InitWeapon(Row(WeaponType::Line, 2), c.asked, false), c.expected);
        ASSERT_NE(wc->UsingWeapon.get(), nullptr);
        EXPECT_EQ(wc->UsingWeapon->Level, c.expected);
        EXPECT_FALSE(wc->isRunning());
        engine::Destroy(shooter);
        Step();
    }
}

TEST_F(WeaponControllerTest, LevelChangesGoThroughTheRule) {
    WeaponController* wc = MakeController(false, 5);
    EXPECT_EQ(wc->InitWeapon(Row(WeaponType::Line, 2), 4, false), 4);
    // 4 - 10 = -6 falls below the row's base, so the result is clamped to 2.
    EXPECT_EQ(wc->ChangeWeaponLevel(-10), 2);  // a buff ending
    EXPECT_EQ(wc->ChangeWeaponLevel(+1), 3);
    // 3 + 999 is past the top, which is 5 with five patterns.
    EXPECT_EQ(wc->ChangeWeaponLevel(+999), 5);  // revive boost
    EXPECT_EQ(wc->ChangeWeaponLevel(-1), 4);
    // Bullet patterns are not stopped by a change.
    for (auto* p : patterns) EXPECT_EQ(p->stops, 0);
}

struct IntervalCase {
    float shootrate;
    int level;
    bool speedX2;
    float expected;
};

// Each level above 1 multiplies the interval by 0.98, and the boost divides it by 1.5. For 0.5 at
// level 3: 0.5 * 0.98 * 0.98 = 0.4802, and with the boost 0.4802 / 1.5 = 0.32013. Level 5 has four
// factors, 0.98^4 = 0.92236816.
TEST(WeaponInterval, Formula) {
    const IntervalCase cases[] = {
        {0.5f, 1, false, 0.5f},  // no factor at level 1
        {0.5f, 1, true, 0.5f / 1.5f},
        {0.5f, 2, false, 0.49f},
        {0.5f, 3, false, 0.48020002f},
        {0.5f, 3, true, 0.32013336f},
        {0.3f, 5, false, 0.3f * 0.92236816f},
        {0.5f, 0, false, 0.5f},  // below 1: no factor either
    };
    for (const IntervalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shootrate << " at level " << c.level << (c.speedX2 ? " x2" : ""));
        EXPECT_FLOAT_EQ(Weapon::IntervalFor(c.shootrate, c.level, c.speedX2), c.expected);
    }
}

TEST_F(WeaponControllerTest, InitWeaponGivesThePatternTheRowsValues) {
    Game::WeaponLinks::Current().isSpeedX2 = [] { return true; };
    WeaponController* wc = MakeController(true, 5);
    EXPECT_EQ(wc->InitWeapon(Row(WeaponType::Line, 1, 0.5f, 42), 3, false), 3);
    EXPECT_EQ(wc->UsingWeapon->power(), 42);
    // The interval uses the bound level 3, not the row's level 1.
    EXPECT_FLOAT_EQ(wc->UsingWeapon->ShootInterval, 0.32013336f);
}

TEST_F(WeaponControllerTest, RebindingToAnotherRowTakesItsTypeAndLevel) {
    engine::World::BuildScope scope(*tw.world);
    engine::GameObject* root = engine::GameObject::Create("Shooter");
    auto* wc = root->AddComponent<WeaponController>();
    wc->isMain = false;
    // Line appears twice on purpose, to show which of two lists with the same type is used.
    for (WeaponType t : {WeaponType::Line, WeaponType::Trace, WeaponType::Line}) {
        Game::WeaponList list;
        list.weaponType = t;
        for (int lv = 1; lv <= 5; ++lv) {
            auto* w = engine::GameObject::Create("P", root->transform())->AddComponent<RecordingWeapon>();
            w->weaponType = t;
            w->Level = lv;
            list.thisTypeWeapons.emplace_back(w);
        }
        wc->allWeaponList.push_back(std::move(list));
    }
    tw.world->AwakeSubtree(root);
    // The first list of a type wins.
    ASSERT_NE(wc->WeaponsOf(WeaponType::Line), nullptr);
    // Both Line lists hold patterns of equal type and level, so only the pointer tells them apart.
    EXPECT_EQ((*wc->WeaponsOf(WeaponType::Line))[0], wc->allWeaponList[0].thisTypeWeapons[0]);

    wc->InitWeapon(Row(WeaponType::Line, 1), 2, false);
    EXPECT_EQ(wc->UsingWeapon->weaponType, WeaponType::Line);
    EXPECT_EQ(wc->InitWeapon(Row(WeaponType::Trace, 2), 4, false), 4);
    EXPECT_EQ(wc->UsingWeapon->weaponType, WeaponType::Trace);
    // Level 4 sits at index 3 of the second list, the Trace one.
    EXPECT_EQ(wc->UsingWeapon.get(), wc->allWeaponList[1].thisTypeWeapons[3].get());
}

// At 60 frames a second, a 0.1-s wait lasts 6 frames: the loop fires at once and then every 6th.
TEST_F(WeaponControllerTest, FireLoopFiresOncePerIntervalAndStartsOnce) {
    WeaponController* wc = MakeController(false, 5);
    wc->InitWeapon(Row(WeaponType::Line, 1, 0.1f), 1, false);
    RecordingWeapon* p = patterns[0];
    wc->StopShoot();  // before any start: nothing
    EXPECT_EQ(p->stops, 0);
    wc->StartShoot();
    // The first shot happens inside StartShoot itself, before any frame passes.
    EXPECT_EQ(p->shots, 1);
    wc->StartShoot();  // ignored while running
    EXPECT_EQ(p->shots, 1);
    Step(5);
    EXPECT_EQ(p->shots, 1);
    Step(1);
    EXPECT_EQ(p->shots, 2);
    // Twelve frames hold two more waits of six, taking the count from 2 to 4.
    Step(12);
    EXPECT_EQ(p->shots, 4);
    wc->StopShoot();
    EXPECT_EQ(p->stops, 1);
    EXPECT_FALSE(wc->isRunning());
    // A loop still running would have fired five more times in these 30 frames.
    Step(30);
    EXPECT_EQ(p->shots, 4);
    wc->StopShoot();  // already stopped: nothing
    EXPECT_EQ(p->stops, 1);
}

TEST_F(WeaponControllerTest, TheNewPatternFiresOnTheNextTurnWithItsOwnInterval) {
    WeaponController* wc = MakeController(false, 5);
    // The last argument true starts the loop within InitWeapon, so level 1 has already fired once
    // on return.
    wc->InitWeapon(Row(WeaponType::Line, 1, 0.1f), 1, true);
    EXPECT_EQ(patterns[0]->shots, 1);
    wc->ChangeWeaponLevel(+1);
    EXPECT_EQ(patterns[1]->shots, 0);  // nothing restarted
    // The wait begun by level 1 still runs its full 0.1 s, six frames; only then does the loop
    // fire the pattern bound at that moment.
    Step(6);
    EXPECT_EQ(patterns[0]->shots, 1);
    EXPECT_EQ(patterns[1]->shots, 1);
}

TEST_F(WeaponControllerTest, LeavingABeamPatternSwitchesItOffFirst) {
    WeaponController* wc = MakeController(false, 5, WeaponType::LaserII);
    wc->InitWeapon(Row(WeaponType::LaserII, 1, 0.1f), 2, true);
    EXPECT_EQ(patterns[1]->shots, 1);
    EXPECT_EQ(wc->ChangeWeaponLevel(+1), 3);
    // The stop goes to the pattern being left, level 2 at index 1; the new one at index 2 must not
    // receive it.
    EXPECT_EQ(patterns[1]->stops, 1);
    EXPECT_EQ(patterns[2]->stops, 0);
}

TEST_F(WeaponControllerTest, TheLoopRunsOnTheControllersObjectAndEndsWithIt) {
    WeaponController* wc = MakeController(false, 5);
    wc->InitWeapon(Row(WeaponType::Line, 1, 0.1f), 1, true);
    // Only the component is destroyed. Its object and the child patterns live on, so patterns[0]
    // can still be read, and a surviving loop would show up as shots at frames 6, 12 and 18.
    engine::Destroy(wc);
    Step(20);
    EXPECT_EQ(patterns[0]->shots, 1);
}

TEST_F(WeaponControllerTest, MissingDataIsLoggedAndTheWeaponKept) {
    // Levels 1, 2 and 4: level 3 is missing.
    WeaponController* wc = MakeController(false, 3, WeaponType::Line, {1, 2, 4});
    // Has to stand before the first faulty call, as the calls below log errors on purpose.
    testing_support::ExpectErrors guard;
    // A row whose type has no list: nothing is bound.
    EXPECT_EQ(wc->InitWeapon(Row(WeaponType::ShapeII, 2), 3, true), 2);
    // The call returned the row's own level 2 rather than the 3 asked, and its request to start
    // firing had no effect without a pattern.
    EXPECT_EQ(wc->UsingWeapon.get(), nullptr);
    EXPECT_FALSE(wc->isRunning());
    EXPECT_TRUE(testing_support::LogContains("no weapon list for type 2010"));
    // A missing level keeps the current pattern.
    EXPECT_EQ(wc->InitWeapon(Row(WeaponType::Line, 1), 2, false), 2);
    // 2 + 1 = 3 has no pattern; the level stays 2 instead of skipping on to 4.
    EXPECT_EQ(wc->ChangeWeaponLevel(+1), 2);
    EXPECT_TRUE(testing_support::LogContains("no pattern for level 3"));
    // A level change before any binding.
    WeaponController* unbound = MakeController(false, 2);
    // Without a bound row there is no base level to clamp to, and the result is 0.
    EXPECT_EQ(unbound->ChangeWeaponLevel(1), 0);
    unbound->StartShoot();
    EXPECT_FALSE(unbound->isRunning());
}

TEST_F(WeaponControllerTest, APatternDestroyedWhileFiringStopsTheLoop) {
    WeaponController* wc = MakeController(false, 5);
    wc->InitWeapon(Row(WeaponType::Line, 1, 0.1f), 1, true);
    testing_support::ExpectErrors guard;
    // The controller itself survives, so its loop meets the dead pattern when the wait ends after
    // six frames; twelve frames leave room for that turn.
    engine::Destroy(patterns[0]->gameObject());
    Step(12);
    EXPECT_FALSE(wc->isRunning());
    EXPECT_TRUE(testing_support::LogContains("fire loop stops"));
}

}  // namespace
