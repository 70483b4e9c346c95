#pragma once
// CombatPlaceLink: the interface a home combat place (ParkingPlace) offers the weapon controller on
// its child: on the speed-x2 events the controller asks the place to pass the boost to the plane it
// holds (AirPlane.SpeedStart / SpeedStop). Implemented by a component on the controller's parent
// object; found by a component lookup, never owned. Called from event listeners on the main thread;
// the implementation may re-initialise the controller's weapon.
namespace Game {

class CombatPlaceLink {
public:
    virtual ~CombatPlaceLink() = default;
    virtual void WeaponSpeedStart() = 0;
    virtual void WeaponSpeedStop() = 0;
};

}  // namespace Game
