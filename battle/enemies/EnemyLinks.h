#pragma once
// EnemyLinks: what the enemies, the wave spawner and the background movers call outside their own
// folders: the battle session, the player's plane, the home screen's mini battle and the run-wide
// services (daily tasks, sounds). Each owner fills its entries when it starts and clears them when it
// is destroyed; an empty entry means the owner is not in the scene (no battle session on the home
// screen, no home mini battle in the battle scene, no daily tasks in a test). Main thread only.
#include <cstdint>
#include <functional>

#include "data/tasks/DailyTask.h"

#include "battle/session/GameState.h"

class RankData;

namespace Game {

class Enemy;

struct EnemyLinks {
    // ---- Battle session (GameManager) ----
    // The battle state; empty: no battle session.
    std::function<GameState()> gameState;
    // GameManager.challengeLevel: the level being played.
    std::function<int()> challengeLevel;
    // GameManager.EnemyBeDestory: score, kill count and drop roll of a killed battle enemy.
    std::function<void(Enemy&)> enemyBeDestory;

    // ---- Player's plane ----
    // PlayerBuffManager.isShellActived.
    std::function<bool()> isShellActived;
    // Player.BeCrushByEnemy(hp change): the change is minus the enemy's Damage.
    std::function<void(float)> beCrushByEnemy;

    // ---- Home mini battle ----
    // RankManager.NowRankData: the current rank row; empty or null: home enemies keep their values.
    std::function<const RankData*()> nowRankData;
    // A home kill, before the enemy explodes: coins, coin flight, rank progress, weapon-up drop.
    std::function<void(Enemy&)> homeKill;
    // A home enemy at the bottom wall, after it exploded: coin flight, saving pot, wall flash.
    std::function<void(Enemy&)> homeWall;

    // ---- Run-wide services ----
    // DailyTask.AddTask(type, count) and DailyTask.AddAchievement(type, param, count).
    std::function<void(int, int)> addTask = [](int type, int n) { DailyTask::AddTask(type, n); };
    std::function<void(int, int, int)> addAchievement = [](int type, int param, int n) {
        DailyTask::AddAchievement(type, param, n);
    };
    // GamingSoundController.PlayBulletClip / PlayExplosionClip(volume).
    std::function<void()> playBulletClip;
    std::function<void(float)> playExplosionClip;

    // The current world's links (a world service: a new world starts with every entry empty).
    static EnemyLinks& Get();
    // True while a battle session is linked.
    bool HasBattle() const { return static_cast<bool>(gameState); }
    // The battle state, or `fallback` without a battle session.
    GameState StateOr(GameState fallback) const { return gameState ? gameState() : fallback; }
};

}  // namespace Game
