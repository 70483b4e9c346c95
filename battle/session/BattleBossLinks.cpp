// The battle session's side of the boss: the boss spawner's answer and the links the boss calls.
#include "battle/drops/DropManager.h"
#include "battle/enemies/Boss.h"
#include "battle/enemies/BossLinks.h"
#include "battle/enemies/BossSpawnController.h"
#include "battle/enemies/EnemyLinks.h"
#include "battle/player/Player.h"
#include "battle/session/BattleLinks.h"
#include "battle/session/GameManager.h"
#include "engine/core/Transform.h"


namespace Game {

// Without a spawner in the scene the answer is false.
bool BattleLinks::NeedSpawnBoss() {
    BossSpawnController* spawner = BossSpawnController::Ins();
    return spawner && spawner->NeedSpawnBoss();
}

// Fills the links through which boss code reaches the session. Each entry looks its singleton up
// when called and captures nothing, so it holds no pointer that could outlive a scene. When the
// target is absent, actions do nothing and queries return a fallback.
void BattleLinks::InstallBossLinks() {
    BossLinks& l = BossLinks::Current();
    l.gameState = [] {
        GameManager* g = GameManager::Ins();
        return g ? g->gameState : GameState::Wait;
    };
    l.setGameState = [](GameState s) {
        if (GameManager* g = GameManager::Ins()) g->SetState(s);
    };
    l.challengeLevel = [] {
        GameManager* g = GameManager::Ins();
        // -1 cannot be mistaken for a real level, which starts at 1.
        return g ? g->challengeLevel : -1;
    };
    l.startBouns = [] {
        if (GameManager* g = GameManager::Ins()) g->StartBouns();
    };
    l.playerStopShoot = [] {
        if (Player* p = Player::Ins()) p->StopShoot();
    };
    l.beCrushByEnemy = [](float change) {
        if (Player* p = Player::Ins()) p->BeCrushByEnemy(change);
    };
    l.playerPosition = [] {
        Player* p = Player::Ins();
        // With no player the boss gets a fixed point below the origin to aim at.
        return p ? p->transform()->position() : engine::Vector3(0, -10, 0);
    };
    l.dropFromBoss = [](Boss& boss) {
        if (DropManager* d = DropManager::Ins()) d->JustDropFromBoss(boss);
    };
    l.addTask = [](int type, int n) {
        // Forwarded at call time, so a handler set in EnemyLinks after this install is still
        // reached.
        if (const auto& f = EnemyLinks::Get().addTask) f(type, n);
    };
    l.addAchievement = [](int type, int param, int n) {
        if (const auto& f = EnemyLinks::Get().addAchievement) f(type, param, n);
    };
}

// Mirrors InstallBossLinks entry by entry; a link added there must be cleared here too, or it
// stays set after the reset.
void BattleLinks::ResetBossLinks() {
    BossLinks& l = BossLinks::Current();
    l.gameState = nullptr;
    l.setGameState = nullptr;
    l.challengeLevel = nullptr;
    l.startBouns = nullptr;
    l.playerStopShoot = nullptr;
    l.beCrushByEnemy = nullptr;
    l.playerPosition = nullptr;
    l.dropFromBoss = nullptr;
    l.addTask = nullptr;
    l.addAchievement = nullptr;
}

}  // namespace Game
