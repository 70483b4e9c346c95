/*
 * Reads and writes the four buff levels through the running EarningsController, or straight in the
 * encrypted preferences when there is none. Both paths keep levels within 0..5 where this code
 * clamps them: on every write, and on reads from the preferences.
 */
#include "meta/shop/ShopBuffs.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "home/boosts/EarningsController.h"

namespace Meta {

namespace {
// Indexed by the AirlineType value, so the order must stay online, offline, coin discount, diamond
// discount, the order in which Read fills its levels too.
constexpr const char* kKeys[4] = {EarningsController::kSpeedItemKey, EarningsController::kOfflineItemKey,
                                  EarningsController::kCoinDiscountKey, EarningsController::kDiamondDiscountKey};
}  // namespace

BuffLevels ShopBuffs::Read() {
    BuffLevels out;
    if (EarningsController* e = EarningsController::Ins()) {
        out.levels[0] = e->SpeedItem();
        out.levels[1] = e->OfflineItem();
        out.levels[2] = e->CoinDiscount();
        out.levels[3] = e->DiamondDiscount();
        return out;
    }
    // No controller (a scene without one): the stored levels it would read.
    for (int t = 0; t < 4; ++t) out.levels[t] = std::clamp(QuibPlugin::PlayerPrefsAES::GetInt(kKeys[t], 0), 0, 5);
    return out;
}

void ShopBuffs::Set(AirlineType type, int level) {
    // Clamped before either path, so a request for level 7 is stored as 5 with or without a
    // controller.
    level = std::clamp(level, 0, 5);
    EarningsController* e = EarningsController::Ins();
    if (!e) {
        engine::Log::Warning("ShopBuffs", "no earnings controller: buff {} stored at level {} for the next start",
                             static_cast<int>(type), level);
        QuibPlugin::PlayerPrefsAES::SetInt(kKeys[static_cast<int>(type)], level);
        return;
    }
    switch (type) {
        case AirlineType::Online: e->SetSpeedItem(level); break;
        case AirlineType::Offline: e->SetOfflineItem(level); break;
        case AirlineType::CoinDiscount: e->SetCoinDiscount(level); break;
        case AirlineType::DiamondDiscount: e->SetDiamondDiscount(level); break;
    }
}

}  // namespace Meta
