#pragma once
// ParkPlaneBuff: the pick-up handler of one home combat place (a component on the place). A home
// weapon-up item touching a plane on the place raises that plane's weapon level for bulletBuffTime
// seconds; a second item within that time adds its levels and restarts the time. The magnet switch
// (GivenMagnetBuff) lasts magnetBuffTime seconds.
//
// Timers step every kStep seconds of game time by the engine's wait rule (a step is due on the first
// frame at which kStep has passed since the previous one), so at 60 frames a second a step takes two
// frames and the nominal seconds stretch accordingly; a timer ends after round(time / kStep) steps.
// Each plane that took an item keeps its own timer, so a plane's raise ends on time even when
// another plane takes an item on the same place meanwhile; `_plane` is the plane recorded last.
// Timers stop with the component. Main thread only; AddBuffToPark may be called from a contact
// callback.
#include <memory>
#include <vector>

#include "battle/home_combat/BuffType.h"
#include "battle/home_combat/BuffablePlane.h"
#include "battle/player/GameTimeSteps.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Game {

class ParkPlaneBuff : public engine::MonoBehaviour {
public:
    static constexpr double kStep = 0.02;
    static constexpr const char* kItemEffect = "ItemEffect";
    static constexpr int kEffectOrder = 5;

    float bulletBuffTime = 10;
    float magnetBuffTime = 3;
    float bulletPassTime = 0;
    float magnetPassTime = 0;
    bool isBulletActived = false;
    bool isMagnetActived = false;
    // The plane recorded last (its component).
    engine::Ref<engine::Component> _plane;

    // An item of `type` adding `updataLevel` weapon levels touched `plane` on this place.
    void AddBuffToPark(BuffType type, int updataLevel, BuffablePlane* plane);
    void GivenMagnetBuff();
    // Planes whose raise is still running (tests).
    int buffedPlaneCount() const { return static_cast<int>(_buffed.size()); }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct BuffedPlane {
        engine::Ref<engine::Component> plane;
        int steps = 0;
    };
    static int StepsFor(float seconds);
    void StepWeapon();
    void StepMagnet();

    std::vector<BuffedPlane> _buffed;
    std::shared_ptr<engine::Template> _effectTemplate;
    GameTimeSteps _bulletTimer;
    GameTimeSteps _magnetTimer;
    int _magnetSteps = 0;
};

}  // namespace Game
