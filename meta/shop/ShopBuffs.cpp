#include "meta/shop/ShopBuffs.h"

#include <algorithm>

#include "foundation/security/PlayerPrefsAES.h"

namespace Meta {

namespace {
constexpr const char* kKeys[4] = {"unlocked_airline", "UnlockedOfflineItem", "CoinDiscount", "DiamondDiscount"};
}  // namespace

BuffLevels ShopBuffs::Read() {
    BuffLevels out;
    for (int t = 0; t < 4; ++t) out.levels[t] = std::clamp(QuibPlugin::PlayerPrefsAES::GetInt(kKeys[t], 0), 0, 5);
    return out;
}

void ShopBuffs::Set(AirlineType type, int level) {
    QuibPlugin::PlayerPrefsAES::SetInt(kKeys[static_cast<int>(type)], std::clamp(level, 0, 5));
}

}  // namespace Meta
