#pragma once
// A headless battle world for the enemy tests: rendering on the null device (so sprites load and
// visibility is culled against a camera of half height 5 at the origin), 2D physics, tweens, the
// tables, an enemy pool at the origin, the enemy paths, and a platform client so that the game-wide
// events are delivered. The enemy links are cleared before and after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/BackgroundTypes.h"
#include "battle/home_combat/HomeCombatTypes.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyLinks.h"
#include "battle/enemies/EnemyMovePaths.h"
#include "battle/enemies/EnemyPool.h"
#include "battle/enemies/EnemyTypes.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/FoundationCoreTypes.h"
#include "foundation/update/FoundationUpdateTypes.h"
#include "data/tables/GameConfigLoader.h"
#include "data/tables/HomeDataTypes.h"
#include "data/events/EventManager.h"
#include "tests/platform/PlatformTestSupport.h"

namespace enemy_test {

inline void SetGameRoots() {
    engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources", SKY_GENERATED_RESOURCES});
}

class EnemyWorldTest : public platform_test::PlatformTest {
protected:
    EnemyWorldTest() {
        SetGameRoots();
        engine::RegisterAssetTypes();
        RegisterFoundationCoreTypes();
        RegisterFoundationUpdateTypes();
        RegisterHomeDataTypes();
        Game::RegisterEnemyTypes();
        Game::RegisterBackgroundTypes();
        Game::RegisterHomeCombatTypes();  // the bottom wall's component
        device_ = std::make_unique<engine::NullRenderDevice>(540, 960);
        engine::InstallRendering(*tw.world, device_.get());
        engine::InstallPhysics2D(*tw.world);
        engine::InstallTweens(*tw.world);
        engine::PathTween::Set2DMode(true);
        StartClient();

        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 5;
        tables = engine::GameObject::Create("Tables")->AddComponent<GameConfigLoader>();
        pool = engine::GameObject::Create("EnemyPool")->AddComponent<Game::EnemyPool>();
        engine::GameObject* paths = engine::Instantiate("Battle/EnemyMovePaths");
        movePaths = paths ? paths->GetComponent<Game::EnemyMovePaths>() : nullptr;

        // Every EnemyDestroyed, in order.
        GameClient::EventListener count = [this](const GameClient::ClientEvent&, GameClient::EventArgs args) {
            destroyed.push_back(std::any_cast<Game::Enemy*>(args[0]));
        };
        Game::EventManager::EnemyDestroyed().Register(count);
    }
    ~EnemyWorldTest() override {
        engine::PathTween::Set2DMode(false);
        tw.world.reset();
    }

    // Links a battle session in `state` at `level` that records the enemies it is told were killed.
    void LinkBattle(Game::GameState state, int level) {
        battleState = state;
        battleLevel = level;
        auto& l = Game::EnemyLinks::Get();
        l.gameState = [this] { return battleState; };
        l.challengeLevel = [this] { return battleLevel; };
        l.enemyBeDestory = [this](Game::Enemy& e) { kills.push_back(&e); };
    }

    std::shared_ptr<engine::Template> EnemyTemplate(int id) {
        return engine::Resources::Load<engine::Template>("Enemies/Enemy_" + std::to_string(id));
    }
    const GameClient::EnemyData& Row(int id) const {
        for (const auto& r : tables->EnemyConfig)
            if (r.id == id) return r;
        ADD_FAILURE() << "no enemy row " << id;
        return tables->EnemyConfig.front();
    }
    // A battle enemy from the pool at `position`, rotated as the spawner does, initialised with row `id`.
    Game::Enemy* SpawnBattleEnemy(int id, engine::Vector3 position) {
        engine::GameObject* go = pool->Spawn(EnemyTemplate(id), position, engine::Quaternion::Euler(0, 0, 180));
        EXPECT_NE(go, nullptr);
        if (!go) return nullptr;
        Game::Enemy* e = go->GetComponent<Game::Enemy>();
        e->Init(Row(id));
        return e;
    }
    int DestroyedCount(const Game::Enemy* e) const {
        int n = 0;
        for (const Game::Enemy* d : destroyed) n += d == e;
        return n;
    }

    std::unique_ptr<engine::NullRenderDevice> device_;
    GameConfigLoader* tables = nullptr;
    Game::EnemyPool* pool = nullptr;
    Game::EnemyMovePaths* movePaths = nullptr;
    Game::GameState battleState = Game::GameState::Play;
    int battleLevel = 1;
    std::vector<Game::Enemy*> destroyed;
    std::vector<Game::Enemy*> kills;
};

}  // namespace enemy_test
