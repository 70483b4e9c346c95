#pragma once
// GiftBoxController: the home screen's gift-box feature. Every 10 s, once the tutorial is done and
// unless suspended (`pause`, set while a box or shop dialog is open), it drops a free box on the first
// empty parking place: a plane of a level somewhat below the highest unlocked, one box in twenty a
// higher box. It also runs the flyer's cycle (hidden for `_flyerInterval` s, then shown with its
// animator state "flyer" for `_flyerWaitTime` s; the server object "Flyer" with "Interval" and
// "WaitTime" may change both), and it tells the board how boxes are saved and put back.
//
// Scene singleton (GiftBoxController::Ins()) of the home scene. Main thread only. Its loop and timers
// die with it; when it goes it empties the board links it filled in.
#include <functional>
#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "foundation/core/Singleton.h"

class GiftBox;
class ParkingPlace;

class GiftBoxController : public Singleton<GiftBoxController> {
public:
    static constexpr float kFreeBoxInterval = 10.0f;
    static constexpr float kFreeBoxOpenTime = 10.0f;
    static constexpr int kHigherChance = 5;
    static constexpr const char* kFlyerState = "flyer";

    // Free boxes are suspended (shared by the higher-box, shop and flyer dialogs; kept for the run,
    // i.e. the world, across scene loads).
    static bool& pause();

    engine::Ref<engine::GameObject> flyerObj;
    // The flyer's offer, a screen of the offers feature (a folder above), opened by its path.
    static constexpr const char* kFlyerDialog = "UI/FlyerDialog";

    // HomeController::GetBuyIndex(a, b): U = the highest unlocked level; 0 when U - a < 1, else a
    // random level from max(U - b, 1) to U - a inclusive, as a plane index (level - 1).
    static int GetBuyIndex(int a, int b);
    // HomeController::SpawnABox through the board link when the home screen controller set one, else
    // a box from the template "UI/GiftBox" directly.
    GiftBox* SpawnABox(ParkingPlace* place, int planeIndex, bool higherBox, float openTime);

    // One round of the free-box loop: the box it dropped, or null.
    GiftBox* CheckGiftBox();
    void ShowFlyerDialog();
    void PauseFlyer();
    void StartFlyer();
    void CloseFlyer();
    void ConfigOnChange();

    float flyerInterval() const { return _flyerInterval; }
    float flyerWaitTime() const { return _flyerWaitTime; }

    void Start() override;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    engine::Routine FreeBoxLoop();

    std::shared_ptr<engine::Template> _boxTemplate;
    float _flyerInterval = 180;
    float _flyerWaitTime = 60;
    engine::Ref<engine::Animator> _animator;
    engine::RoutineHandle _flyerTimer;
    bool _ownsSpawnLink = false;
    bool _subscribed = false;
};
