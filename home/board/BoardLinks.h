#pragma once
// BoardLinks: what the board asks of the home screen's other features, as links those features fill
// in when they start (the home screen controller, the tutorial guide, the sounds, the free-upgrade
// offer, the gift boxes). An empty link means the feature is not in the scene: the board then behaves
// as if it answered "no" or did nothing. PlaneIsPress is the home screen's "a plane is held" flag.
//
// One per world (a world service): a new world (a restart, a test) starts with every link empty.
// Each feature clears its links when it is destroyed. Main thread only; a link may call back into
// the board.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "data/record/SaveObject.h"

namespace engine {
class GameObject;
}
class AirPlane;
class ParkingPlace;

struct BoardLinks {
    // ---- Home screen controller ----
    // HomeController::IsDialogShowed: a dialog is open over the home screen.
    std::function<bool()> isDialogShowed;
    // HomeController::HideTip(plane) (null: whatever the hint shows) and GetTip (starts the hint check).
    std::function<void(AirPlane*)> hideTip;
    std::function<void()> getTip;
    // HomeController::ShowMergeNewPlane(level): queues the new-plane dialog.
    std::function<void(int)> showMergeNewPlane;
    // HomeController::ShowCoinEffect: the coins flying out of the delete bin.
    std::function<void()> showCoinEffect;
    // The delete bin's world position (HomeController::deleteBin); empty: no bin, nothing is dismantled.
    std::function<std::optional<engine::Vector3>()> deleteBinPosition;
    // ---- Tutorial guide ----
    // GuideManager::ShowGuide, the guide's current step (2 merge, 3 combat); empty: no guide (0).
    std::function<int()> guideStep;
    std::function<void()> hideGuides;
    std::function<void(float)> guideUpdateAfter;
    // ---- Sounds: Sound.Play(Others.<name>) with "Goal", "Merge", "Unswap", "MergeNew" ----
    std::function<void(std::string_view)> playSound;
    // ---- Free-upgrade offer: FreeUpgrade.Show(owner, planeIndex, plane, afterMerge, add) ----
    std::function<void(int planeIndex, AirPlane* plane, bool afterMerge, int add)> showFreeUpgrade;
    // ---- Gift boxes (objects tagged "Box" on places) ----
    // What a box on the board saves (GiftBox planeIndex + 1, IsHigher); empty result: not saved.
    std::function<std::optional<BoxObject>(engine::GameObject* box)> describeBox;
    // HomeController::SpawnABox(place, planeIndex, higherBox, openTime).
    std::function<void(ParkingPlace*, int planeIndex, bool higherBox, float openTime)> spawnBox;
    // ---- No-money offer (NoMoneyDialog.Show), offered instead of the toast once exploring is open ----
    std::function<void()> showNoMoney;

    // HomeController.PlaneIsPress: a plane is held.
    bool PlaneIsPress = false;

    // The current world's links.
    static BoardLinks& Get();

    // Convenience calls that test the link first.
    static bool IsDialogShowed() { return Get().isDialogShowed && Get().isDialogShowed(); }
    static void HideTip(AirPlane* plane) {
        if (Get().hideTip) Get().hideTip(plane);
    }
    static void GetTip() {
        if (Get().getTip) Get().getTip();
    }
    static int GuideStep() { return Get().guideStep ? Get().guideStep() : 0; }
    static void PlaySound(std::string_view name) {
        if (Get().playSound) Get().playSound(name);
    }
    // An analytics event with one text value, through the client (nothing without one).
    static void SendEvent(const std::string& id, const std::string& key, const std::string& value);
    // A number stays a number on its way to the analytics.
    static void SendEvent(const std::string& id, const std::string& key, int64_t value);
};
