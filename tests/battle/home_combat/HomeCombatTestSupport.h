#pragma once
// A headless home screen with the mini battle: the board of the home tests (player record, tables,
// camera of half height 9.6, the board with its places), plus the enemy pool, the coin, bullet and
// UI item pools at the origin, the enemy paths, the bottom wall (its component from the template), the rank and saving-pot components,
// the spawner above the screen, and two HUD targets. Combat places get their own weapon rigs back on request.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyLinks.h"
#include "battle/enemies/EnemyMovePaths.h"
#include "battle/enemies/EnemyPool.h"
#include "battle/home_combat/DestroyWall.h"
#include "battle/home_combat/HomeCombatLinks.h"
#include "battle/home_combat/HomeCombatTypes.h"
#include "battle/home_combat/MainEnemySpawn.h"
#include "battle/home_combat/ParkPlaneBuff.h"
#include "battle/player/BulletPool.h"
#include "battle/player/CoinPool.h"
#include "battle/player/PlayerWeaponTypes.h"
#include "battle/player/WeaponController.h"
#include "battle/player/WeaponLinks.h"
#include "data/events/EventManager.h"
#include "data/rank/RankManager.h"
#include "data/saving_pot/SavingPot.h"
#include "tests/home/board/BoardTestSupport.h"
#include "ui/framework/UIItemPool.h"

namespace home_combat_test {

class HomeCombatTest : public board_test::BoardTest {
protected:
    HomeCombatTest() {
        Game::RegisterPlayerWeaponTypes();
        Game::RegisterHomeCombatTypes();
        Game::ConfigurePlayerBulletContacts(engine::Physics2D::System().physics());

        enemyPool = engine::GameObject::Create("EnemyPool")->AddComponent<Game::EnemyPool>();
        coinPool = engine::GameObject::Create("CoinPool")->AddComponent<Game::CoinPool>();
        bulletPool = engine::GameObject::Create("BulletPool")->AddComponent<Game::BulletPool>();
        itemPool = engine::GameObject::Create("UIItemPool")->AddComponent<UIItemPool>();
        engine::Instantiate(std::string_view("Battle/EnemyMovePaths"));
        engine::GameObject* wallGo = engine::Instantiate(std::string_view("DestoryWall"));
        wall = wallGo ? wallGo->GetComponent<Game::DestroyWall>() : nullptr;
        rank = engine::GameObject::Create("RankManager")->AddComponent<RankManager>();
        pot = engine::GameObject::Create("SavingPot")->AddComponent<SavingPot>();
        coinHud = engine::GameObject::Create("CoinHud")->transform();
        coinHud->SetPosition({-2, 8.5f, 0});
        potHud = engine::GameObject::Create("PotHud")->transform();
        potHud->SetPosition({2, 8.5f, 0});
        auto& hl = Game::HomeCombatLinks::Get();
        hl.speedRate = [this] { return rate; };
        hl.coinTarget = [this] { return coinHud.get(); };
        hl.savingPotTarget = [this] { return potHud.get(); };
        hl.justDropInMain = [this](Game::Enemy&) { ++drops; };

        engine::GameObject* sp = engine::GameObject::Create("MainEnemySpawn");
        sp->transform()->SetPosition({-2.3f, 9.0f, 0});
        spawner = sp->AddComponent<Game::MainEnemySpawn>();

        // Every return to the enemy pool, and every kill the home side is told of.
        GameClient::EventListener onDestroyed = [this](const GameClient::ClientEvent&, GameClient::EventArgs args) {
            Game::Enemy* e = std::any_cast<Game::Enemy*>(args[0]);
            ++returns[e];
            killedSinceReturn[e] = false;
        };
        Game::EventManager::EnemyDestroyed().Register(onDestroyed);
        Frames(1);
        // Wrap the spawner's kill link to count kills per enemy life.
        auto& el = Game::EnemyLinks::Get();
        auto inner = el.homeKill;
        el.homeKill = [this, inner](Game::Enemy& e) {
            ++kills;
            if (killedSinceReturn[&e]) ++doubleKills;
            killedSinceReturn[&e] = true;
            inner(e);
        };
    }
    ~HomeCombatTest() override {
        tw.reset();
    }

    // A real weapon rig under a combat place, so that the plane put there fires.
    void ArmCombatPlace(int id) {
        // The board's own rig, which the board fixture swapped for a recording weapon.
        ParkingPlace* place = Place(id);
        engine::Transform* rig = place->transform()->Find("WeaponRig");
        ASSERT_NE(rig, nullptr);
        auto* wc = rig->gameObject()->GetComponent<Game::WeaponController>();
        ASSERT_NE(wc, nullptr);
        EXPECT_TRUE(wc->isMain);
        place->weaponController = wc;
    }
    // A home enemy of row `id` taken from the pool as the spawner takes one.
    Game::Enemy* SpawnHomeEnemy(int id, engine::Vector3 at) {
        auto tpl = engine::Resources::Load<engine::Template>("Enemies/Enemy_" + std::to_string(id));
        engine::GameObject* go = enemyPool->Spawn(tpl, at, engine::Quaternion::Euler(0, 0, 180));
        EXPECT_NE(go, nullptr);
        if (!go) return nullptr;
        go->SetActive(true);
        auto* e = go->GetComponent<Game::Enemy>();
        e->SetMain();
        for (const auto& row : GameConfigLoader::Ins()->BaseEnemyData)
            if (row.id == id) e->Init(row);
        spawner->AllBoardEnemy.emplace_back(e);
        return e;
    }
    int64_t Coins() const {
        return static_cast<int64_t>(GameData::Ins()->GetTotalCoin().ToDouble());
    }

    Game::EnemyPool* enemyPool = nullptr;
    Game::CoinPool* coinPool = nullptr;
    Game::BulletPool* bulletPool = nullptr;
    UIItemPool* itemPool = nullptr;
    Game::DestroyWall* wall = nullptr;
    RankManager* rank = nullptr;
    SavingPot* pot = nullptr;
    Game::MainEnemySpawn* spawner = nullptr;
    engine::Ref<engine::Transform> coinHud;
    engine::Ref<engine::Transform> potHud;
    float rate = 1;
    int drops = 0;
    int kills = 0;
    int doubleKills = 0;
    std::map<Game::Enemy*, int> returns;
    std::map<Game::Enemy*, bool> killedSinceReturn;
};

}  // namespace home_combat_test
