/*
 * Shows a plane and lets it fire in turns for the new-plane dialog. SetPlane sets the picture,
 * readies the weapon driver and starts FireCycle, which switches shooting on and off; ShowTop then
 * deals with drawing order and colliders of the weapon in use.
 */
#include "home/shop/DisplayPlane.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "home/board/PlaneSprite.h"
#include "data/tables/GameConfigLoader.h"

namespace {
constexpr std::string_view kLog = "DisplayPlane";
}  // namespace

// Levels count from 1 and sprites from 0, so level 3 shows sprite 2. The picture is set even if
// the battle row is missing.
void DisplayPlane::SetPlane(int level) {
    GameConfigLoader* tables = GameConfigLoader::Ins();
    const GameClient::PlayerData* row = tables ? tables->GetTargetPlayerData(level) : nullptr;
    if (engine::SpriteRenderer* r = plane.get())
        if (PlaneSprite* sprites = PlaneSprite::Ins()) r->SetSprite(sprites->GetSpriteByIndex(level - 1));
    Game::WeaponController* weapons = weaponController.get();
    if (!row || !weapons) {
        engine::Log::Error(kLog, "plane level {} has no battle row or the display no weapon driver: nothing fires",
                           level);
        return;
    }
    weapons->InitWeapon(*row, kWeaponLevel, true);
    // The old routine goes first; two cycles at once would flip the same _pause flag and cut each
    // other's shooting short.
    StopCoroutine(_cycle);
    _cycle = StartCoroutine(FireCycle());
}

engine::Routine DisplayPlane::FireCycle() {
    for (;;) {
        Game::WeaponController* weapons = weaponController.get();
        if (!_pause) {
            co_await engine::WaitForSeconds(kRest);
            _pause = true;
            // Fetched again after the wait, since the weapon driver may have gone in the meantime.
            if ((weapons = weaponController.get())) weapons->StartShoot();
        } else {
            co_await engine::WaitForSeconds(kFire);
            _pause = false;
            if ((weapons = weaponController.get())) weapons->StopShoot();
        }
    }
}

void DisplayPlane::ShowTop() {
    if (engine::SpriteRenderer* r = plane.get()) r->SetSortingOrder(kPlaneOrder);
    Game::WeaponController* weapons = weaponController.get();
    Game::Weapon* pattern = weapons ? weapons->UsingWeapon.get() : nullptr;
    if (!pattern) return;
    std::vector<engine::SpriteRenderer*> renderers;
    pattern->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(renderers, true);
    for (engine::SpriteRenderer* r : renderers) {
        // Reaches the colliders that sit on the same object as a sprite renderer.
        if (engine::Collider2D* c = r->GetComponent<engine::Collider2D>()) c->SetEnabled(false);
        r->SetSortingLayerName("Default");
        r->SetSortingOrder(kPatternOrder);
    }
}
