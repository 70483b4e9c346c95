/*
 * Runs a plane's life on the board. Pointer callbacks pick it up and drag it, and Release decides
 * whether the drop moves, swaps, merges, dismantles or returns it. A merge has two stages: Merge
 * locks both planes and starts the animation, then a timer calls FinishMerge, which spawns the
 * result and destroys the pair. The plane's parkingPlace, its parent transform and the place's
 * ChangeShow state have to change together, which MoveToPlace does. PlaneIsPress is shared by the
 * whole board, so a press must end in OnMouseUp or OnDisable.
 */
#include "home/board/AirPlane.h"

#include <algorithm>
#include <string>

#include "battle/home_combat/ParkPlaneBuff.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "foundation/core/Timer.h"
#include "home/board/BoardLinks.h"
#include "home/board/ParkingManager.h"
#include "home/board/ParkingPlace.h"
#include "home/board/PlaneSprite.h"
#include "data/economy/Utils.h"
#include "data/tables/GameConfigLoader.h"
#include "data/record/GameData.h"

using Vorlash::Utils;

namespace {
constexpr std::string_view kLog = "AirPlane";
constexpr float kPointerDepth = 10.0f;
constexpr float kGuideDelay = 0.3f;

}  // namespace

void AirPlane::Awake() { _boxCollider2D = GetComponent<engine::BoxCollider2D>(); }

// The index counts from 0 and levels from 1: index 4 gives level 5, which is also the key of the
// table row.
void AirPlane::SetPlane(int index) {
    level = index + 1;
    speed = Utils::GetSpeed(index);
    PlaneSprite* atlas = PlaneSprite::Ins();
    engine::SpritePtr sprite = atlas ? atlas->GetSpriteByIndex(index) : nullptr;
    for (auto& r : sprites)
        if (engine::SpriteRenderer* s = r.get()) s->SetSprite(sprite);
    GameConfigLoader* tables = GameConfigLoader::Ins();
    const GameClient::BasePlayerData* row = tables ? tables->BasePlayData.Find(level) : nullptr;
    if (row) {
        _data = *row;
    } else {
        engine::Log::Error(kLog, "no \"BasePlayData\" row for plane level {}", level);
        // Cleared first, so a plane whose row is missing does not keep the stats of its former
        // level.
        _data = {};
        _data.lelver = level;
    }
    _weaponLevel = _data.Weaponlevel;
    RefreshWeapon(true);
}

// Outside a combat place this does nothing and the level is kept for a later call. On one, the
// driver's answer replaces _weaponLevel, so later additions build on the level it returned, and
// the medal shows that same level.
void AirPlane::RefreshWeapon(bool run) {
    ParkingPlace* place = parkingPlace.get();
    if (!place || !place->Combat) return;
    _weaponLevel = place->ActionWeapon(_data, _weaponLevel, run);
    if (engine::SpriteRenderer* m = medal.get()) {
        PlaneSprite* atlas = PlaneSprite::Ins();
        m->SetSprite(atlas ? atlas->GetMedalIcon(_weaponLevel) : nullptr);
    }
}

// The buff component sits on the place, not on the plane, so a plane gets the handler of the
// combat place it stands on and null elsewhere.
Game::ParkPlaneBuff* AirPlane::CombatBuffHandler() const {
    ParkingPlace* place = parkingPlace.get();
    return place && place->Combat ? place->GetComponent<Game::ParkPlaneBuff>() : nullptr;
}

void AirPlane::OriginWeaponLevel() {
    _weaponLevel = _data.Weaponlevel;
    RefreshWeapon(false);
}

void AirPlane::AddWeaponLevel(int add) {
    _weaponLevel += add;
    RefreshWeapon(false);
}

// Pair each call with SpeedStop: the level is shifted by one each way and the earlier value is not
// remembered.
void AirPlane::SpeedStart() {
    _weaponLevel += 1;
    RefreshWeapon(true);
}

