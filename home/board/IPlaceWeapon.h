#pragma once
// IPlaceWeapon: what a combat place needs of its weapon driver (the weapon controller of the shooting
// planes): bind a plane row and a weapon level, optionally starting the fire loop, and stop firing.
// The driver is a component on the combat place (or a child) that also implements this interface;
// ParkingPlace reaches it through its `weaponController` reference. Main thread only.
namespace GameClient {
class BasePlayerData;
}

class IPlaceWeapon {
public:
    virtual ~IPlaceWeapon() = default;
    // Binds `data` and moves to `weaponLevel`; starts firing when `run`. Returns the level in effect.
    virtual int InitWeapon(const GameClient::BasePlayerData& data, int weaponLevel, bool run) = 0;
    virtual void StopShoot() = 0;
};
