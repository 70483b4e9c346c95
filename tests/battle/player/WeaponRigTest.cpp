// The authored weapon rig and bullet templates: every weapon type of the plane tables has patterns
// for the levels 1..N (N >= 5) that fire without a fault, the combat-place override of the rig, a
// long run of five planes firing without bullets leaking out of the pool, and the speed-x2 events
// on a combat place.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <set>

#include "battle/player/CoinPool.h"
#include "battle/player/CombatPlaceLink.h"
#include "battle/player/FireSingleLaser.h"
#include "battle/player/Laser.h"
#include "battle/player/WeaponController.h"
#include "engine/core/World.h"
#include "data/events/EventManager.h"
#include "tests/battle/player/WeaponTestSupport.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {

using Game::WeaponController;
using Game::WeaponType;
using weapon_test::WeaponWorldTest;

GameClient::BasePlayerData Row(int arms, int weaponLevel = 1, float shootrate = 0.25f) {
    GameClient::BasePlayerData r;
    r.arms = arms;
    r.Weaponlevel = weaponLevel;
    r.shootrate = shootrate;
    r.damage = 10;
    return r;
}

// The weapon types named by the rows of both plane tables.
std::set<int> TableArms() {
    std::set<int> arms;
    for (const char* table : {"PlaneDatas.xml", "BasePlayData.xml"}) {
        pugi::xml_document doc;
        const std::string path = std::string(SKY_SOURCE_DIR) + "/resources/" + table;
        EXPECT_TRUE(doc.load_file(path.c_str())) << path;
        for (pugi::xml_node row : doc.child("Table").children("Row")) arms.insert(row.attribute("arms").as_int());
    }
    return arms;
}

class WeaponRigTest : public WeaponWorldTest {
protected:
    WeaponController* Rig(engine::Vector3 at = {0, -3, 0}) {
        engine::GameObject* go = engine::Instantiate("Weapons/WeaponRig");
        EXPECT_NE(go, nullptr);
        if (!go) return nullptr;
        go->transform()->SetPosition(at);
        return go->GetComponent<WeaponController>();
    }
};

TEST_F(WeaponRigTest, EveryTableTypeHasContiguousLevelsThatFire) {
    WeaponController* wc = Rig();
    ASSERT_NE(wc, nullptr);
    const std::set<int> arms = TableArms();
    ASSERT_EQ(arms.size(), 15u);
    for (int type : arms) {
        SCOPED_TRACE(type);
        const auto* list = wc->WeaponsOf(static_cast<WeaponType>(type));
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->size(), 5u);
        for (size_t i = 0; i < list->size(); ++i) {
            Game::Weapon* w = (*list)[i].get();
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->Level, static_cast<int>(i) + 1);
            EXPECT_EQ(w->weaponType, static_cast<WeaponType>(type));
        }
        for (int level = 1; level <= static_cast<int>(list->size()); ++level) {
            EXPECT_EQ(wc->InitWeapon(Row(type), level, true), level);
            Step(2);
            if (Game::IsLaserType(static_cast<WeaponType>(type))) {
                auto* laser = dynamic_cast<Game::FireSingleLaser*>(wc->UsingWeapon.get());
                ASSERT_NE(laser, nullptr);
                ASSERT_NE(laser->beam.get(), nullptr);
                EXPECT_TRUE(laser->beam->gameObject()->activeInHierarchy());
                EXPECT_EQ(laser->beam->Power, 10);
            } else {
                ASSERT_NE(pool->FindList(wc->UsingWeapon->baseBullet.get()), nullptr);
                EXPECT_GT(pool->spawnedCount(), 0u);
            }
            wc->StopShoot();
        }
        Step(120);  // everything back in the pool
        EXPECT_EQ(pool->spawnedCount(), 0u);
    }
    // Beams are off once their pattern stopped.
    std::vector<Game::Laser*> beams;
    wc->gameObject()->GetComponentsInChildren(beams, true);
    EXPECT_FALSE(beams.empty());
    for (Game::Laser* l : beams) EXPECT_FALSE(l->gameObject()->activeInHierarchy());
}

// Five planes at their fastest (the top level of a 0.1-s row) for 30 s of game time: once the first
// volleys have left the view, the number of bullet objects stops growing and every one of them is
// either flying or kept by the pool.
TEST_F(WeaponRigTest, BulletsNeverLeakOutOfThePool) {
    const int types[] = {2004, 2015, 2013, 2011, 2012};
    std::vector<WeaponController*> planes;
    for (int i = 0; i < 5; ++i) {
        WeaponController* wc = Rig({-2.0f + i, -4, 0});
        wc->InitWeapon(Row(types[i], 3, 0.1f), 10, true);
        planes.push_back(wc);
    }
    auto total = [&] {
        size_t n = 0;
        for (const auto& r : {std::string("Bullets/Bullet_2004"), std::string("Bullets/Bullet_2015"),
                              std::string("Bullets/Bullet_2013"), std::string("Bullets/Bullet_2011")}) {
            auto tpl = engine::Resources::Load<engine::Template>(r);
            if (const auto* list = pool->FindList(tpl.get())) n += list->Spawned().size() + list->Despawned().size();
        }
        return n;
    };
    tw.StepSeconds(5);
    const size_t warm = total();
    const size_t objects = tw.world->objectCount();
    size_t maxOut = 0;
    for (int s = 0; s < 25; ++s) {
        tw.StepSeconds(1);
        maxOut = std::max(maxOut, pool->spawnedCount());
    }
    EXPECT_GT(warm, 50u);
    EXPECT_LE(total(), warm + warm / 10);  // no steady growth
    EXPECT_LE(tw.world->objectCount(), objects + objects / 20);
    EXPECT_LE(maxOut, total());
    for (WeaponController* wc : planes) wc->StopShoot();
    tw.StepSeconds(3);
    EXPECT_EQ(pool->spawnedCount(), 0u);
    // Destroying the pool with its scene takes its bullets with it.
    const size_t kept = total();
    engine::Destroy(pool->gameObject());
    Step();
    EXPECT_LE(tw.world->objectCount() + kept, objects + objects / 20 + 1);
}