void AirPlane::SpeedStop() {
    _weaponLevel -= 1;
    RefreshWeapon(true);
}

void AirPlane::IntoOrBackCombat(bool into) {
    // Stopped first, since two running scale tweens would both write the same transform.
    _scaleTween.Kill();
    _scaleTween = engine::Tween::Scale(transform(), into ? kCombatScale : kParkScale, kLookSeconds);
    if (engine::GameObject* f = fire.get()) f->SetActive(into);
    if (engine::SpriteRenderer* m = medal.get()) m->gameObject()->SetActive(into);
    if (engine::Behaviour* drift = randomMove.get()) drift->SetEnabled(into);
}

void AirPlane::MoveToPlace(ParkingPlace* nearPlace) {
    if (!nearPlace) return;
    BoardLinks::HideTip(this);
    // Has to run before parkingPlace is replaced, or the old place could no longer be reached from
    // here.
    if (ParkingPlace* old = parkingPlace.get()) old->ChangeShow(true);
    parkingPlace = nearPlace;
    // The parent is set before the moves below, because local zero means the new place only from
    // then on.
    transform()->SetParent(nearPlace->transform(), true);
    nearPlace->ChangeShow(false);
    _moveTween.Kill();
    // On a combat place the plane jumps into position, so it already stands there when
    // RefreshWeapon hands its level to the weapon driver.
    if (nearPlace->Combat) transform()->SetLocalPosition({0, 0, 0});
    else _moveTween = engine::Tween::LocalMove(transform(), {0, 0, 0}, kSettleSeconds);
    RefreshWeapon(true);
    IntoOrBackCombat(nearPlace->Combat);
    GameData* data = GameData::Ins();
    if (data && !data->IsGuideDone() && nearPlace->Combat) {
        // Three drops onto combat places finish the tutorial.
        if (data->CombatHelp2) data->CombatHelp3 = true;
        // The flags are tested from the last to the first, so one drop sets one new flag: the
        // first sets CombatHelp1, the second CombatHelp2, the third CombatHelp3. In the reverse
        // order a single drop would set all three.
        if (data->CombatHelp1) data->CombatHelp2 = true;
        data->CombatHelp1 = true;
        BoardLinks& links = BoardLinks::Get();
        if (links.hideGuides) links.hideGuides();
        data->SaveGame();
        if (links.guideUpdateAfter) links.guideUpdateAfter(kGuideDelay);
    }
}

void AirPlane::MoveToOriginal() {
    BoardLinks::PlaySound("Unswap");
    _moveTween.Kill();
    // Dragging changes the position but not the parent, so local zero is still the place the plane
    // came from.
    _moveTween = engine::Tween::LocalMove(transform(), {0, 0, 0}, kFlySeconds);
    // The press stopped the place's shooting and took off the combat look; this call and the one
    // to IntoOrBackCombat restore them if the place is a combat one.
    RefreshWeapon(true);
    ParkingPlace* place = parkingPlace.get();
    IntoOrBackCombat(place && place->Combat);
}

void AirPlane::PlayState(const char* state) {
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (animator && animator->controller()) animator->Play(state);
}

void AirPlane::PlayArrival() {
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (animator && animator->controller()) {
        animator->Play("MergeDone");
        return;
    }
    _scaleTween.Kill();
    // Starts at 0.6 * 0.4 = 0.24 and grows to 0.6; OutBack overshoots a little before it settles.
    const float from = kParkScale * kArrivalScaleFrom;
    transform()->SetLocalScale({from, from, from});
    _scaleTween = engine::Tween::Scale(transform(), kParkScale, kLookSeconds).SetEase(engine::Ease::OutBack);
}

