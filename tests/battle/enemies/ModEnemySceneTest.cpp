// Scene "Play" as the game loads it carries its enemy module: the enemy rows of the battle table,
// each field read (a row with a field left at its default would show the module's codec dropping it),
// and the battle client's reference to it.
#include <gtest/gtest.h>

#include "battle/enemies/ModEnemy.h"
#include "battle/session/ModPlayer.h"
#include "data/tables/GameConfigLoader.h"
#include "tests/battle/session/BattleSceneTest.h"

namespace {

class ModEnemySceneTest : public battle_scene_test::BattleSceneTest {};

TEST_F(ModEnemySceneTest, ThePlaySceneHoldsTheBattleEnemyRows) {
    BootBattle(1);
    auto* module = Find<GameClient::ModEnemy>();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->gameObject()->name(), "GameManager");
    GameClient::PlayClient* client = Find<GameClient::PlayClient>();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->Enemy.get(), module) << "the client names the module";

    const GameConfigLoader* loader = GameConfigLoader::Ins();
    ASSERT_NE(loader, nullptr);
    const auto& want = loader->EnemyConfig;
    ASSERT_FALSE(want.empty());
    ASSERT_EQ(module->EnemyDatas.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        const GameClient::EnemyData& a = module->EnemyDatas[i];
        const GameClient::EnemyData& b = want[i];
        EXPECT_EQ(a.id, b.id) << i;
        EXPECT_FLOAT_EQ(a.movespeed, b.movespeed) << i;
        EXPECT_EQ(a.inPath, b.inPath) << i;
        EXPECT_EQ(a.inTroop, b.inTroop) << i;
        EXPECT_EQ(a.Prefab, b.Prefab) << i;
        EXPECT_EQ(a.life, b.life) << i;
        EXPECT_EQ(a.score, b.score) << i;
        EXPECT_EQ(a.damage, b.damage) << i;
        EXPECT_FLOAT_EQ(a.ShootRate, b.ShootRate) << i;
    }
}

}  // namespace