TEST_F(WeaponRigTest, APoolPlacedAwayFromTheOriginIsMovedThere) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->transform()->SetPosition({3, 1, 0});
    holder->transform()->SetLocalScale({2, 2, 1});
    engine::GameObject* go = engine::GameObject::Create("CoinPool", holder->transform());
    go->transform()->SetLocalEulerAngles({0, 0, 30});
    go->AddComponent<Game::CoinPool>();
    EXPECT_TRUE(testing_support::LogContains("must stand at the world origin"));
    EXPECT_EQ(go->transform()->position(), engine::Vector3::zero());
    EXPECT_NEAR(go->transform()->eulerAngles().z, 0, 1e-4f);
    EXPECT_NEAR(go->transform()->lossyScale().x, 1, 1e-5f);
    EXPECT_EQ(Game::CoinPool::Ins(), go->GetComponent<Game::CoinPool>());
}

// A combat place that records what the controller passes on.
class RecordingPlace : public engine::MonoBehaviour, public Game::CombatPlaceLink {
public:
    std::string calls;
    void WeaponSpeedStart() override { calls += "+"; }
    void WeaponSpeedStop() override { calls += "-"; }
};

class CombatPlaceTest : public platform_test::PlatformTest {
protected:
    CombatPlaceTest() {
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources", SKY_GENERATED_RESOURCES});
        Game::RegisterPlayerWeaponTypes();
        device_ = std::make_unique<engine::NullRenderDevice>(540, 960);
        engine::InstallRendering(*tw.world, device_.get());
        engine::InstallPhysics2D(*tw.world);
        engine::GameObject::Create("BulletPool")->AddComponent<Game::BulletPool>();
        StartClient();
    }
    WeaponController* PlaceRig(bool speedX2) {
        Game::WeaponLinks::Current().isSpeedX2 = [speedX2] { return speedX2; };
        engine::TypeRegistry::Get().Class<RecordingPlace>("WeaponTest.RecordingPlace").Base<engine::MonoBehaviour>();
        // The combat place's override of the rig's data, as its template writes it.
        auto doc = engine::json::Parse(R"({"template": {"name": "Place",
            "components": [{"type": "WeaponTest.RecordingPlace"}],
            "children": [{"template": "Weapons/WeaponRig", "set": {"WeaponController.isMain": true}}]}})");
        auto tpl = engine::Template::FromJson(*doc, "test:place");
        engine::GameObject* root = engine::Instantiate(*tpl);
        place = root->GetComponent<RecordingPlace>();
        return root->GetComponentInChildren<WeaponController>();
    }
    std::unique_ptr<engine::NullRenderDevice> device_;
    RecordingPlace* place = nullptr;
};

TEST_F(CombatPlaceTest, SpeedEventsReachThePlaceWhileFiring) {
    WeaponController* wc = PlaceRig(false);
    ASSERT_NE(wc, nullptr);
    EXPECT_TRUE(wc->isMain);
    EXPECT_EQ(wc->InitWeapon(Row(2001, 2), 10, false), 4);  // top minus one without the boost
    Step();  // Start registers the listeners
    Game::EventManager::SpeedStart().Trigger();
    EXPECT_TRUE(wc->isSpeedX2());
    EXPECT_EQ(place->calls, "");  // not firing: nothing passed on
    wc->StartShoot();
    Game::EventManager::SpeedStop().Trigger();
    Game::EventManager::SpeedStart().Trigger();
    EXPECT_EQ(place->calls, "-+");
    EXPECT_EQ(wc->ChangeWeaponLevel(+1), 5);  // the top during the boost
    engine::Destroy(wc->gameObject());
    Step();
    Game::EventManager::SpeedStop().Trigger();  // removed with the controller
    EXPECT_EQ(place->calls, "-+");
}

TEST_F(CombatPlaceTest, TheBoostIsReadWhenTheControllerIsCreated) {
    WeaponController* wc = PlaceRig(true);
    EXPECT_TRUE(wc->isSpeedX2());
    EXPECT_EQ(wc->InitWeapon(Row(2005, 2), -1, false), 3);
    EXPECT_FLOAT_EQ(wc->UsingWeapon->ShootInterval, Game::Weapon::IntervalFor(0.25f, 3, true));
}

}  // namespace
