/*
 * Selects which weapon pattern a plane uses and fires it in a routine. Awake indexes the pattern
 * lists by type, InitWeapon binds a table row and its list, and ChangeWeaponLevel moves
 * UsingWeapon within that list. FireLoop reads UsingWeapon afresh around each volley, so a level
 * change takes effect without restarting the loop. The speed mode is a flag that GetWeapon and the
 * interval calculation read; the speed events set it and notify the parent's CombatPlaceLink.
 */
#include "battle/player/WeaponController.h"

#include "battle/player/CombatPlaceLink.h"
#include "battle/player/WeaponLinks.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "data/events/EventManager.h"

namespace Game {

using GameClient::EventListener;

void WeaponController::Awake() {
    // A main controller created while speed x2 is already active has missed the start event, so it
    // asks for the current state.
    _isSpeedX2 = isMain && WeaponLinks::Current().IsSpeedX2();
    for (const WeaponList& list : allWeaponList) {
        const int32_t key = static_cast<int32_t>(list.weaponType);
        if (_allWeaponDir.count(key)) continue;  // the first list of a type wins
        _allWeaponDir.emplace(key, list.thisTypeWeapons);
    }
}

void WeaponController::Start() {
    if (!isMain) return;
    EventManager::SpeedStop().Register(EventListener::Bind(this, &WeaponController::OnSpeedStop));
    EventManager::SpeedStart().Register(EventListener::Bind(this, &WeaponController::OnSpeedStart));
    _listening = true;
}

void WeaponController::OnDestroy() {
    if (!_listening) return;
    // A fresh binding is built for the removal, so it must name the same object and method that
    // Start registered.
    EventManager::SpeedStop().Remove(EventListener::Bind(this, &WeaponController::OnSpeedStop));
    EventManager::SpeedStart().Remove(EventListener::Bind(this, &WeaponController::OnSpeedStart));
    _listening = false;
}

const std::vector<engine::Ref<Weapon>>* WeaponController::WeaponsOf(WeaponType type) const {
    auto it = _allWeaponDir.find(static_cast<int32_t>(type));
    return it == _allWeaponDir.end() ? nullptr : &it->second;
}

// Maps a requested level to a pattern by its Level, not by its index. Requests at or below the
// row's Weaponlevel give that base level, or one more in speed x2. From 5 up, the list size
// decides. Example with six patterns and base level 2: a request for 1 gives 2, or 3 in speed x2;
// a request for 7 gives 6, but 5 on a main plane outside speed x2, which keeps the last pattern
// for that mode.
Weapon* WeaponController::GetWeapon(int level) const {
    if (!_weapons) return nullptr;
    if (level <= _data.Weaponlevel) level = _isSpeedX2 ? _data.Weaponlevel + 1 : _data.Weaponlevel;
    if (level >= 5) level = static_cast<int>(_weapons->size()) - (!_isSpeedX2 && isMain ? 1 : 0);
    for (const auto& ref : *_weapons)
        if (Weapon* w = ref.get(); w && w->Level == level) return w;
    return nullptr;
}

int WeaponController::CurrentLevelOr(int fallback) const {
    Weapon* w = UsingWeapon.get();
    return w ? w->Level : fallback;
}

int WeaponController::InitWeapon(const GameClient::BasePlayerData& data, int weaponLevel, bool run) {
    const auto* list = WeaponsOf(static_cast<WeaponType>(data.arms));
    if (!list) {
        engine::Log::Error("weapon", "\"{}\": no weapon list for type {} (plane level {}); the weapon is unchanged",
                           name(), data.arms, data.lelver);
        return CurrentLevelOr(data.Weaponlevel);
    }
    _data = data;
    // Points into _allWeaponDir, so the entry must outlive the binding.
    _weapons = list;
    _bound = true;
    if (!UsingWeapon) {
        // -1 lies below the base level, so it selects the base pattern.
        Weapon* base = GetWeapon(-1);
        if (!base) {
            engine::Log::Error("weapon", "\"{}\": type {} has no pattern for its base level {}", name(), data.arms,
                               data.Weaponlevel);
            return data.Weaponlevel;
        }
        UsingWeapon = base;
        base->InitWeapon(_data, _isSpeedX2);
    }
    // ChangeWeaponLevel takes a difference, so the current level is subtracted here and added back
    // there: from level 2 to a wanted 4 the change is 2. The level returned can differ from the
    // wanted one, because GetWeapon adjusts it.
    const int level = ChangeWeaponLevel(weaponLevel - UsingWeapon->Level);
    if (run) StartShoot();
    return level;
}

// Returns the level in use afterwards, or 0 if nothing is bound. A change of 0 is useful too: it
// applies the current row and speed mode again.
int WeaponController::ChangeWeaponLevel(int change) {
    Weapon* current = UsingWeapon.get();
    if (!current || !_bound) {
        engine::Log::Error("weapon", "\"{}\": ChangeWeaponLevel before a weapon is bound", name());
        return 0;
    }
    // The outgoing laser is stopped while it is still current; once UsingWeapon moves on,
    // StopShoot would reach the new pattern instead.
    if (IsLaserType(current->weaponType)) current->StopShoot();
    Weapon* next = GetWeapon(current->Level + change);
    if (!next) {
        engine::Log::Error("weapon", "\"{}\": type {} has no pattern for level {} (asked {}); level {} is kept", name(),
                           _data.arms, current->Level + change, change, current->Level);
        next = current;
    }
    UsingWeapon = next;
    next->InitWeapon(_data, _isSpeedX2);
    return next->Level;
}

void WeaponController::StartShoot() {
    if (_isRun) return;
    if (!UsingWeapon) {
        engine::Log::Error("weapon", "\"{}\": StartShoot without a weapon", name());
        return;
    }
    // Set before the routine starts, because the routine can run up to its first wait at once and
    // clears the flag itself if the pattern is gone.
    _isRun = true;
    _loop = StartCoroutine(FireLoop());
}

void WeaponController::StopShoot() {
    if (!_isRun) return;
    _isRun = false;
    StopCoroutine(_loop);
    _loop = {};
    // Ending the loop just prevents further volleys; the pattern is told as well so that it can
    // end a lasting effect.
    if (Weapon* w = UsingWeapon.get()) w->StopShoot();
}

// Fires first and waits afterwards, so shooting begins without a delay. The loop is left only when
// the pattern no longer exists; clearing _isRun then allows a later StartShoot.
engine::Routine WeaponController::FireLoop() {
    for (;;) {
        Weapon* w = UsingWeapon.get();
        if (!w) break;
        w->Shoot();
        // The pattern may have changed during the volley: its interval counts.
        w = UsingWeapon.get();
        if (!w) break;
        co_await engine::WaitForSeconds(w->ShootInterval);
    }
    engine::Log::Error("weapon", "\"{}\": the current pattern is gone; the fire loop stops", name());
    _isRun = false;
}

void WeaponController::OnSpeedStart(const GameClient::ClientEvent&, GameClient::EventArgs) {
    // Recorded even when the plane is not shooting, so that the next weapon selection uses the
    // right mode. The notification below is limited to a plane that is firing.
    _isSpeedX2 = true;
    if (!UsingWeapon || !_isRun) return;
    if (engine::Transform* parent = transform()->parent())
        if (auto* place = parent->gameObject()->GetComponent<CombatPlaceLink>()) place->WeaponSpeedStart();
}

void WeaponController::OnSpeedStop(const GameClient::ClientEvent&, GameClient::EventArgs) {
    _isSpeedX2 = false;
    if (!UsingWeapon || !_isRun) return;
    if (engine::Transform* parent = transform()->parent())
        if (auto* place = parent->gameObject()->GetComponent<CombatPlaceLink>()) place->WeaponSpeedStop();
}

}  // namespace Game

// Returns false only when the value is not an object. A missing or bad weaponType is reported
// through the context and ends the read before the weapons; an absent thisTypeWeapons is accepted
// and leaves the list as it was.
bool engine::FieldCodec<Game::WeaponList>::Read(const json::JsonValue& v, Game::WeaponList& out, BindContext& c) {
    if (!v.IsObject()) return false;
    const json::JsonValue* type = v.Find("weaponType");
    if (!type || !FieldCodec<Game::WeaponType>::Read(*type, out.weaponType, c)) {
        c.Error("a weapon list needs a numeric \"weaponType\"");
        return true;
    }
    const json::JsonValue* list = v.Find("thisTypeWeapons");
    if (list && !FieldCodec<std::vector<Ref<Game::Weapon>>>::Read(*list, out.thisTypeWeapons, c))
        c.Error("\"thisTypeWeapons\" of type {} is not a list of paths", static_cast<int>(out.weaponType));
    return true;
}

engine::json::JsonValue engine::FieldCodec<Game::WeaponList>::Write(const Game::WeaponList& v) {
    json::JsonValue o = json::JsonValue::MakeObject();
    o.Set("weaponType", FieldCodec<Game::WeaponType>::Write(v.weaponType));
    return o;
}
