#pragma once
// ItemBuff: a dropped pick-up item (the component of an item template). A plane of the home board
// standing on a combat place collects it by touch and hands it to that place's ParkPlaneBuff; a
// plane on a parking place leaves it alone. An item that falls to y = -5 or below is done. A done
// item goes back to the DropManager's pool when it came from there, else it is destroyed; while a
// DropManager lives, every item that is done or destroyed while out lowers its dropItemsCount once.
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

    BuffType type = BuffType::Up_Weapon;
    int32_t updataLevel = 1;
    int32_t dropEnemyScore = 0;

    // Collected: applied once, then the item is done (later touches in the same step do nothing).
    bool collected() const { return _collected; }
    // The drop manager: taken out of its pool again / returned to it.
    void Reuse() {
        _collected = false;
        _pooled = false;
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
};

}  // namespace Game