// In a manual merge this is the dragged plane and plane2 the one it was dropped on; in an
// automatic one plane2 flies to this plane. Null, the plane itself, or a plane already merging or
// held is refused without any change.
void AirPlane::Merge(AirPlane* plane2, bool autoMerge) {
    if (!plane2 || plane2 == this) return;
    if (_isMerging || plane2->_isMerging) return;
    // A held plane is never merged away under the finger (else PlaneIsPress would stay set).
    if (_isPressed || plane2->_isPressed) return;
    // Set on both planes before anything else and not cleared again, so until FinishMerge destroys
    // them neither can be pressed, merged or swapped with.
    _isMerging = true;
    plane2->_isMerging = true;
    GameData* data = GameData::Ins();
    if (data && !data->IsGuideDone()) {
        data->MergePlaneHelp = true;
        if (BoardLinks::Get().hideGuides) BoardLinks::Get().hideGuides();
    }
    if (ParkingPlace* place = parkingPlace.get()) place->ChangeShow(true);
    if (ParkingPlace* place2 = plane2->parkingPlace.get()) place2->StopShoot();

    engine::Ref<AirPlane> self(this);
    engine::Ref<AirPlane> other(plane2);
    // This plane keeps its object active and hides just its sprites, so the "Merge" animation can
    // play on it; plane2 is switched off whole.
    auto arrived = [self, other] {
        if (AirPlane* a = self.get()) {
            a->PlayState("Merge");
            for (auto& r : a->sprites)
                if (engine::SpriteRenderer* own = r.get()) own->SetEnabled(false);
        }
        if (AirPlane* b = other.get()) b->gameObject()->SetActive(false);
    };
    plane2->_moveTween.Kill();
    if (autoMerge) {
        plane2->_moveTween = engine::Tween::Move(plane2->transform(), transform()->position(), kFlySeconds).OnComplete(arrived);
    } else {
        plane2->transform()->SetPosition(transform()->position());
        arrived();
    }
    // The board hosts the timer when there is one, rather than a plane that the merge itself is
    // going to destroy.
    engine::MonoBehaviour* host = ParkingManager::Ins();
    if (!host) host = this;
    // Both delays leave 0.4 s after the planes meet: the automatic one is 0.6 s with 0.2 s of
    // flight in it, the manual one 0.4 s with no flight.
    Timer::Schedule(host, autoMerge ? kAutoMergeDelay : kManualMergeDelay, [self, other, autoMerge] {
        if (AirPlane* a = self.get()) a->FinishMerge(other.get(), autoMerge);
    });
    const Utils::Hooks& hooks = Utils::Links();
    if (hooks.addTask) hooks.addTask(kMergeTask, 1);
    // Reports the level being made: two planes of level 4 count for level 5.
    if (hooks.addAchievement) hooks.addAchievement(kMergeTask, level + 1, 1);
}

void AirPlane::FinishMerge(AirPlane* plane2, bool autoMerge) {
    BoardLinks::HideTip(plane2);
    BoardLinks::HideTip(this);
    ParkingPlace* target = parkingPlace.get();
    // The result of a manual merge belongs where the plane was dropped, on plane2's place. An
    // automatic merge, or a plane2 that vanished meanwhile, uses this plane's own place.
    if (!autoMerge && plane2 && plane2->parkingPlace) target = plane2->parkingPlace.get();
    ParkingManager* board = ParkingManager::Ins();
    // The level of the pair serves as the index of the result: level 4 is passed as 4, which
    // SetPlane maps to level 5.
    AirPlane* made = board && target ? board->SpawnAPlane(level, target, true) : nullptr;
    if (made) {
        MergeEffect(made->transform());
        if (!autoMerge) PromoteLevel(made);
        made->RefreshWeapon(true);
    }
    if (plane2) engine::Destroy(plane2->gameObject());
    engine::Destroy(gameObject());
    GameData* data = GameData::Ins();
    // A result above the unlocked level raises the record by one and shows the new plane: with 5
    // unlocked, two planes of level 5 make it 6. Any other merge just plays the sound.
    if (data && data->UnlockPlaneLevel() < level + 1) {
        data->SetUnlockPlaneLevel(data->UnlockPlaneLevel() + 1);
        if (BoardLinks::Get().showMergeNewPlane) BoardLinks::Get().showMergeNewPlane(level + 1);
    } else {
        BoardLinks::PlaySound("Merge");
    }
    BoardLinks::GetTip();
}

