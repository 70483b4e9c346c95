#pragma once
// AirPlane: a plane on the home board, a sprite object parented under a place. The player presses,
// drags and lets it go; where it lands decides: an empty place (it moves), a plane of its level (the
// two merge into the next level), another plane (they swap), the delete bin (dismantled for half the
// price of a new one), anywhere else (it flies back). On a combat place it takes the combat look
// (smaller, fire, weapon medal, drift) and the place's weapon driver fires at its weapon level.
//
// Made from the template "UI/Plane" by ParkingManager::SpawnAPlane; destroyed by a merge or a
// dismantle, or with the scene. Main thread only. Pointer callbacks come from the physics module;
// tweens and the merge timer refer to planes by weak reference, so a plane may vanish meanwhile.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "battle/home_combat/BuffablePlane.h"
#include "data/tables/BasePlayerData.h"

class ParkingPlace;

class AirPlane : public engine::MonoBehaviour, public Game::BuffablePlane {
public:
    static constexpr const char* kMergeEffect = "UI/MergeEffect";
    static constexpr int kRestOrder = 4;
    static constexpr int kHeldOrder = 10;
    static constexpr float kCombatScale = 0.5f;
    static constexpr float kParkScale = 0.6f;
    // A plane born on the board grows from this share of kParkScale.
    static constexpr float kArrivalScaleFrom = 0.4f;
    // Seconds: the look changing between park and combat, a plane flying back or to its merge
    // partner, and settling onto a new parking place.
    static constexpr float kLookSeconds = 0.2f;
    static constexpr float kFlySeconds = 0.2f;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr float kBinDistance = 0.5f;
    static constexpr float kManualMergeDelay = 0.4f;
    static constexpr float kAutoMergeDelay = 0.6f;
    static constexpr int kMergeTask = 1001;
    // A manual merge of planes up to kHighestPromotableLevel offers a free upgrade by kPromoteMin to
    // kPromoteMax - 1 levels, kPromoteChance times in 100.
    static constexpr int kHighestPromotableLevel = 34;
    static constexpr int kPromoteChance = 20;
    static constexpr int kPromoteMin = 2;
    static constexpr int kPromoteMax = 4;
    // A dismantled plane pays this share of a new one's price (see DismantlePlane).
    static constexpr const char* kDismantleShare = "0.5";
    // The shake of a free upgrade: seconds, strength (degrees about z), vibrato, randomness.
    static constexpr float kUpgradeShakeSeconds = 0.3f;
    static constexpr float kUpgradeShakeDegrees = 50.0f;
    static constexpr int kUpgradeShakeVibrato = 10;
    static constexpr float kUpgradeShakeRandomness = 180.0f;

    int level = 0;
    float speed = 0;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    engine::Ref<engine::GameObject> fire;
    engine::Ref<engine::SpriteRenderer> medal;
    // The drift component (enabled only in the combat look); optional.
    engine::Ref<engine::Behaviour> randomMove;
    engine::Ref<ParkingPlace> parkingPlace;

    int CombatPower() const { return _data.CombatEffectiveness; }
    int weaponLevel() const { return _weaponLevel; }
    bool isMerging() const { return _isMerging; }
    // The player holds this plane (pressed and not yet let go).
    bool isPressed() const { return _isPressed; }
    const GameClient::BasePlayerData& data() const { return _data; }

    void SetPlane(int index);
    void RefreshWeapon(bool run);
    void OriginWeaponLevel() override;
    void AddWeaponLevel(int add) override;
    Game::ParkPlaneBuff* CombatBuffHandler() const override;
    void SpeedStart();
    void SpeedStop();
    void IntoOrBackCombat(bool into);
    void MoveToPlace(ParkingPlace* nearPlace);
    void MoveToOriginal();
    void Merge(AirPlane* plane2, bool autoMerge);
    void DismantlePlane();
    void PromoteLevel(AirPlane* plane);
    void UpgradeLevel(int add);
    void MergeEffect(engine::Transform* parent);
    void MouseUp();
    // The arrival of a merged plane (the animation "MergeDone", or a scale-up without an animator).
    void PlayArrival();

    void Awake() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnDisable() override;

private:
    void Release();
    void SetSortingOrder(int order);
    void FinishMerge(AirPlane* plane2, bool autoMerge);
    void PlayState(const char* state);

    engine::Ref<engine::BoxCollider2D> _boxCollider2D;
    GameClient::BasePlayerData _data;
    int _weaponLevel = 0;
    bool _isMerging = false;
    bool _isPressed = false;
    engine::Tween _moveTween;
    engine::Tween _scaleTween;
};
