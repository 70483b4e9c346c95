#include <gtest/gtest.h>

#include "tests/battle/home_combat/HomeCombatTestSupport.h"

namespace home_combat_test {
namespace {

// The weapon-up timer steps every 0.02 s by the wait rule: at 60 frames a second each step takes two
// frames, so 500 steps (10 s nominal) take 1000 frames from the pick-up.
class ParkPlaneBuffTest : public HomeCombatTest {
protected:
    ParkPlaneBuffTest() {
        buff = Place(10)->gameObject()->AddComponent<Game::ParkPlaneBuff>();
        a = Put(3, 10);
    }
    Game::ParkPlaneBuff* buff = nullptr;
    AirPlane* a = nullptr;
};

TEST_F(ParkPlaneBuffTest, TwoPickupsRaiseTwiceAndEndOnceAfterTheSecond) {
    ASSERT_NE(a, nullptr);
    const int base = a->weaponLevel();
    buff->AddBuffToPark(Game::BuffType::Up_Weapon_Main, 1, a);
    Frames(200);
    buff->AddBuffToPark(Game::BuffType::Up_Weapon_Main, 1, a);
    EXPECT_EQ(a->weaponLevel(), base + 2);
    Frames(997);
    EXPECT_EQ(a->weaponLevel(), base + 2);
    EXPECT_TRUE(buff->isBulletActived);
    Frames(4);
    EXPECT_EQ(a->weaponLevel(), base);
    EXPECT_FALSE(buff->isBulletActived);
    EXPECT_EQ(buff->buffedPlaneCount(), 0);
}

// Mended: the first plane's raise ends on its own time when a second plane takes one on the place.
TEST_F(ParkPlaneBuffTest, EachPlaneEndsOnItsOwnTime) {
    ASSERT_NE(a, nullptr);
    const int baseA = a->weaponLevel();
    buff->AddBuffToPark(Game::BuffType::Up_Weapon_Main, 2, a);
    // A leaves the place; B arrives and takes one 300 frames later.
    AirPlane* b = Put(4, 11);
    ASSERT_NE(b, nullptr);
    const int baseB = b->weaponLevel();
    Frames(300);
    buff->AddBuffToPark(Game::BuffType::Up_Weapon_Main, 1, b);
    Frames(702);
    EXPECT_EQ(a->weaponLevel(), baseA);
    EXPECT_EQ(b->weaponLevel(), baseB + 1);
    Frames(300);
    EXPECT_EQ(b->weaponLevel(), baseB);
    EXPECT_FALSE(buff->isBulletActived);
}

TEST_F(ParkPlaneBuffTest, OtherItemsOnlyShowTheEffect) {
    ASSERT_NE(a, nullptr);
    const int base = a->weaponLevel();
    buff->AddBuffToPark(Game::BuffType::Add_Coin, 3, a);
    EXPECT_EQ(a->weaponLevel(), base);
    EXPECT_FALSE(buff->isBulletActived);
}

TEST_F(ParkPlaneBuffTest, MagnetSwitchesOffAfterItsSteps) {
    int on = 0, off = 0;
    Game::HomeCombatLinks::Get().enableMagnet = [&] { ++on; };
    Game::HomeCombatLinks::Get().disableMagnet = [&] { ++off; };
    buff->GivenMagnetBuff();
    Frames(298);
    EXPECT_EQ(off, 0);
    Frames(4);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 1);
    EXPECT_FALSE(buff->isMagnetActived);
}

}  // namespace
}  // namespace home_combat_test