void AirPlane::DismantlePlane() {
    BoardLinks::HideTip(this);
    BoardLinks::PlaySound("Goal");
    if (ParkingPlace* place = parkingPlace.get()) {
        place->ChangeShow(true);
        place->StopShoot();
    }
    static const engine::Decimal kShare = engine::Decimal::Parse(kDismantleShare);
    GameData* data = GameData::Ins();
    // Prices go by index, so a level 5 plane asks for index 4; a price of 300 pays back 150.
    if (data) data->AddCoin(Utils::GetPrice(level - 1) * kShare);
    if (BoardLinks::Get().showCoinEffect) BoardLinks::Get().showCoinEffect();
    BoardLinks::SendEvent("飞机回收", "解锁等级", std::to_string(data ? data->UnlockPlaneLevel() : level));
    engine::Destroy(gameObject());
}

void AirPlane::PromoteLevel(AirPlane* plane) {
    if (!plane || level > kHighestPromotableLevel || !Utils::IsGuideDone() || !Utils::GetRandom(kPromoteChance)) return;
    GameData* data = GameData::Ins();
    if (!data) return;
    // The offer stays below the unlocked level. With 10 unlocked, top is 9: a new plane of level 8
    // gets min(2 or 3, 1) = 1 level, and one of level 9 or more gets no offer.
    const int top = data->UnlockPlaneLevel() - 1;
    if (plane->level >= top) return;
    const int b = engine::Random::Range(kPromoteMin, kPromoteMax);
    if (BoardLinks::Get().showFreeUpgrade)
        BoardLinks::Get().showFreeUpgrade(plane->level - 1, plane, true, std::min(b, top - plane->level));
}

void AirPlane::UpgradeLevel(int add) {
    MergeEffect(transform());
    engine::Ref<AirPlane> self(this);
    engine::Tween::ShakeRotation(transform(), kUpgradeShakeSeconds, {0, 0, kUpgradeShakeDegrees},
                                 kUpgradeShakeVibrato, kUpgradeShakeRandomness).OnComplete([self, add] {
        AirPlane* a = self.get();
        if (!a) return;
        BoardLinks::HideTip(a);
        // Applied when the shake ends, from the level the plane has then: level 5 with add 2 gives
        // index 6, which is level 7.
        a->SetPlane(a->level + add - 1);
        BoardLinks::GetTip();
    });
}

void AirPlane::MergeEffect(engine::Transform* parent) { engine::Instantiate(std::string_view(kMergeEffect), parent); }

void AirPlane::SetSortingOrder(int order) {
    for (auto& r : sprites)
        if (engine::SpriteRenderer* s = r.get()) s->SetSortingOrder(order);
    // The medal lies one above its plane. A held plane at 10 therefore also covers the medals of
    // resting planes, which are at 5.
    if (engine::SpriteRenderer* m = medal.get()) m->SetSortingOrder(order + 1);
}

void AirPlane::MouseUp() {
    if (engine::BoxCollider2D* c = _boxCollider2D.get()) c->SetEnabled(true);
    SetSortingOrder(kRestOrder);
    BoardLinks::Get().PlaneIsPress = false;
}

void AirPlane::OnMouseDown() {
    // A plane in a merge is already promised to it.
    if (BoardLinks::IsDialogShowed() || _isMerging) return;
    BoardLinks::HideTip(this);
    if (engine::BoxCollider2D* c = _boxCollider2D.get()) c->SetEnabled(false);
    SetSortingOrder(kHeldOrder);
    if (ParkingPlace* place = parkingPlace.get()) place->StopShoot();
    // A flight still running would keep pulling the plane away from the finger.
    _moveTween.Kill();
    _isPressed = true;
    BoardLinks::Get().PlaneIsPress = true;
    // Only the look changes here; parkingPlace stays as it was, so a failed drop knows where to
    // return.
    IntoOrBackCombat(false);
}

