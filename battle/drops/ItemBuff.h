#pragma once
// ItemBuff: a dropped pick-up item (the component of an item template). The battle plane (tag
// "Player") collects it by touch and hands it to the PlayerBuffManager with the pick-up sound; a plane
// of the home board standing on a combat place collects it and hands it to that place's
// ParkPlaneBuff; a plane on a parking place leaves it alone. At the end of a battle level without a
// bonus phase (GameManager::startCollectAllCoin) every item flies to the plane and pays coins; while
// the magnet is on, items within its radius are drawn to it. An item that falls to y = -5 or below
// is done. A done
// item goes back to the DropManager's pool when it came from there, else it is destroyed; while a
// DropManager lives, every item it dropped that is done or destroyed while out lowers its
// dropItemsCount once (items of authored groups, never counted, lower nothing).
//
// The item's motion (falling, drifting) is template data (a body and a trigger collider). Owned by
// its object; the contact callback may destroy it.
#include <cstdint>

#include "battle/home_combat/BuffType.h"
#include "engine/core/GameObject.h"
#include "engine/render/EnumCodec.h"

namespace engine {
SKY_NAMED_ENUM(Game::BuffType, "Up_Weapon", "Up_HP", "Shell", "Add_Coin", "Magnet", "Diamond", "Up_Weapon_Main",
               "Other")
}  // namespace engine

namespace Game {

class ItemBuff : public engine::MonoBehaviour {
public:
    static constexpr float kFloorY = -5.0f;
    static constexpr const char* kPlaneTag = "Plane";
    static constexpr const char* kPlayerTag = "Player";
    static constexpr float kCollectSpeed = 8;

    BuffType type = BuffType::Up_Weapon;
    int32_t updataLevel = 1;
    int32_t dropEnemyScore = 0;

    // Collected: applied once, then the item is done (later touches in the same step do nothing).
    bool collected() const { return _collected; }
    // The drop manager: taken out of its pool again / returned to it.
    void Reuse() {
        _collected = false;
        _pooled = false;
        _counted = true;
    }
    void MarkPooled() { _pooled = true; }

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnDestroy() override;

private:
    void Done();

    bool _collected = false;
    bool _pooled = false;  // idle in the pool: not counted as out
    // Dropped by the DropManager (counted in dropItemsCount); items of authored groups are not.
    bool _counted = false;
};

}  // namespace Game
