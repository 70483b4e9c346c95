#pragma once
// A headless boss world: the enemy test world (null rendering with a camera of half height 5,
// physics, tweens, the tables) with the boss and effect types, a boss spawner, and a fake battle
// session linked through BossLinks that records what the boss asks of it. A "Player" body and a
// "Shell" collider can be placed for contact tests.
#include <gtest/gtest.h>

#include <vector>

#include "battle/enemies/Boss.h"
#include "battle/enemies/BossBullets.h"
#include "battle/enemies/BossLinks.h"
#include "battle/enemies/BossSpawnController.h"
#include "battle/enemies/BossTypes.h"
#include "battle/enemies/BossWeapons.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "foundation/utility/FoundationUtilityTypes.h"
#include "tests/battle/enemies/EnemyTestSupport.h"

namespace boss_test {

class BossWorldTest : public enemy_test::EnemyWorldTest {
protected:
    BossWorldTest() {
        RegisterFoundationUtilityTypes();  // the explosion's AutoDestroy
        Game::RegisterBossTypes();
        spawner = engine::GameObject::Create("BossSpawn")->AddComponent<Game::BossSpawnController>();
        Game::BossLinks& l = Game::BossLinks::Current();
        l.gameState = [this] { return state; };
        l.setGameState = [this](Game::GameState s) { state = s, stateSets.push_back(s); };
        l.challengeLevel = [this] { return level; };
        l.startBouns = [this] { bonusAt.push_back(tw.world->time().time); };
        l.playerStopShoot = [this] { ++playerStops; };
        l.beCrushByEnemy = [this](float hp) { crushes.push_back(hp); };
        l.playerPosition = [this] { return playerAt; };
        l.dropFromBoss = [this](Game::Boss&) { drops.push_back(tw.world->time().time); };
        l.addTask = [this](int type, int n) { tasks.push_back(type * 10 + n); };
        l.addAchievement = [this](int type, int, int n) { achievements.push_back(type * 10 + n); };
        l.playWaringClip = [this] { ++warnings; };
    }
    // A dead boss still shrinking counts its kill when the world goes, after this fixture's members:
    // nothing may call back into them then.
    ~BossWorldTest() override { Game::BossLinks::Current().Clear(); }

    double Now() const { return tw.world->time().time; }
    // Frames until `seconds` more of game time have passed.
    void Run(double seconds) { tw.StepSeconds(seconds); }

    // A boss from the spawner for `level` (a level with a boss row), stepped until it is placed.
    Game::Boss* SpawnBoss(int lvl) {
        level = lvl;
        EXPECT_TRUE(spawner->NeedSpawnBoss());
        Run(Game::BossSpawnController::kBossDelay + 0.05);
        Game::Boss* b = spawner->boss();
        EXPECT_NE(b, nullptr);
        return b;
    }
    // Steps until the boss has arrived (at most 5 s).
    void UntilArrived(Game::Boss* b) {
        for (int i = 0; i < 300 && b && !b->hasArrived(); ++i) Step();
        ASSERT_TRUE(b && b->hasArrived());
    }
    // An object with a kinematic body and a trigger box of tag `tag` at `at`.
    engine::GameObject* Collider(const char* tag, engine::Vector3 at, engine::Vector2 size = {0.6f, 0.6f}) {
        engine::GameObject* go = engine::GameObject::Create(tag);
        go->SetTag(tag);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return go;
    }
    size_t LiveBossBullets() const {
        Game::BossBulletPool* p = Game::BossBulletPool::Ins();
        return p ? p->spawnedCount() : 0;
    }

    Game::BossSpawnController* spawner = nullptr;
    Game::GameState state = Game::GameState::Play;
    int level = 5;
    engine::Vector3 playerAt{0, -4, 0};
    std::vector<Game::GameState> stateSets;
    std::vector<double> bonusAt;
    std::vector<double> drops;
    std::vector<float> crushes;
    std::vector<int> tasks, achievements;
    int playerStops = 0;
    int warnings = 0;
};

}  // namespace boss_test
