// The scenes "Main" and "Play" booted from their data as the binary boots them: every service of the
// world that the game's code calls there is installed by its provider, and goes with it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/enemies/EnemyLinks.h"
#include "battle/home_combat/HomeCombatLinks.h"
#include "battle/player/WeaponLinks.h"
#include "data/economy/Utils.h"
#include "data/record/GameData.h"
#include "home/board/BoardLinks.h"
#include "battle/session/BattleLinks.h"
#include "tests/battle/session/BattleSceneTest.h"
#include "tests/home/controller/HomeSceneTest.h"

namespace {

struct Entry {
    const char* name;
    std::function<bool()> installed;
    // Its provider lives on the start-up object, kept across scene loads.
    bool persistent = false;
};

template <class F>
std::function<bool()> Set(const F& f) {
    return [&f] { return static_cast<bool>(f); };
}

// The services of the home screen whose providers are built, by provider. A feature that adds a
// provider adds its entries here.
std::vector<Entry> HomeServices() {
    BoardLinks& board = BoardLinks::Get();
    Game::HomeCombatLinks& combat = Game::HomeCombatLinks::Get();
    Game::EnemyLinks& enemy = Game::EnemyLinks::Get();
    Game::WeaponLinks& weapon = Game::WeaponLinks::Current();
    Vorlash::Utils::Hooks& economy = Vorlash::Utils::Links();
    GameData::HomeLinks& record = GameData::Home();
    return {
        // The home screen controller.
        {"board.isDialogShowed", Set(board.isDialogShowed)},
        {"board.hideTip", Set(board.hideTip)},
        {"board.getTip", Set(board.getTip)},
        {"board.showMergeNewPlane", Set(board.showMergeNewPlane)},
        {"board.showCoinEffect", Set(board.showCoinEffect)},
        {"board.deleteBinPosition", Set(board.deleteBinPosition)},
        {"board.showNoMoney", Set(board.showNoMoney)},
        {"board.guideUpdateAfter", Set(board.guideUpdateAfter)},
        {"combat.coinTarget", Set(combat.coinTarget)},
        {"combat.savingPotTarget", Set(combat.savingPotTarget)},
        {"record.updatePrice", Set(record.updatePrice)},
        {"record.setShopRedPoint", Set(record.setShopRedPoint)},
        {"record.isScreenFree", Set(record.isScreenFree)},
        {"record.offlineEarningRate", Set(record.offlineEarningRate)},
        {"record.showOfflineEarning", Set(record.showOfflineEarning)},
        // The boosts: earnings rates (on the start-up object) and speed x2.
        {"economy.coinRate", Set(economy.coinRate), true},
        {"economy.diamondRate", Set(economy.diamondRate), true},
        {"combat.speedRate", Set(combat.speedRate), true},
        {"weapon.isSpeedX2", Set(weapon.isSpeedX2)},
        // The board, its sounds, its gift boxes and its plane pictures.
        {"combat.boardHasCombat", Set(combat.boardHasCombat)},
        {"board.playSound", Set(board.playSound), true},
        {"board.describeBox", Set(board.describeBox)},
        {"board.spawnBox", Set(board.spawnBox)},
        {"record.maxPlaneCount", Set(record.maxPlaneCount), true},
        // The mini battle: its spawner, its drops and its sounds.
        {"enemy.nowRankData", Set(enemy.nowRankData)},
        {"enemy.homeKill", Set(enemy.homeKill)},
        {"enemy.homeWall", Set(enemy.homeWall)},
        {"enemy.playBulletClip", Set(enemy.playBulletClip)},
        {"enemy.playExplosionClip", Set(enemy.playExplosionClip)},
        {"weapon.homeRandomEnemy", Set(weapon.homeRandomEnemy)},
        {"combat.justDropInMain", Set(combat.justDropInMain)},
        // The screen module.
        {"economy.toast", Set(economy.toast)},
    };
}

// The services of the battle whose providers are built: the battle session, the player's plane, the
// drops, the boss spawner and the combat sounds.
std::vector<Entry> BattleServices() {
    Game::EnemyLinks& enemy = Game::EnemyLinks::Get();
    Game::WeaponLinks& weapon = Game::WeaponLinks::Current();
    Game::HomeCombatLinks& combat = Game::HomeCombatLinks::Get();
    Game::BattleLinks& battle = Game::BattleLinks::Current();
    return {
        {"enemy.gameState", Set(enemy.gameState)},
        {"enemy.challengeLevel", Set(enemy.challengeLevel)},
        {"enemy.enemyBeDestory", Set(enemy.enemyBeDestory)},
        {"enemy.isShellActived", Set(enemy.isShellActived)},
        {"enemy.beCrushByEnemy", Set(enemy.beCrushByEnemy)},
        {"enemy.playBulletClip", Set(enemy.playBulletClip)},
        {"enemy.playExplosionClip", Set(enemy.playExplosionClip)},
        {"weapon.boss", Set(weapon.boss)},
        {"weapon.battleRandomEnemy", Set(weapon.battleRandomEnemy)},
        {"combat.enableMagnet", Set(combat.enableMagnet)},
        {"combat.disableMagnet", Set(combat.disableMagnet)},
        {"battle.playItemClip", Set(battle.playItemClip)},
        {"battle.playWinClip", Set(battle.playWinClip)},
        {"battle.playLoseClip", Set(battle.playLoseClip)},
        {"economy.toast", Set(Vorlash::Utils::Links().toast)},
    };
}

std::vector<std::string> Missing(const std::vector<Entry>& entries) {
    std::vector<std::string> missing;
    for (const Entry& e : entries)
        if (!e.installed()) missing.emplace_back(e.name);
    return missing;
}

class MainSceneServicesTest : public home_scene_test::HomeSceneTest {};

TEST_F(MainSceneServicesTest, EveryBuiltProviderInstallsItsServiceAndTakesItAway) {
    Boot();
    ASSERT_TRUE(HomeController::Ins() && Board());
    const std::vector<Entry> entries = HomeServices();
    EXPECT_EQ(Missing(entries), std::vector<std::string>{});

    // A restart is a new world: it finds every service again (none is left over from the first one).
    Restart();
    ASSERT_TRUE(HomeController::Ins());
    EXPECT_EQ(Missing(HomeServices()), std::vector<std::string>{});

    // The home screen's objects gone (as at a scene change), their services go with them; the
    // start-up object's stay.
    engine::World& w = *tw->world;
    for (engine::GameObject* root : w.activeScene().GetRootGameObjects()) engine::Destroy(root);
    Frames(2);
    ASSERT_EQ(HomeController::Ins(), nullptr);
    std::vector<std::string> left;
    for (const Entry& e : HomeServices())
        if (e.installed() != e.persistent) left.emplace_back(e.name);
    EXPECT_EQ(left, std::vector<std::string>{}) << "installed without their providers, or gone with them kept";
}

class PlaySceneServicesTest : public battle_scene_test::BattleSceneTest {};

TEST_F(PlaySceneServicesTest, TheBattleFindsItsServicesAndNoneOfTheHomeScreens) {
    BootBattle();
    EXPECT_EQ(Missing(BattleServices()), std::vector<std::string>{});
    // The home screen's providers went with its scene; only the start-up object's and those the
    // battle scene has too (the screen module, the drops, the combat sounds) are still installed.
    std::vector<std::string> left;
    for (const Entry& e : HomeServices()) {
        const std::string name = e.name;
        const bool kept = e.persistent || name == "economy.toast" || name == "combat.justDropInMain" ||
                          name.rfind("enemy.play", 0) == 0;
        if (e.installed() != kept) left.push_back(name);
    }
    EXPECT_EQ(left, std::vector<std::string>{});
}

}  // namespace
