#pragma once
// WeaponController: the weapon of one shooting plane (the battle plane, the planes on the home
// board's combat places, the display planes). It holds, per weapon type, the ordered fire patterns
// (one per level, components on child objects that it only refers to), binds a plane row, picks the
// pattern for a level under the level rule, and runs a fire loop that fires the current pattern once
// per ShootInterval of game time.
//
// Level rule (GetWeapon): a level at or below the row's Weaponlevel becomes Weaponlevel (+1 during
// speed x2); a level of 5 or more becomes the number of patterns (minus 1 on a combat place without
// speed x2); the result is the pattern with that Level.
//
// With `isMain` (the combat places, whose parent carries a CombatPlaceLink) the controller reads the
// speed-x2 state when created and follows the SpeedStart / SpeedStop events. Missing data (no list
// for a row's type, no pattern for a computed level) is logged and the current pattern kept.
// Main thread only; the fire loop is a routine on this component and ends with it. Shoot, Stop and
// the level changes may be called from any callback, the patterns' own included.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "battle/player/Weapon.h"
#include "battle/player/WeaponType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "data/tables/BasePlayerData.h"
#include "platform/client/ClientEvent.h"

namespace Game {

// The patterns of one weapon type, one per level, in data order.
struct WeaponList {
    WeaponType weaponType = WeaponType::Line;
    std::vector<engine::Ref<Weapon>> thisTypeWeapons;
};

class WeaponController : public engine::MonoBehaviour {
public:
    std::vector<WeaponList> allWeaponList;
    engine::Ref<Weapon> UsingWeapon;
    bool isMain = true;

    // Binds `data` (its `arms` list), moves to `weaponLevel` through the level rule and, with `run`,
    // starts the fire loop. Returns the level reached.
    int InitWeapon(const GameClient::BasePlayerData& data, int weaponLevel, bool run);
    // Moves the current level by `change` through the level rule; returns the new Level. A beam of
    // the old pattern is switched off first.
    int ChangeWeaponLevel(int change);
    // The pattern for a requested level in the bound list, or null.
    Weapon* GetWeapon(int level) const;
    void StartShoot();
    void StopShoot();

    // Listeners of EventManager.SpeedStart / SpeedStop (registered only with isMain).
    void OnSpeedStart(const GameClient::ClientEvent& clientEvent, GameClient::EventArgs args);
    void OnSpeedStop(const GameClient::ClientEvent& clientEvent, GameClient::EventArgs args);

    bool isRunning() const { return _isRun; }
    bool isSpeedX2() const { return _isSpeedX2; }
    // The patterns under a type (null when the data has none).
    const std::vector<engine::Ref<Weapon>>* WeaponsOf(WeaponType type) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine FireLoop();
    int CurrentLevelOr(int fallback) const;

    std::unordered_map<int32_t, std::vector<engine::Ref<Weapon>>> _allWeaponDir;
    bool _isRun = false;
    const std::vector<engine::Ref<Weapon>>* _weapons = nullptr;
    bool _isSpeedX2 = false;
    GameClient::BasePlayerData _data;
    bool _bound = false;
    bool _listening = false;
    engine::RoutineHandle _loop;
};

}  // namespace Game

// Data form: {"weaponType": 2001, "thisTypeWeapons": ["Line/L1", "Line/L2", ...]} with the
// patterns named by their paths inside the template or scene.
template <>
struct engine::FieldCodec<Game::WeaponList> {
    static bool Read(const json::JsonValue& v, Game::WeaponList& out, BindContext& c);
    static json::JsonValue Write(const Game::WeaponList& v);
    static bool Parse(std::string_view, Game::WeaponList&, BindContext&) { return false; }
};
