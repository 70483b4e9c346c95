/*
 * Drives one battle from level start to the win or lose dialog. Awake publishes lambdas through
 * which enemies and the boss read the state and report back; InitGame then picks target and waves.
 * Kills flow from EnemyBeDestory through AddScore to SetGameState, which hands over to the boss or
 * to PrepareFinishGame. The boss path comes back through StartBouns, and both roads end in
 * GoToEnd, which waits for an empty board. Death runs beside this through ShowRevivalDialog, then
 * RevivalPlayer or ExplorePlayer. The roads meet in gameState, _revivalOpen and _loseShown, so the
 * order in which these change matters.
 */
#include "battle/session/GameManager.h"

#include <fmt/core.h>

#include <string>
#include <vector>

#include "battle/drops/DropManager.h"
#include "battle/drops/PlayerBuffManager.h"
#include "battle/effects/MapBGReassign.h"
#include "battle/enemies/BossLinks.h"
#include "battle/enemies/BossSpawnController.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyLinks.h"
#include "battle/enemies/EnemySpawn.h"
#include "battle/player/Player.h"
#include "battle/screens/LevelDisPlayDialog.h"
#include "battle/screens/OverDialog.h"
#include "battle/screens/UITopScore.h"
#include "battle/session/BattleLinks.h"
#include "battle/session/ModPlayer.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundation/core/Timer.h"
#include "foundation/localization/LocalizedUtil.h"
#include "data/economy/Utils.h"
#include "data/tables/GameConfigLoader.h"
#include "data/record/GameData.h"
#include "data/tables/LevelEnemySpawnData.h"
#include "data/events/CurrencyController.h"
#include "data/events/EventManager.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/CommonTip.h"

