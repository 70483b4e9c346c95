#pragma once
// GameManager: the battle session of scene "Play" (scene singleton). It opens the level dialog when
// the scene has loaded, starts a level (InitGame), holds the battle state every actor reads, counts
// kills against the level's target, keeps the score, the battle's coins and diamonds, hands over to
// the boss, runs the bonus phase after the boss of a newest level, ends the level with the plane's
// exit flight, and handles death, the one revive and the win and lose dialogs.
//
// Two values outlive the scene (they belong to the world, so a new world starts without them):
// coinTotalGet (the coins of the battles since the last pay-in at home, paid in by the home
// screen's coin flight) and tryPlaneLevel (a plane lent for one level, -1 for none; cleared when the
// manager goes).
//
// Rules kept beyond the plain flow: kills and the boss's hand-over count only while the state is
// Play (a late shot after a death or the end cannot bring the win, the boss or the bonus phase); the
// coins of an earlier level that were not yet paid in at home are paid into the balance before a new
// level clears the total; the revive offer keeps the time scale at 0 while it is open.
//
// Main thread only; every operation may be called from contact, tween and routine callbacks.
#include <cstdint>

#include "battle/session/GameState.h"
#include "engine/core/Decimal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/Singleton.h"

namespace Game {

class Enemy;

class GameManager : public Singleton<GameManager> {
public:
    static constexpr int kDefaultTarget = 10;
    static constexpr int kUpWeaponCost = 3;
    static constexpr float kBonusTime = 20;
    static constexpr int kBonusTemplates = 5;  // "Bonus/Bonus1".."Bonus/Bonus5"
    static constexpr float kBonusSpacing = 0.6f;
    static constexpr float kBonusY = 6;
    static constexpr float kRevivalDelay = 1;  // real time
    static constexpr float kLoseDelay = 2;     // game time
    static constexpr float kRevivalHp = 100;
    static constexpr const char* kExplosion = "Explosion/Explosion_2";
    static constexpr const char* kRevivalDialog = "UI/RevivalDialog";

    // Coins won in the battles since the last pay-in at home; kept across scene loads.
    static engine::Decimal& coinTotalGet();
    // Plane level lent by the plane chooser's trial for one level; -1 for none.
    static int32_t& tryPlaneLevel();

    GameState gameState = GameState::Wait;
    bool waitForBonus = false;
    bool hasRevivalOnce = false;
    bool startCollectAllCoin = false;
    int32_t diamond = 0;
    int32_t challengeLevel = -1;
    engine::Ref<engine::GameObject> upWeaponOnPause;

    // Starts level `level`: map, plane, kill target and waves; the state stays Wait until the first
    // touch.
    void InitGame(int level);
    // A battle enemy shot down: its score, the kill count and the drop roll.
    void EnemyBeDestory(Enemy& enemy);
    void AddScore(int enemyScore);
    // Counts one kill toward the target (only in Play).
    void SetGameState();
    void AddCoin(const engine::Decimal& coin);
    void AddDiamond(int32_t amount);
    // From the boss, 1.5 s after its death began: bonus phase (newest level) or the end.
    void StartBouns();
    // Starts the end routine (a plane exit flight follows once the board is empty).
    void PrepareFinishGame();
    // The plane's HP reached 0 without an earlier revive.
    void ShowRevivalDialog();
    // The revive offer's video was watched.
    void RevivalPlayer();
    // The final death: explosion, the lose dialog 2 s later.
    void ExplorePlayer();
    void ShowWinDialog();
    void ShowLoseDialog();
    void ShowUpWeaponBtn();
    void HideUpWeaponBtn();
    void ClickOnUpWeapon();
    float GetGameProgress() const;
    // The state the boss asks for (PrepareWin at its killing hit); refused unless the level is in play.
    void SetState(GameState state);

    int Score() const { return _score; }
    int target() const { return _target; }
    float curentDestroy() const { return _curentDestroy; }
    bool hasGenerateBonus() const { return _hasGenerateBonus; }
    bool hasUpedWeapon() const { return _hasUpedWeapon; }
    // The revive offer is open (from the death until a revive or the final death).
    bool isRevivalOffered() const { return _revivalOpen; }
    // End routines started so far (each PrepareFinishGame starts one).
    int endRoutines() const { return _endRoutines; }
    // Bonus groups instantiated so far.
    int bonusGroups() const { return _bonusGroups; }

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine GenerateBonus();
    engine::Routine GoToEnd();
    void SetProgress(float progress);
    void Link();
    void Unlink();

    int _score = 0;
    int _target = kDefaultTarget;
    float _curentDestroy = 0;
    bool _hasUpedWeapon = false;
    float _bonusTime = kBonusTime;
    bool _hasGenerateBonus = false;
    bool _isShow = false;
    bool _revivalOpen = false;
    bool _loseShown = false;
    bool _levelStarted = false;
    bool _levelEnding = false;
    int _endRoutines = 0;
    int _bonusGroups = 0;
};

}  // namespace Game
