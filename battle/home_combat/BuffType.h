#pragma once
// BuffType: the kinds of pick-up items, as the item data numbers them. Up_Weapon_Main is the home
// screen's weapon item, applied by the combat places.
namespace Game {

enum class BuffType : int {
    Up_Weapon = 0,
    Up_HP = 1,
    Shell = 2,
    Add_Coin = 3,
    Magnet = 4,
    Diamond = 5,
    Up_Weapon_Main = 6,
    Other = 7,
};

}  // namespace Game
