#pragma once
// BuffablePlane: what a plane of the home board offers the weapon-up pick-ups and the place's buff
// handler (ParkPlaneBuff): its weapon raised and put back, and the handler of the combat place that
// holds it. Implemented by the board's plane component (a folder above this one); found by a
// component lookup on the object a pick-up touched, never owned. Main thread only; called from
// contact callbacks and the handler's timers.
namespace Game {

class ParkPlaneBuff;

class BuffablePlane {
public:
    virtual ~BuffablePlane() = default;
    // The pick-up handler of the combat place the plane stands on; null off a combat place.
    virtual ParkPlaneBuff* CombatBuffHandler() const = 0;
    virtual void AddWeaponLevel(int add) = 0;
    virtual void OriginWeaponLevel() = 0;
};

}  // namespace Game
