#pragma once
// DropManager: the pick-up dropper of a scene that shoots (scene singleton). In the battle a kill
// drops an item in 20 of 100 kills (HP 5 %, shell 5 %, weapon 30 %, coins 60 % of those; a weapon
// drop locks weapon drops for weapomDropColdTime seconds of game time, and a weapon draw meanwhile
// drops nothing), and a living boss drops HP, shell or weapon items at intervals. On the home screen
// it rolls the rare weapon item at every kill: 4 in 100 kills drop an Up_Weapon_Main item where the
// enemy died, drawn on the sorting layer "Default" at order 1. The item templates are scene data;
// the first template whose root ItemBuff has a type is the one used for that type.
//
// Items come from its own pool: one collected or fallen goes back there (Release) rather than being
// destroyed, so steady drops build nothing once warm. dropItemsCount rises for every item it drops
// and falls for every item released or destroyed while out. While it lives it answers the home
// kill's drop roll (HomeCombatLinks). Main thread only; the drop is called from a contact callback
// and places the item at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/home_combat/BuffType.h"
#include "engine/assets/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/Pool.h"
#include "foundation/core/Singleton.h"

namespace Game {

class BaseEnemy;
class Enemy;
class ItemBuff;

class DropManager : public Singleton<DropManager> {
public:
    // Rolls are whole numbers from 1 to 100; from kMainDropFrom up the home kill drops.
    static constexpr int kMainDropFrom = 97;
    static constexpr const char* kSortingLayer = "Default";
    static constexpr int kSortingOrder = 1;

    std::vector<std::shared_ptr<engine::Template>> buffItemList;
    int32_t dropItemsCount = 0;
    bool justDropWeapons = false;
    float weapomDropColdTime = 4;

    // The home kill's roll; the item is built at the enemy's position. The built item or null.
    engine::GameObject* JustDropInMain(const Enemy& enemy);
    // The battle kill's roll, at the enemy's position. The built item or null.
    engine::GameObject* DropItem(const Enemy& enemy);
    // A boss drop near the boss (x within 0.5 of it), no weapon lock.
    engine::GameObject* JustDropFromBoss(const BaseEnemy& boss);
    void ResetWeaponDrop() { justDropWeapons = false; }
    // The kill roll's item type for draws r and s (1..100), or nullopt: nothing drops.
    static bool KillDropType(int r, int s, BuffType& out);
    static BuffType BossDropType(int r);
    // The item template of `type`, or null.
    std::shared_ptr<engine::Template> TemplateOf(BuffType type) const;
    // An item out of the pool is done: back to the pool when it came from there, else destroyed.
    void Release(ItemBuff& item);
    // An item out of the pool was destroyed.
    void ItemGone() { --dropItemsCount; }

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    engine::GameObject* Drop(BuffType type, engine::Vector3 at, int32_t score);

    bool _missingLogged = false;  // a missing template is said once
    engine::Ref<VelUtility::Pool<>> _pool;
    std::vector<engine::SpriteRenderer*> _sprites;  // scratch
};

}  // namespace Game
