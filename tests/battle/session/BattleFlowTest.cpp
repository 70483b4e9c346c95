// The battle's main road through the real scenes (BattleSceneTest.h): from the home screen's Battle
// button through the level dialog, the fly-in and the waves to the win or the loss, the revive, the
// boss's hand-over with and without the bonus phase, the lucky prize, and the coins back at home.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/drops/PlayerBuffManager.h"
#include "battle/enemies/Boss.h"
#include "battle/enemies/BossSpawnController.h"
#include "battle/player/WeaponController.h"
#include "data/events/CurrencyController.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "tests/battle/session/BattleSceneTest.h"

namespace {

using battle_scene_test::BattleSceneTest;
using Game::GameManager;
using Game::GameState;

class BattleFlowTest : public BattleSceneTest {};

std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string("<none>"); }

// The reel row whose middle stands within a few units of the middle of the prize's window; empty when
// the window shows no row there (the reel stopped between two rows).
std::string ReelRowInTheWindow(Game::LuckyPrizeDialog& prize) {
    auto* window = dynamic_cast<engine::RectTransform*>(prize.transform()->Find("Panel/Window"));
    engine::GameObject* reel = prize.content.get();
    if (!window || !reel) return "<no reel>";
    const engine::Vector2 middle = window->WorldRect().center();
    for (engine::Transform* row : reel->transform()->children()) {
        auto* rt = dynamic_cast<engine::RectTransform*>(row);
        auto* text = row->gameObject()->GetComponent<engine::Text>();
        if (rt && text && std::fabs(rt->WorldRect().center().y - middle.y) < 4.0f) return text->text();
    }
    return "";
}

TEST_F(BattleFlowTest, LevelWithoutBossIsWonAndItsCoinsArePaidAtHome) {
    BootBattle(1);
    GameData* data = GameData::Ins();
    const engine::Decimal coinsAtStart = data->GetTotalCoin();
    const int rubyAtStart = Game::CurrencyController::GetRuby();
    PressPlay();
    EXPECT_EQ(data->RestStrength(), 24);
    EXPECT_EQ(Find<Game::LevelDisPlayDialog>(), nullptr) << "the level dialog closes after its slide";
    FlyIn();
    GameManager* gm = GameManager::Ins();
    EXPECT_EQ(gm->challengeLevel, 1);
    EXPECT_EQ(gm->target(), 20);

    // Waves come while the level runs; each kill counts until the target.
    ASSERT_TRUE(PlayUntil([] { return State() == GameState::Over; }));
    EXPECT_GE(gm->curentDestroy(), 20.0f);
    EXPECT_TRUE(gm->startCollectAllCoin) << "after a plain end the pick-ups fly to the plane";
    EXPECT_FALSE(gm->hasGenerateBonus());
    // A kill after the end changes nothing.
    const float kills = gm->curentDestroy();
    gm->SetGameState();
    EXPECT_EQ(gm->curentDestroy(), kills);

    // The exit flight ends in the win dialog.
    ASSERT_TRUE(PlayUntil([this] { return Over() != nullptr; }, 30));
    Seconds(0.5);  // the dialog's entrance
    Game::OverDialog* over = Over();
    EXPECT_TRUE(over->isWin());
    EXPECT_GT(Game::Player::Ins()->transform()->position().y, 6.0f);
    EXPECT_EQ(data->PlayLevel, 2);
    const int diamonds = Game::OverDialog::kDiamondCount + gm->diamond;
    EXPECT_EQ(Game::CurrencyController::GetRuby(), rubyAtStart + diamonds);
    EXPECT_EQ(TextOf(over->diamondLabel), std::to_string(diamonds));
    EXPECT_GT(GameManager::coinTotalGet(), engine::Decimal(0)) << "level 1's drops pay some coins";
    EXPECT_EQ(TextOf(over->coinLabel), Vorlash::Utils::FormatCoin(GameManager::coinTotalGet(), 2));
    // A diamond and coins still flying when the dialog opened land while it shows: the diamond is
    // paid at once, and both labels count them.
    gm->AddDiamond(1);
    gm->AddCoin(engine::Decimal(7));
    Frames(1);
    EXPECT_EQ(Game::CurrencyController::GetRuby(), rubyAtStart + diamonds + 1);
    EXPECT_EQ(TextOf(over->diamondLabel), std::to_string(diamonds + 1));
    const engine::Decimal won = GameManager::coinTotalGet();
    EXPECT_EQ(TextOf(over->coinLabel), Vorlash::Utils::FormatCoin(won, 2));

    // Continue: "Play" again with its level dialog, the coins still held for home.
    Tap<Game::OverDialog>("Panel/Back");
    Frames(3);
    ASSERT_NE(Find<Game::LevelDisPlayDialog>(), nullptr);
    EXPECT_EQ(GameManager::coinTotalGet(), won);
    // Home: the coin flight pays them in.
    Tap<Game::LevelDisPlayDialog>("Bottom/Back");
    Frames(3);
    ASSERT_NE(HomeController::Ins(), nullptr);
    // The home screen's own return reward for the time away is paid at once; the battle's coins
    // after their flight to the balance.
    const engine::Decimal beforeFlight = data->GetTotalCoin();
    EXPECT_GE(beforeFlight, coinsAtStart);
    EXPECT_EQ(GameManager::coinTotalGet(), won);
    Seconds(4);
    EXPECT_EQ(data->GetTotalCoin(), beforeFlight + won);
    EXPECT_EQ(GameManager::coinTotalGet(), engine::Decimal(0));
}

