#pragma once
// IPlaceWeapon: what a combat place needs of a weapon driver other than Game::WeaponController (which
// it calls directly): bind a plane row and a weapon level, optionally starting the fire loop, and stop
// firing. The driver is a component that also implements this interface; ParkingPlace reaches it
// through its `weaponController` reference. Main thread only.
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
