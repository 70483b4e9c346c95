// The boss in scene "Play" as the game loads it: the level's kill target reached brings the
// warning and the row's boss, which flies in, fires, is worn down by the plane's own bullets and,
// beaten, hands the battle on to the win dialog; a level without a boss row never shows one.
#include <gtest/gtest.h>

#include "battle/enemies/Boss.h"
#include "battle/enemies/BossBullets.h"
#include "battle/enemies/BossSpawnController.h"
#include "tests/battle/session/BattleSceneTest.h"

namespace {

using battle_scene_test::BattleSceneTest;
using Game::GameState;

class BossSceneTest : public BattleSceneTest {
protected:
    static Game::Boss* LiveBoss() {
        Game::BossSpawnController* s = Game::BossSpawnController::Ins();
        return s ? s->boss() : nullptr;
    }
};

TEST_F(BossSceneTest, TheLevelsBossComesFiresIsShotDownAndTheLevelIsWon) {
    BootBattle(10);
    PressPlay();
    FlyIn();
    ASSERT_NE(Game::BossSpawnController::Ins(), nullptr) << "scene \"Play\" has no boss spawner";
    ASSERT_TRUE(PlayUntil([] { return LiveBoss() != nullptr; }, 180))
        << "no boss after the waves (battle state " << static_cast<int>(State()) << ")";
    Game::Boss* boss = LiveBoss();
    EXPECT_EQ(boss->gameObject()->name().rfind("Boss_2", 0), 0u) << boss->gameObject()->name();
    ASSERT_TRUE(PlayUntil([boss] { return boss->hasArrived(); }, 10));
    EXPECT_NEAR(boss->transform()->position().y, Game::Boss::kFightY, 0.3f);

    // The plane's bullets wear it down; its own bullets come from their pool.
    const float full = boss->curLife;
    ASSERT_TRUE(PlayUntil([boss] { return Game::BossBulletPool::Ins() && Game::BossBulletPool::Ins()->spawnedCount() > 0; }, 6))
        << "the boss fired nothing";
    EXPECT_LT(boss->curLife, full) << "the plane's bullets did not reach the boss";
    ASSERT_EQ(State(), GameState::Play);

    boss->TakeHit(boss->curLife);
    EXPECT_EQ(State(), GameState::PrepareWin);
    ASSERT_TRUE(PlayUntil([this] { return Over() != nullptr; }, 60)) << "no end dialog after the boss";
    EXPECT_TRUE(Over()->isWin());
    EXPECT_EQ(LiveBoss(), nullptr) << "the beaten boss is still there";
    EXPECT_EQ(GameData::Ins()->PlayLevel, 11);
}

TEST_F(BossSceneTest, ALevelWithoutABossRowIsWonWithoutOne) {
    BootBattle(3);
    PressPlay();
    FlyIn();
    bool sawBoss = false;
    ASSERT_TRUE(PlayUntil([this, &sawBoss] {
        sawBoss = sawBoss || LiveBoss() != nullptr;
        return Over() != nullptr;
    }, 180));
    EXPECT_FALSE(sawBoss);
    EXPECT_TRUE(Over()->isWin());
}

}  // namespace
