/*
 * Rolls weapon item drops from a home enemy and follows each item until a plane takes it or it
 * leaves the screen. The fixture builds on the home combat scene, whose pools, links and spawner
 * exist before the drop manager is added. Tests get an item either by calling the manager's roll
 * directly or through DropAbove, then step frames while Out holds. The manager's dropItemsCount
 * ties them together: it rises with a drop and must be back at zero once the item is done.
 */
#include <gtest/gtest.h>

#include "battle/drops/DropManager.h"
#include "battle/drops/ItemBuff.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/battle/home_combat/HomeCombatTestSupport.h"
#include "tests/support/LogCapture.h"

namespace home_combat_test {
namespace {

// The home drop: the manager of the scene with the item list of the Main scene, an enemy to drop
// from, and combat place 10 with its buff handler.
class DropTest : public HomeCombatTest {
protected:
    DropTest() {
        manager = engine::GameObject::Create("DropManager")->AddComponent<Game::DropManager>();
        manager->buffItemList.push_back(engine::Resources::Load<engine::Template>("Items/Up_Weapon_Main"));
        buff = Place(10)->GetComponent<Game::ParkPlaneBuff>();
        // The place may already carry a handler; adding one only when it is missing keeps a single
        // handler on it.
        if (!buff) buff = Place(10)->gameObject()->AddComponent<Game::ParkPlaneBuff>();
        enemy = SpawnHomeEnemy(1, {0, 3, 0});
    }
    // A weapon item dropped straight above `id`'s place.
    engine::GameObject* DropAbove(int id) {
        enemy->transform()->SetPosition(At(id) + engine::Vector3(0, 2.5f, 0));
        // At 4 winning rolls in 100, missing 1000 times in a row has a chance of about 2e-18, so a
        // null result means the drop itself failed.
        for (int i = 0; i < 1000; ++i)
            if (engine::GameObject* item = manager->JustDropInMain(*enemy)) return item;
        ADD_FAILURE() << "no drop in 1000 rolls";
        return nullptr;
    }
    // Still out: alive and shown (a done item is back in the pool, inactive).
    static bool Out(const engine::Ref<engine::GameObject>& item) { return item && item->activeSelf(); }