void AirPlane::OnMouseDrag() {
    if (!_isPressed || BoardLinks::IsDialogShowed()) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector2 p = engine::Input::mousePosition();
    // A screen point has no depth, so a fixed distance from the camera is supplied.
    engine::Vector3 world = cam->ScreenToWorldPoint({p.x, p.y, kPointerDepth});
    transform()->SetPosition(world);
}

void AirPlane::OnMouseUp() {
    // A press that OnMouseDown refused leaves the flag false, so its release is ignored here.
    if (!_isPressed) return;
    // Cleared before Release because Merge refuses a held plane; otherwise a drop onto an equal
    // plane would not merge.
    _isPressed = false;
    Release();
    MouseUp();
}

// The test matters: a plane that is not held, such as plane2 switched off in a merge, must not
// clear PlaneIsPress while another one is being dragged.
void AirPlane::OnDisable() {
    // A held plane that leaves the board lets go of the screen.
    if (_isPressed) {
        _isPressed = false;
        BoardLinks::Get().PlaneIsPress = false;
    }
}

// The order of the tests decides. No other place nearby means the bin or the way back; then come
// an empty place, the tutorial's limits, a merge, and last a swap. From tutorial step 2 on, late
// blocks the ordinary move to an empty place.
void AirPlane::Release() {
    const bool guideDone = Utils::IsGuideDone();
    const int step = BoardLinks::GuideStep();
    const bool late = !guideDone && step > 1;
    ParkingManager* board = ParkingManager::Ins();
    const engine::Vector3 pos = transform()->position();
    ParkingPlace* nearPlace = board ? board->GetNearestPlace(pos) : nullptr;
    // Taken now because MoveToPlace overwrites parkingPlace, and a swap still has to send the
    // other plane to this one's old place.
    ParkingPlace* own = parkingPlace.get();

    if (!nearPlace || nearPlace == own) {
        const auto& bin = BoardLinks::Get().deleteBinPosition;
        std::optional<engine::Vector3> binPos = bin ? bin() : std::nullopt;
        // The bin works only after the tutorial, so a plane the tutorial needs cannot be
        // dismantled.
        if (binPos && guideDone && Utils::ComparePosition(pos, *binPos, kBinDistance, kBinDistance)) DismantlePlane();
        else MoveToOriginal();
        return;
    }
    if (nearPlace->IsEmpty() && !late) {
        MoveToPlace(nearPlace);
        return;
    }
    // Step 3 accepts nothing but a combat place without a plane; any other drop goes back.
    if (late && step == 3) {
        if (nearPlace->Combat && !nearPlace->GetPlane()) MoveToPlace(nearPlace);
        else MoveToOriginal();
        return;
    }
    AirPlane* plane2 = nearPlace->GetPlane();
    // In step 2 a drop onto a place with an Id above 1 is sent back, whatever plane stands there.
    if (!plane2 || plane2->_isMerging || (late && step == 2 && nearPlace->Id > 1)) {
        MoveToOriginal();
        return;
    }
    // Planes of the highest level have nothing to merge into, so two of them fall through to the
    // swap.
    if (plane2->level == level && level < PlaneSprite::LevelCount()) {
        // Merge brings plane2 to this plane's position, so this plane has to be on the target
        // place first.
        transform()->SetPosition(nearPlace->transform()->position());
        Merge(plane2, false);
        return;
    }
    // Swap.
    ParkingPlace* remembered = own;
    nearPlace->StopShoot();
    MoveToPlace(nearPlace);
    plane2->MoveToPlace(remembered);
    // plane2's move has just called ChangeShow(true) on nearPlace as the place it left, though
    // this plane now stands there; this sets it back.
    nearPlace->ChangeShow(false);
    BoardLinks::GetTip();
}
