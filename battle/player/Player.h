#pragma once
// Player: the player's plane in scene "Play" (scene singleton). Before a level it shows the chosen
// plane firing its top weapon behind the level dialog (DisPlayPlane); Init prepares it for the level
// and plays its fly-in tweens; the first touch starts the fly-in (state Fly), whose end starts the
// battle (Play). A finger steers it: absolute (DownFinger, the record's MoveFollow on: toward the
// finger, 0.8 above it) or relative (FollowFinger: keeping the offset of the touch-down, moves of
// 0.04 or less ignored), both clamped to x [-2.5, 2.5], y [-5, 4.5] at MoveSpeed; a sideways move
// banks the sprite. It keeps its HP (death hands over to the battle session), runs its own fire loop
// while the state is Play, flashes red for the revive offer and flies out at the end.
//
// Pointer input comes from the engine's input (mouse button 0 is the finger) and is read only after
// the fly-in tween ended; the UI above the board takes the pointer first. Main thread only; every
// operation may be called from contact, tween and routine callbacks.
#include <vector>

#include "battle/player/WeaponController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/UITweener.h"
#include "engine/ui/EventSystem.h"
#include "foundation/core/Singleton.h"
#include "data/tables/BasePlayerData.h"

namespace Game {

enum class MoveStatus { Left = 0, Normal = 1, Right = 2 };
enum class MoveMethod { DownFinger = 0, FollowFinger = 1 };

class Player : public Singleton<Player> {
public:
    static constexpr float kMinX = -2.5f, kMaxX = 2.5f, kMinY = -5.0f, kMaxY = 4.5f;
    static constexpr float kFingerOffsetY = 0.8f;
    static constexpr float kJitter = 0.04f;
    static constexpr float kTilt = 0.08f;
    static constexpr float kExitY = 6;
    static constexpr float kExitSpeed = 15;
    static constexpr int kPreviewWeaponLevel = 10;
    static constexpr const char* kPlaneAtlas = "Atlas/UpPlane";

    engine::Ref<engine::GameObject> normal;
    engine::Ref<engine::GameObject> left;
    engine::Ref<engine::GameObject> right;
    float MoveSpeed = 10;
    float Hp = 100;
    engine::Ref<engine::SpriteRenderer> mainPlane;
    std::vector<engine::Ref<engine::SpriteRenderer>> otherPlanes;
    engine::Ref<WeaponController> weaponController;
    // The fly-in tweens of Init, played forward (scene data); the scale one ends the set-up.
    engine::Ref<engine::TweenPosition> flyInMove;
    engine::Ref<engine::TweenScale> flyInScale;
    bool isGameInit = false;
    float curHp = 100;
    bool isPress = false;
    bool isWin = false;

    // The plane sprite of level `level` (1-based), or null.
    static engine::SpritePtr PlaneSpriteOf(int level);

    void Init(const GameClient::PlayerData& data);
    void DisPlayPlane(const GameClient::BasePlayerData& data);
    void StopDisPlayPlane();
    void SetPlayerHP(float addHP);
    void BeCrushByEnemy(float damage) { SetPlayerHP(damage); }
    // Stops the weapon and the fire loop for good (the boss was destroyed).
    void StopShoot();
    void WaverPlane();
    void StopWaver();
    void FlyAcrossTheBoard();
    bool IfTouchUI() const;
    void CheckHelp();

    MoveStatus moveStatus() const { return _moveStatus; }
    void SetMoveStatus(MoveStatus status);
    MoveMethod moveMethod() const { return _moveMethod; }
    void SetMoveMethod(MoveMethod m) { _moveMethod = m; }
    // The point the plane steers toward this frame (tests).
    engine::Vector3 steerTarget() const { return _steerTarget; }
    bool isFiring() const { return _fireLoop.running(); }

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

private:
    void StartFly();
    void Steer(engine::Vector3 finger);
    void MoveToward(engine::Vector3 target);
    void SetSprite(const engine::SpritePtr& sprite);
    engine::Routine FireLoop();
    engine::Routine ExitFlight();
    static engine::Vector3 FingerWorld();

    MoveStatus _moveStatus = MoveStatus::Normal;
    MoveMethod _moveMethod = MoveMethod::DownFinger;
    engine::Vector3 lastDownPosition;
    engine::Vector3 dir;
    engine::Vector3 _steerTarget;
    bool _showHelpDialog = false;
    engine::Tween _tweener;
    engine::Tween _flyTween;
    float _lastPositionX = 0;
    GameClient::PlayerData _data;
    engine::RoutineHandle _fireLoop;
    bool _fireStopped = false;
    mutable std::vector<engine::RaycastResult> _hits;  // scratch of IfTouchUI
};

}  // namespace Game