    Game::DropManager* manager = nullptr;
    Game::ParkPlaneBuff* buff = nullptr;
    Game::Enemy* enemy = nullptr;
};

TEST_F(DropTest, FourInAHundredKillsDropAWeaponItemAtTheEnemy) {
    ASSERT_NE(enemy, nullptr);
    enemy->Score = 77;
    constexpr uint64_t kSeed = 20261231;
    constexpr int kKills = 2000;
    // The first pass predicts the wins and the second replays the same seed through the manager.
    // The totals agree only while JustDropInMain draws its numbers in this same sequence, so an
    // extra draw in it would shift every later roll. The wins are 97 to 100, four values of 1 to
    // 100.
    engine::Random::InitState(kSeed);
    int expected = 0;
    for (int i = 0; i < kKills; ++i) expected += engine::Random::Range(1, 101) >= 97;
    engine::Random::InitState(kSeed);
    int dropped = 0;
    for (int i = 0; i < kKills; ++i) {
        engine::GameObject* item = manager->JustDropInMain(*enemy);
        if (!item) continue;
        ++dropped;
        auto* b = item->GetComponent<Game::ItemBuff>();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->type, Game::BuffType::Up_Weapon_Main);
        EXPECT_EQ(b->dropEnemyScore, 77);
        EXPECT_EQ(item->transform()->position(), enemy->transform()->position());
        std::vector<engine::SpriteRenderer*> sprites;
        item->GetComponentsInChildren<engine::SpriteRenderer>(sprites, true);
        ASSERT_FALSE(sprites.empty());
        for (auto* s : sprites) {
            EXPECT_EQ(s->sortingLayerName(), "Default");
            EXPECT_EQ(s->sortingOrder(), 1);
        }
    }
    EXPECT_EQ(dropped, expected);
    // 2000 kills average 80 drops; the limits are 40 and 120, so the rate is also checked apart
    // from the predicted sequence.
    EXPECT_GT(dropped, kKills * 2 / 100);
    EXPECT_LT(dropped, kKills * 6 / 100);
    // No frame runs during the loop, so no item has had time to fall or be picked up.
    EXPECT_EQ(manager->dropItemsCount, dropped);
}

TEST_F(DropTest, AFallingItemRaisesTheCombatPlaneItTouchesOnce) {
    AirPlane* plane = Put(3, 10);
    ASSERT_NE(plane, nullptr);
    const int base = plane->weaponLevel();
    engine::GameObject* item = DropAbove(10);
    ASSERT_NE(item, nullptr);
    // The Ref can be tested after frames have run, when the raw pointer might no longer be valid.
    engine::Ref<engine::GameObject> ref(item);
    EXPECT_EQ(manager->dropItemsCount, 1);
    for (int i = 0; i < 600 && Out(ref); ++i) Frames(1);
    EXPECT_FALSE(Out(ref)) << "the item fell through the plane";
    EXPECT_EQ(plane->weaponLevel(), base + 1);
    EXPECT_TRUE(buff->isBulletActived);
    EXPECT_EQ(manager->dropItemsCount, 0);
    // The pick-up's flash came from the UI item pool and goes back there once it has faded.
    const VelUtility::PoolObjList* flashes =
        itemPool->FindList(engine::Resources::Load<engine::Template>(Game::ParkPlaneBuff::kItemEffect).get());
    ASSERT_NE(flashes, nullptr);
    Frames(40);
    EXPECT_TRUE(flashes->Spawned().empty());
    // The pool is new for each test, so one returned object means the touch showed one flash.
    EXPECT_EQ(flashes->Despawned().size(), 1u);
}

TEST_F(DropTest, AParkedPlaneLeavesTheItemWhichFallsOffTheScreen) {
    AirPlane* parked = Put(3, 0);
    ASSERT_NE(parked, nullptr);
    const int base = parked->weaponLevel();
    engine::GameObject* item = DropAbove(0);
    ASSERT_NE(item, nullptr);
    engine::Ref<engine::GameObject> ref(item);
    float lowest = item->transform()->position().y;
    for (int i = 0; i < 1200 && Out(ref); ++i) {
        // Sampled before the step, so the value kept is the last height at which the item was
        // still out. That is why the check below allows 0.5 above the floor.
        lowest = ref->transform()->position().y;
        Frames(1);
    }
    EXPECT_FALSE(Out(ref));
    EXPECT_LE(lowest, Game::ItemBuff::kFloorY + 0.5f);
    EXPECT_EQ(parked->weaponLevel(), base);
    EXPECT_EQ(manager->dropItemsCount, 0);
}

TEST_F(DropTest, ADoneItemIsReusedFreshForTheNextDrop) {
    engine::GameObject* first = DropAbove(0);  // nothing on place 0: it falls off the screen
    ASSERT_NE(first, nullptr);
    engine::Ref<engine::GameObject> ref(first);
    for (int i = 0; i < 1200 && Out(ref); ++i) Frames(1);
    // Out is false for a destroyed item as well as a pooled one; these two checks tell them apart.
    ASSERT_TRUE(ref) << "a fallen item goes back to the pool, not away";
    ASSERT_FALSE(ref->activeSelf());
    EXPECT_EQ(manager->dropItemsCount, 0);
    AirPlane* plane = Put(2, 10);
    ASSERT_NE(plane, nullptr);
    const int base = plane->weaponLevel();
    engine::GameObject* second = DropAbove(10);
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(second->GetComponent<Game::ItemBuff>()->collected());
    // The reused item must start at the new enemy position, not where it left the screen.
    EXPECT_NEAR(second->transform()->position().y, At(10).y + 2.5f, 1e-4f);
    EXPECT_EQ(manager->dropItemsCount, 1);
    for (int i = 0; i < 600 && Out(ref); ++i) Frames(1);
    EXPECT_EQ(plane->weaponLevel(), base + 1) << "the reused item still reaches the plane";
    EXPECT_EQ(manager->dropItemsCount, 0);
}

TEST_F(DropTest, AHomeKillRollsTheDropThroughTheScene) {
    // The manager answers the kill's roll once it exists (the fixture's counting link is replaced).
    auto& link = Game::HomeCombatLinks::Get().justDropInMain;
    ASSERT_TRUE(link);
    engine::Random::InitState(7);
    for (int i = 0; i < 400; ++i) link(*enemy);
    EXPECT_GT(manager->dropItemsCount, 0);
    // The fixture's own link would have counted here, so zero shows that the rolls went to the
    // manager.
    EXPECT_EQ(drops, 0);
}

TEST_F(DropTest, AListWithoutTheTypeDropsNothingAndSaysSo) {
    manager->buffItemList.clear();
    testing_support::ExpectErrors guard;
    // A lost roll returns null too. About 8 of 200 rolls win, and the logged error shows that a
    // winning one found no template.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(manager->JustDropInMain(*enemy), nullptr);
    EXPECT_TRUE(testing_support::LogContains("no item template"));
    EXPECT_EQ(manager->dropItemsCount, 0);
}

}  // namespace
}  // namespace home_combat_test