namespace Game {

namespace {
constexpr std::string_view kLog = "GameManager";
}  // namespace

namespace {
// What the battle leaves for the home screen and the next level, for the run (the world).
struct BattleCarry {
    engine::Decimal coinTotalGet;
    int32_t tryPlaneLevel = -1;
};
// Looked up in the current world on each call, so a reference taken from it must not be kept
// across a change of world.
BattleCarry& Carry() { return engine::World::Current()->Service<BattleCarry>(); }
}  // namespace

engine::Decimal& GameManager::coinTotalGet() { return Carry().coinTotalGet; }
int32_t& GameManager::tryPlaneLevel() { return Carry().tryPlaneLevel; }

void GameManager::OnAwake() { Link(); }

void GameManager::Start() { LevelDisPlayDialog::Show(); }

void GameManager::OnDestroy() {
    tryPlaneLevel() = -1;
    // A slowed or frozen battle must not carry its time scale into the next scene.
    engine::Time::SetTimeScale(1);
    Unlink();
}

void GameManager::Link() {
    EnemyLinks& l = EnemyLinks::Get();
    // Each lambda asks for Ins() when it is called and captures nothing, so it can't hold a
    // manager that is gone. Without one, the state reads as Wait and the level as -1.
    l.gameState = [] {
        GameManager* g = GameManager::Ins();
        return g ? g->gameState : GameState::Wait;
    };
    l.challengeLevel = [] {
        GameManager* g = GameManager::Ins();
        return g ? g->challengeLevel : -1;
    };
    l.enemyBeDestory = [](Enemy& e) {
        if (GameManager* g = GameManager::Ins()) g->EnemyBeDestory(e);
    };
    l.isShellActived = [] {
        PlayerBuffManager* b = PlayerBuffManager::Ins();
        return b && b->isShellActived;
    };
    l.beCrushByEnemy = [](float change) {
        if (Player* p = Player::Ins()) p->BeCrushByEnemy(change);
    };
    BossLinks& b = BossLinks::Current();
    // The boss shares the two readers set just above, so these lines must come after the
    // EnemyLinks assignments.
    b.gameState = l.gameState;
    b.challengeLevel = l.challengeLevel;
    b.setGameState = [](GameState s) {
        if (GameManager* g = GameManager::Ins()) g->SetState(s);
    };
    b.startBouns = [] {
        if (GameManager* g = GameManager::Ins()) g->StartBouns();
    };
    // Forwards at call time to whatever EnemyLinks holds then, so a hook set after this one is
    // still reached and an empty one is skipped.
    b.addTask = [](int type, int n) {
        if (const auto& f = EnemyLinks::Get().addTask) f(type, n);
    };
    b.addAchievement = [](int type, int param, int n) {
        if (const auto& f = EnemyLinks::Get().addAchievement) f(type, param, n);
    };
}

void GameManager::Unlink() {
    // A newer manager keeps the links: they reach whichever is Ins().
    if (GameManager::Ins() && GameManager::Ins() != this) return;
    EnemyLinks& l = EnemyLinks::Get();
    l.gameState = nullptr;
    l.challengeLevel = nullptr;
    l.enemyBeDestory = nullptr;
    l.isShellActived = nullptr;
    l.beCrushByEnemy = nullptr;
    // During teardown there may be no world, or no boss links in it; both cases are passed over.
    engine::World* w = engine::World::Current();
    if (BossLinks* b = w ? w->FindService<BossLinks>() : nullptr) {
        b->gameState = nullptr;
        b->challengeLevel = nullptr;
        b->setGameState = nullptr;
        b->startBouns = nullptr;
        b->addTask = nullptr;
        b->addAchievement = nullptr;
    }
}

void GameManager::InitGame(int level) {
    // Coins of an earlier level that were not paid in at home yet are the player's: pay them now
    // rather than clear them.
    if (coinTotalGet() > engine::Decimal(0)) {
        if (GameData* data = GameData::Ins()) {
            engine::Log::Info(kLog, "coins of the last level paid in before level {}: {}", level,
                              coinTotalGet().ToString());
            data->AddCoin(coinTotalGet());
        }
    }
    coinTotalGet() = 0;
    challengeLevel = level;
    _levelStarted = true;
    if (MapBGReassign* map = MapBGReassign::Ins()) map->SetLevelData(level);
    else engine::Log::Error(kLog, "no map in the scene");
    // Without a lent plane the value is -1, which SetPlayer turns into the plane of the player's
    // record.
    if (ModPlayer* mod = ModPlayer::Ins()) mod->SetPlayer(tryPlaneLevel());
    else engine::Log::Error(kLog, "no plane set-up (ModPlayer) in the scene");

    const GameConfigLoader* loader = GameConfigLoader::Ins();
    const LevelEnemySpawnData* row = loader ? loader->GetTargetLevelEnemySpawnData(level) : nullptr;
    engine::Log::Info(kLog, "level {} started (target {})", level, row && row->count > 0 ? row->count : _target);
    if (!row) {
        engine::Log::Warning(kLog, "level {} has no spawn row: target {} and no waves", level, _target);
        return;
    }
    // A count of zero or less falls back to 10. The target therefore stays at least 1, which the
    // progress divisions rely on.
    _target = row->count > 0 ? row->count : kDefaultTarget;
    if (EnemySpawn* spawn = EnemySpawn::Ins()) spawn->InitData(*row);
    else engine::Log::Error(kLog, "no wave spawner in the scene");
}

void GameManager::EnemyBeDestory(Enemy& enemy) {
    // The kill is counted before the drop roll, so for the kill that reaches the target, spawning
    // stops and the boss or the end is chosen before the item drops.
    AddScore(enemy.Score);
    if (DropManager* drops = DropManager::Ins()) drops->DropItem(enemy);
}

void GameManager::AddScore(int enemyScore) {
    // Points are added in every state; only the kill count that follows depends on Play. Listeners
    // receive the new total, not the gain.
    _score += enemyScore;
    EventManager::playScoreChanged().Trigger({std::any(_score)});
    SetGameState();
}

void GameManager::SetGameState() {
    // After a death or the end of the level a late kill changes nothing.
    if (gameState != GameState::Play) return;
    _curentDestroy += 1;
    // With a target of 10, the ninth kill shows 0.9 on the bar. The tenth stops the waves and
    // leaves the bar to GoToEnd, or the level to the boss, whose road returns through StartBouns.
    if (_curentDestroy >= static_cast<float>(_target)) {
        if (EnemySpawn* spawn = EnemySpawn::Ins()) spawn->StopSpawnEnemy();
        BossSpawnController* boss = BossSpawnController::Ins();
        if (boss && boss->NeedSpawnBoss()) return;
        PrepareFinishGame();
        return;
    }
    SetProgress(_curentDestroy / static_cast<float>(_target));
}

void GameManager::AddCoin(const engine::Decimal& coin) {
    coinTotalGet() += coin;
    if (UITopScore* hud = UITopScore::Ins()) hud->FreshCoin(coinTotalGet());
}

void GameManager::AddDiamond(int32_t amount) {
    diamond += amount;
    if (UITopScore* hud = UITopScore::Ins()) hud->FreshDiamond(diamond);
}

void GameManager::SetState(GameState state) {
    // Only PrepareWin is conditional; any other state is taken as given.
    if (state == GameState::PrepareWin && gameState != GameState::Play) return;
    gameState = state;
}

void GameManager::StartBouns() {
    // The plane died during the boss's explosion: no bonus, no end.
    if (gameState != GameState::PrepareWin) return;
    const GameData* data = GameData::Ins();
    // A level below the record's PlayLevel, or a missing record, goes straight to the end without
    // a bonus phase.
    if (!data || challengeLevel < data->PlayLevel) {
        PrepareFinishGame();
        return;
    }
    if (Player* p = Player::Ins())
        if (WeaponController* w = p->weaponController.get()) w->StopShoot();
    StartCoroutine(GenerateBonus());
}

engine::Routine GameManager::GenerateBonus() {
    // Levels 10 to 14 keep the full 20, others get 14. The loop below includes its limit, so that
    // makes 21 or 15 groups, 0.6 s apart: about 12.6 s or 9 s.
    _bonusTime = _bonusTime * ((challengeLevel >= 10 && challengeLevel <= 14) ? 1.0f : 0.7f);
    // Read by GoToEnd, which leaves startCollectAllCoin off after a bonus phase.
    _hasGenerateBonus = true;
    co_await engine::NextFrame();
    // Raised for a frame and one second around the map's speed-up, and lowered before the first
    // group appears.
    waitForBonus = true;
    co_await engine::NextFrame();
    if (MapBGReassign* map = MapBGReassign::Ins()) map->UpBGMapSpeed();
    co_await engine::WaitForSeconds(1);
    waitForBonus = false;
    // An integer counter compared as a float with the limit, as the groups are counted.
    for (int i = 0; static_cast<float>(i) <= _bonusTime; ++i) {
        const int n = engine::Random::Range(1, kBonusTemplates + 1);
        const std::string path = fmt::format("Bonus/Bonus{}", n);
        if (auto t = engine::Resources::Load<engine::Template>(path)) {
            engine::Instantiate(*t, engine::Vector3(0, kBonusY, 0), engine::Quaternion::identity());
            ++_bonusGroups;
        } else {
            engine::Log::Error(kLog, "no bonus group \"{}\": skipped", path);
        }
        // The wait also follows a group that failed to load, so a missing template leaves a gap
        // but keeps the rhythm.
        co_await engine::WaitForSeconds(kBonusSpacing);
    }
    PrepareFinishGame();
}

void GameManager::PrepareFinishGame() {
    ++_endRoutines;
    StartCoroutine(GoToEnd());
}

engine::Routine GameManager::GoToEnd() {
    co_await engine::NextFrame();
    for (;;) {
        EnemySpawn* spawn = EnemySpawn::Ins();
        // A death while the board empties waits for the revive offer's answer.
        if ((!spawn || spawn->BoardCount() == 0) && !_revivalOpen) break;
        // Dividing by one more than the target keeps the bar short of full while enemies remain:
        // 10 kills of 10 show 10/11, about 0.91. The full 10/10 comes after the loop.
        SetProgress(_curentDestroy / static_cast<float>(_target + 1));
        co_await engine::WaitForSeconds(0.1f);
    }
    // The plane exploded: the lose road holds.
    if (_loseShown) co_return;
    SetProgress(_curentDestroy / static_cast<float>(_target));
    _levelEnding = true;
    gameState = GameState::Over;
    startCollectAllCoin = !_hasGenerateBonus;
    if (Player* p = Player::Ins()) p->FlyAcrossTheBoard();
}

void GameManager::ShowWinDialog() {
    gameState = GameState::Over;
    engine::Log::Info(kLog, "level {} won: {} battle coins, {} diamonds picked up", challengeLevel,
                      coinTotalGet().ToString(), diamond);
    OverDialog::Show(true);
    Vorlash::Utils::ShowInter("win");
}

void GameManager::ShowRevivalDialog() {
    // Nothing in this class resets the flag, so the offer is made at most once per manager.
    if (_isShow) return;
    _isShow = true;
    _revivalOpen = true;
    engine::Time::SetTimeScale(0);
    gameState = GameState::Over;
    Player* p = Player::Ins();
    if (p) p->WaverPlane();
    // The plane may be destroyed during the delay, so the callback goes through a Ref and checks
    // it instead of using the raw pointer.
    engine::Ref<Player> plane(p);
    Timer::Schedule(this, kRevivalDelay, [this, plane] {
        // Comes before the check for an answer, so the shaking ends even when no offer is shown.
        if (Player* pl = plane.get()) pl->StopWaver();
        // Answered before the offer came up (a revive, or the final death): nothing more to offer.
        if (!_revivalOpen) return;
        UI::ModMenu* menu = UI::ModMenu::Ins();
        if (!menu || !engine::Resources::Exists<engine::Template>(kRevivalDialog)) {
            engine::Log::Error(kLog, "no revive offer \"{}\": the plane explodes", kRevivalDialog);
            // Time is still stopped here, and with no dialog nobody could answer. ExplorePlayer
            // closes the offer and starts time again.
            ExplorePlayer();
            return;
        }
        menu->Overlay(std::vector<std::string>{"UI/AlphaBG", kRevivalDialog});
    });
}

void GameManager::RevivalPlayer() {
    // Makes a repeated call, or one after the final death, do nothing.
    if (!_revivalOpen) return;
    _revivalOpen = false;
    hasRevivalOnce = true;
    engine::Log::Info(kLog, "level {}: the plane is revived", challengeLevel);
    engine::Time::SetTimeScale(1);
    gameState = GameState::Play;
    if (PlayerBuffManager* b = PlayerBuffManager::Ins()) b->RevivalGiven();
    if (Player* p = Player::Ins()) p->SetPlayerHP(kRevivalHp);
    if (EnemySpawn* spawn = EnemySpawn::Ins()) spawn->ExplosionAllEnemyByRevival();
}

void GameManager::ExplorePlayer() {
    // Set at once rather than when the dialog appears, so a second call during the two seconds
    // can't start another explosion or dialog.
    if (_loseShown) return;
    _loseShown = true;
    _revivalOpen = false;
    // Must come before the Invoke below: its delay is in game time, which stands still while the
    // scale is 0.
    engine::Time::SetTimeScale(1);
    gameState = GameState::Over;
    if (Player* p = Player::Ins()) {
        const engine::Vector3 at = p->transform()->position() + engine::Vector3(0, 1, 0);
        if (auto t = engine::Resources::Load<engine::Template>(kExplosion))
            engine::Instantiate(*t, at, engine::Quaternion::identity());
        else engine::Log::Error(kLog, "no explosion \"{}\"", kExplosion);
        // The plane is only switched off, after its position was read for the explosion.
        p->gameObject()->SetActive(false);
    }
    Invoke("ShowLoseDialog", kLoseDelay, [this] { ShowLoseDialog(); });
}

void GameManager::ShowLoseDialog() {
    gameState = GameState::Over;
    engine::Log::Info(kLog, "level {} lost: {} battle coins", challengeLevel, coinTotalGet().ToString());
    OverDialog::Show(false);
    Vorlash::Utils::ShowInter("lose");
}

void GameManager::ShowUpWeaponBtn() {
    // Once the upgrade is bought the button stays away for the rest of this manager's life.
    if (_hasUpedWeapon || gameState == GameState::Fly) return;
    if (engine::GameObject* b = upWeaponOnPause.get()) b->SetActive(true);
}

void GameManager::HideUpWeaponBtn() {
    if (engine::GameObject* b = upWeaponOnPause.get()) b->SetActive(false);
}

void GameManager::ClickOnUpWeapon() {
    // Sent for each click, even one refused for lack of rubies; the spending event at the end
    // follows a purchase only.
    BattleLinks::SendEvent("探索", "操作", "升级武器");
    if (CurrencyController::GetRuby() < kUpWeaponCost) {
        CommonTip::Show(LocalizedUtil::t("NoEnoughDiamonds"));
        return;
    }
    _hasUpedWeapon = true;
    CurrencyController::ChangeRuby(-kUpWeaponCost);
    // The purchase gives the same buff call as a revive.
    if (PlayerBuffManager* b = PlayerBuffManager::Ins()) b->RevivalGiven();
    HideUpWeaponBtn();
    BattleLinks::SendEvent("钻石消耗途径", "探索中购买升级武器", kUpWeaponCost);
}

// Not clamped to 1: the value is simply kills over target, for example 4 of 10 gives 0.4.
float GameManager::GetGameProgress() const { return _curentDestroy / static_cast<float>(_target); }

void GameManager::SetProgress(float progress) {
    if (UITopScore* hud = UITopScore::Ins()) hud->SetSliderProgress(progress);
}

}  // namespace Game
