#pragma once
// BossLinks: what the boss, its spawner and its weapons ask of systems outside their files: the
// battle session, the player's plane, the drops, the daily tasks and the combat sounds. One per
// world (a world service), so a test or a new run starts empty. Each owner installs its entries
// when it wakes and resets them when it is destroyed; an empty entry is skipped (no session in a
// test, no sounds without a sound controller). The functions must not keep raw pointers to
// objects: capture Refs. Main thread only.
#include <functional>

#include "battle/session/GameState.h"
#include "engine/math/Math.h"

namespace Game {

class Boss;

class BossLinks {
public:
    // The current world's links.
    static BossLinks& Current();

    // ---- Battle session ----
    std::function<GameState()> gameState;
    std::function<void(GameState)> setGameState;
    // GameManager.challengeLevel: the level being played.
    std::function<int()> challengeLevel;
    // GameManager.StartBouns: the bonus phase or the end of the level.
    std::function<void()> startBouns;

    // ---- Player's plane ----
    // Player.StopShoot: the plane's fire stops for good.
    std::function<void()> playerStopShoot;
    // Player.BeCrushByEnemy(hp change): minus a bullet's damage, or kBodyCrush for the boss's body.
    std::function<void(float)> beCrushByEnemy;
    // The plane's world position (aimed shots); empty: no plane.
    std::function<engine::Vector3()> playerPosition;

    // ---- Drops ----
    // DropManager.JustDropFromBoss.
    std::function<void(Boss&)> dropFromBoss;

    // ---- Run-wide services ----
    // DailyTask.AddTask(type, count) and DailyTask.AddAchievement(type, param, count).
    std::function<void(int, int)> addTask;
    std::function<void(int, int, int)> addAchievement;
    // GamingSoundController.PlayWaringClip / PlayBulletClip / PlayExplosionClip(volume).
    std::function<void()> playWaringClip;
    std::function<void()> playBulletClip;
    std::function<void(float)> playExplosionClip;

    // The battle state, or `fallback` without a session.
    GameState StateOr(GameState fallback) const { return gameState ? gameState() : fallback; }
    // True once the plane has died or the level is over: late kills change nothing then.
    bool IsOver() const { return StateOr(GameState::Play) == GameState::Over; }
    void Clear() { *this = BossLinks{}; }
};

}  // namespace Game
