#pragma once
// PlayerBuffManager: applies a pick-up to the battle plane (scene singleton of "Play"): a timed
// weapon upgrade, HP, a timed shell, a coin burst and a diamond that fly to the HUD, and a timed
// magnet. Each timed buff counts whole steps of 0.02 s of game time (its time divided by 0.02: 500
// for the 10-s weapon, 150 for the 3-s shell and magnet); a second item of a kind restarts the full
// count. Weapon and shell buffs are refused once the state is Over; their HUD indicators show the
// time left. Main thread only; called from contact callbacks.
#include <cstdint>

#include "battle/home_combat/BuffType.h"
#include "engine/core/Decimal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "foundation/core/Singleton.h"

namespace Game {

class ItemBuff;

class PlayerBuffManager : public Singleton<PlayerBuffManager> {
public:
    static constexpr float kStep = 0.02f;
    static constexpr int kTopWeapon = 999;
    static constexpr int kWeaponReset = -10;
    static constexpr float kHpItem = 10;
    static constexpr float kCoinBase = 1.08f;
    static constexpr int kMaxCoinLevel = 420;
    static constexpr const char* kItemEffect = "ItemEffect";
    static constexpr const char* kCoinPrefab = "CoinPrefab";
    static constexpr const char* kDiamondPrefab = "DiamondPrefab";

    float bulletBuffTime = 10;
    float shellBuffTime = 3;
    float magnetBuffTime = 3;
    float bulletPassTime = 0;
    float shellPassTime = 0;
    float magnetPassTime = 0;
    engine::Ref<engine::GameObject> bulletBuffObj;
    engine::Ref<engine::GameObject> shellBuffObj;
    engine::Ref<engine::Image> bulletRemainTimer;
    engine::Ref<engine::Image> shellRemainTimer;
    bool isBulletActived = false;
    bool isShellActived = false;
    bool isMagnetActived = false;

    // An item touched the plane.
    void AddBuffToPlayer(BuffType type, int updataLevel, engine::Vector3 at);
    void AddBuffToPlayer(const ItemBuff& buff);
    // The top weapon for its buff time and the shell (revive, weapon boost).
    void RevivalGiven();
    void GivenMagnetBuff();
    void UpdateWeapon(int level);
    void EnableShell();
    void EnableMagnet();

    // The coins of one coin item at `level`: 100 x 1.08^clamp(level, 1, 420) in single precision,
    // kept to 7 significant digits.
    static engine::Decimal CoinValue(int level);
    // Coin objects and diamonds flying to the HUD now (tests).
    int flightsStarted() const { return _flights; }

protected:
    void OnDestroy() override;

private:
    enum class Kind { Weapon, Shell, Magnet };
    struct Timed {
        bool* active;
        float* pass;
        float* time;
        int steps;
    };
    void StartTimed(Kind kind);
    engine::Routine Countdown(Kind kind);
    void EndTimed(Kind kind);
    Timed Slot(Kind kind);
    void CoinBurst(engine::Vector3 at);
    void DiamondFlight(engine::Vector3 at);

    int _weaponStep = 0;
    int _shellStep = 0;
    int _magnetStep = 0;
    int _flights = 0;
};

}  // namespace Game
