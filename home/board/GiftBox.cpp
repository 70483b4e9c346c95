/*
 * Runs a box from its drop onto a place to the plane that replaces it. Spawn sets the box up and
 * starts its timer; the timer and a tap both end in Click, which either hands a higher box to its
 * dialog or opens the box. Opening has two steps, OpenBox at once and FinishOpen after the
 * animation delay, and `_opened` keeps a second tap in between from starting another.
 */
#include "home/board/GiftBox.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"
#include "foundation/core/Timer.h"
#include "home/board/BoardLinks.h"
#include "home/board/GiftBoxDialog.h"
#include "home/board/ParkingManager.h"
#include "home/board/ParkingPlace.h"
#include "data/economy/Utils.h"
#include "data/record/GameData.h"

namespace {
constexpr std::string_view kLog = "GiftBox";
}  // namespace

void GiftBox::SetBox(int index, ParkingPlace* place, bool isHigher) {
    planeIndex = index;
    parkPlace = place;
    _isHigher = isHigher;
    if (isHigher)
        if (engine::SpriteRenderer* r = boxRenderer.get()) r->SetSprite(higherBox);
}

void GiftBox::StartAutoOpen(float time) {
    // A higher box waits for a tap, so no timer is started for it.
    if (_isHigher) return;
    Timer::StopRoutine(this, _autoOpen);
    _autoOpen = Timer::Schedule(this, time, [this] { Click(); });
}

void GiftBox::OnMouseUpAsButton() { Click(); }

void GiftBox::Click() {
    // The box its own dialog holds: a tap on it (or through the dialog's buttons above it) would open
    // it a second time under the dialog.
    if (_opened || _inDialog || !gameObject()->IsAlive()) return;
    // While some dialog is already open, a tapped higher box skips its own dialog and opens like a
    // plain one, giving a single plane.
    if (_isHigher && !BoardLinks::IsDialogShowed()) {
        GiftBoxDialog::Show(this);
        return;
    }
    OpenBox();
    Timer::Schedule(this, kOpenDelay, [this] { FinishOpen(); });
}

void GiftBox::OpenBox() {
    _opened = true;
    // A tap can come before the automatic open; the waiting timer is dropped, as the box is now
    // opening.
    Timer::StopRoutine(this, _autoOpen);
    if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->SetTrigger(kOpenTrigger);
}

void GiftBox::FinishOpen() {
    ParkingPlace* place = parkPlace.get();
    ParkingManager* board = ParkingManager::Ins();
    // The box leaves its place first, so that the place reads as free for the plane.
    engine::Destroy(gameObject());
    if (place && board) board->SpawnAPlane(planeIndex, place, false);
    else engine::Log::Error(kLog, "box of plane {} opened without its place or the board: no plane", planeIndex);
    BoardLinks::GetTip();
    GameData* data = GameData::Ins();
    // The interstitial is asked for only once the highest unlocked level has reached the free
    // level; without game data it is skipped.
    if (data && data->UnlockPlaneLevel() >= GameData::FreeLevel()) Vorlash::Utils::ShowInter(kInterPlacement);
}

GiftBox* GiftBox::Spawn(const engine::Template& original, ParkingPlace* place, int planeIndex, bool higherBox,
                        float openTime) {
    if (!place) {
        engine::Log::Error(kLog, "SpawnABox without a place");
        return nullptr;
    }
    if (!place->IsEmpty()) {
        engine::Log::Error(kLog, "SpawnABox on place {}, which is taken: no box", place->Id);
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(original, place->transform());
    if (!go) return nullptr;
    GiftBox* box = go->GetComponent<GiftBox>();
    if (!box) {
        engine::Log::Error(kLog, "the box template has no GiftBox");
        // The instance is already a child of the place, so it is removed rather than left standing
        // there.
        engine::Destroy(go);
        return nullptr;
    }
    const engine::Vector3 at = place->transform()->position();
    go->transform()->SetPosition(at + engine::Vector3(0, kDropHeight, 0));
    engine::Tween::Move(go->transform(), at, kDropTime);
    // SetBox must run before StartAutoOpen, which reads the higher flag set here; in the other
    // order a higher box would get a timer too.
    box->SetBox(planeIndex, place, higherBox);
    box->StartAutoOpen(openTime);
    return box;
}
