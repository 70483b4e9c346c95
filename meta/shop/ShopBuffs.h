#pragma once
// ShopBuffs: the shop's access to the four earnings buff levels (0..5 each), stored in the encrypted
// preferences under "unlocked_airline", "UnlockedOfflineItem", "CoinDiscount" and "DiamondDiscount"
// (integers, default 0). A stored level outside 0..5 reads as the nearest bound. Main thread only.
#include "meta/shop/ShopDialog.h"

namespace Meta {

class ShopBuffs {
public:
    static BuffLevels Read();
    // Stores `level` for the buff of `type` at once.
    static void Set(AirlineType type, int level);
};

}  // namespace Meta