// The boss levels as the scene plays them: the kill target brings the warning and the level's
// boss; its death hands over to the bonus phase (newest level only) and the end.
struct BossCase {
    const char* name;
    int playLevel;
    int leftClicks;  // steps left from the newest level in the level dialog
    int level;
    int bonusGroups;
    bool collect;
};

class BossLevelTest : public BattleFlowTest, public ::testing::WithParamInterface<BossCase> {};

TEST_P(BossLevelTest, TheBossComesAtTheTargetAndOnlyTheNewestLevelHasTheBonus) {
    const BossCase& c = GetParam();
    BootBattle(c.playLevel);
    Seconds(0.7);
    for (int i = 0; i < c.leftClicks; ++i) {
        Tap<Game::LevelDisPlayDialog>("Top/Panel/Left");
        Seconds(0.3);
    }
    PressPlay();
    FlyIn();
    GameManager* gm = GameManager::Ins();
    ASSERT_EQ(gm->challengeLevel, c.level);
    Game::BossSpawnController* spawner = Game::BossSpawnController::Ins();
    ASSERT_NE(spawner, nullptr) << "the scene has the boss spawner";
    ASSERT_TRUE(PlayUntil([spawner] { return spawner->boss() != nullptr; }, 120)) << "no boss after the kill target";
    EXPECT_GE(gm->curentDestroy(), static_cast<float>(gm->target()));
    Game::Boss* boss = spawner->boss();
    for (int i = 0; i < 600 && !boss->hasArrived(); ++i) Frames(1);
    ASSERT_TRUE(boss->hasArrived());
    EXPECT_EQ(State(), GameState::Play) << "kills of the waves left do not end a boss level";
    EXPECT_EQ(gm->endRoutines(), 0);
    boss->TakeHit(1e12f);
    EXPECT_EQ(State(), GameState::PrepareWin);
    ASSERT_TRUE(PlayUntil([this] { return Over() != nullptr; }, 60));
    EXPECT_EQ(gm->bonusGroups(), c.bonusGroups);
    EXPECT_EQ(gm->hasGenerateBonus(), c.bonusGroups > 0);
    EXPECT_EQ(gm->startCollectAllCoin, c.collect);
    EXPECT_EQ(gm->endRoutines(), 1);
    EXPECT_TRUE(Over()->isWin());
    EXPECT_EQ(GameData::Ins()->PlayLevel, c.level < c.playLevel ? c.playLevel : c.playLevel + 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, BossLevelTest,
                         ::testing::Values(BossCase{"NewestTen", 10, 0, 10, 21, false},
                                           BossCase{"NewestTwenty", 20, 0, 20, 15, false},
                                           BossCase{"ReplayOfFifteen", 17, 2, 15, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleFlowTest, DeathOffersOneReviveAndTheSecondDeathLoses) {
    BootBattle(1);
    GameData* data = GameData::Ins();
    const int rubyAtStart = Game::CurrencyController::GetRuby();
    PressPlay();
    FlyIn();
    GameManager* gm = GameManager::Ins();
    Game::Player* plane = Game::Player::Ins();
    ASSERT_TRUE(PlayUntil([gm] { return gm->curentDestroy() >= 3; }, 30));
    GameManager::coinTotalGet() = 120;  // what the level's pick-ups paid so far

    plane->BeCrushByEnemy(-1e9f);
    EXPECT_EQ(State(), GameState::Over);
    EXPECT_TRUE(gm->isRevivalOffered());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the battle stays frozen while the offer is open";
    // A late kill during the offer counts for nothing.
    const float kills = gm->curentDestroy();
    KillBoard();
    Frames(2);
    EXPECT_EQ(gm->curentDestroy(), kills);

    // The video was watched: back in play with full HP, the top weapon and the shell.
    gm->RevivalPlayer();
    EXPECT_EQ(State(), GameState::Play);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(gm->hasRevivalOnce);
    EXPECT_EQ(plane->curHp, std::min(plane->Hp, GameManager::kRevivalHp));
    Game::PlayerBuffManager* buffs = Game::PlayerBuffManager::Ins();
    ASSERT_NE(buffs, nullptr);
    EXPECT_TRUE(buffs->isShellActived);
    // The offer's own delay runs out after the revive: it must not open or explode anything.
    Seconds(1.5);
    EXPECT_TRUE(plane->gameObject()->activeSelf());
    EXPECT_EQ(State(), GameState::Play);

    // Second death: no offer, the explosion, the lose dialog 2 s later.
    plane->BeCrushByEnemy(-1e9f);
    EXPECT_FALSE(gm->isRevivalOffered());
    EXPECT_FALSE(plane->gameObject()->activeSelf());
    Seconds(1.5);
    EXPECT_EQ(Over(), nullptr);
    Seconds(0.7);
    Game::OverDialog* over = Over();
    ASSERT_NE(over, nullptr);
    Seconds(0.5);
    EXPECT_FALSE(over->isWin());
    EXPECT_EQ(TextOf(over->diamondLabel), "0");
    EXPECT_EQ(TextOf(over->coinLabel), Vorlash::Utils::FormatCoin(engine::Decimal(120), 2));
    EXPECT_EQ(data->PlayLevel, 1);
    gm->AddDiamond(1);  // a late diamond of a lost level is not paid either
    Frames(1);
    EXPECT_EQ(TextOf(over->diamondLabel), "0");
    EXPECT_EQ(Game::CurrencyController::GetRuby(), rubyAtStart);
    // The end routine of the kills before the death does not fly a dead plane out.
    EXPECT_FALSE(plane->isWin);
}

TEST_F(BattleFlowTest, ALostLevelsCoinsArePaidInWhenTheNextLevelStarts) {
    BootBattle(1);
    GameData* data = GameData::Ins();
    const engine::Decimal coinsAtStart = data->GetTotalCoin();
    PressPlay();
    FlyIn();
    GameManager::coinTotalGet() = 75;
    Game::Player::Ins()->BeCrushByEnemy(-1e9f);
    GameManager::Ins()->ExplorePlayer();  // the offer declined
    Seconds(2.7);
    ASSERT_NE(Over(), nullptr);
    Tap<Game::OverDialog>("Panel/Back");
    Frames(3);
    PressPlay();
    EXPECT_EQ(GameManager::coinTotalGet(), engine::Decimal(0));
    EXPECT_EQ(data->GetTotalCoin(), coinsAtStart + engine::Decimal(75));
}

TEST_F(BattleFlowTest, LuckyPrizeMultipliesTheBattleCoinsNineTimesFirstThenByADraw) {
    BootBattle(1);
    GameData* data = GameData::Ins();
    ASSERT_TRUE(data->FirstLuckyPrize);
    for (int round = 0; round < 2; ++round) {
        PressPlay();
        FlyIn();
        GameManager::Ins()->PrepareFinishGame();
        ASSERT_TRUE(PlayUntil([this] { return Over() != nullptr; }, 30));
        Seconds(0.5);
        GameManager::coinTotalGet() = 1000;

        // No video: a toast and the dialog stays.
        ScriptVideos(false, true);
        Tap<Game::OverDialog>("Panel/Lucky");
        EXPECT_EQ(ToastText(), LocalizedUtil::t("WatchAd_NoVideo"));
        ASSERT_NE(Over(), nullptr);
        // A video left before its end: a toast, no prize.
        ScriptVideos(true, false);
        Tap<Game::OverDialog>("Panel/Lucky");
        EXPECT_EQ(ToastText(), LocalizedUtil::t("Watch_Ad_Not_Complete"));
        ASSERT_NE(Over(), nullptr);
        EXPECT_EQ(Find<Game::LuckyPrizeDialog>(), nullptr);

        ScriptVideos(true, true);
        Tap<Game::OverDialog>("Panel/Lucky");
        Frames(2);
        EXPECT_EQ(Over(), nullptr);
        Game::LuckyPrizeDialog* prize = Find<Game::LuckyPrizeDialog>();
        ASSERT_NE(prize, nullptr);
        Seconds(1.5);
        // Close is refused while the reel turns.
        Tap<Game::LuckyPrizeDialog>("Panel/Close");
        ASSERT_EQ(Find<Game::LuckyPrizeDialog>(), prize);
        Seconds(2.0);
        const int m = prize->multiplier();
        if (round == 0) EXPECT_EQ(m, 9);
        else EXPECT_TRUE(m >= 2 && m <= 10) << m;
        EXPECT_FALSE(data->FirstLuckyPrize);
        EXPECT_EQ(GameManager::coinTotalGet(), engine::Decimal(1000 * m));
        EXPECT_EQ(TextOf(prize->amountText), Vorlash::Utils::FormatCoin(engine::Decimal(1000 * m), 2));
        EXPECT_EQ(ReelRowInTheWindow(*prize), "x" + std::to_string(m)) << "the reel stops on the multiplier won";
        Tap<Game::LuckyPrizeDialog>("Panel/Close");
        Frames(3);
        ASSERT_NE(Find<Game::LevelDisPlayDialog>(), nullptr) << "the prize closes into the level dialog";
    }
    EXPECT_EQ(videos, 4) << "two videos a round: the one left early and the one watched";
}

}  // namespace
