/*
 * Keeps four buff levels and a temporary five-fold boost, and publishes the resulting rates to the
 * economy and home combat code. OnAwake loads the levels and then installs the callbacks through
 * Link; the setters clamp, update the field and store it, so the callbacks give the new rate at
 * the next call. OnDestroy removes the callbacks again.
 */
#include "home/boosts/EarningsController.h"

#include <algorithm>

#include "battle/home_combat/HomeCombatLinks.h"
#include "data/economy/Utils.h"
#include "data/record/GameData.h"
#include "engine/core/Log.h"
#include "foundation/core/TimeUtil.h"
#include "foundation/core/Timer.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "home/board/HomeController.h"

namespace {
constexpr std::string_view kLog = "EarningsController";
// The levels index the six-entry tables in Const without a further check, so each one passes
// through here before it is kept.
int Clamp(int level) { return std::clamp(level, 0, 5); }
}  // namespace

int EarningsController::ReadLevel(const char* key) {
    const int stored = QuibPlugin::PlayerPrefsAES::GetInt(key, 0);
    if (stored < 0 || stored > 5) engine::Log::Warning(kLog, "stored level {} of \"{}\" is out of 0-5: clamped", stored, key);
    return Clamp(stored);
}

void EarningsController::OnAwake() {
    _speedItem = ReadLevel(kSpeedItemKey);
    _offlineItem = ReadLevel(kOfflineItemKey);
    _coinDiscount = ReadLevel(kCoinDiscountKey);
    _diamondDiscount = ReadLevel(kDiamondDiscountKey);
    Link(true);
}

void EarningsController::OnDestroy() {
    // A duplicate being destroyed must not cut the links of the instance that is still registered.
    if (EarningsController* c = Ins(); c && c != this) return;
    Link(false);
}

void EarningsController::Link(bool on) {
    auto& utils = Vorlash::Utils::Links();
    auto& combat = Game::HomeCombatLinks::Get();
    if (!on) {
        utils.coinRate = nullptr;
        utils.diamondRate = nullptr;
        combat.speedRate = nullptr;
        return;
    }
    // The instance is looked up at each call instead of being captured. The fallbacks are neutral:
    // a discount of 0 or, for the kill rate, a factor of 1.
    utils.coinRate = [] { return Ins() ? Ins()->CoinRate() : 0.0f; };
    utils.diamondRate = [] { return Ins() ? Ins()->DiamondRate() : 0.0f; };
    combat.speedRate = [] { return Ins() ? Ins()->SpeedRate() : 1.0f; };
}

void EarningsController::SetSpeedItem(int level) {
    _speedItem = Clamp(level);
    QuibPlugin::PlayerPrefsAES::SetInt(kSpeedItemKey, _speedItem);
}
void EarningsController::SetOfflineItem(int level) {
    _offlineItem = Clamp(level);
    QuibPlugin::PlayerPrefsAES::SetInt(kOfflineItemKey, _offlineItem);
}
void EarningsController::SetCoinDiscount(int level) {
    _coinDiscount = Clamp(level);
    QuibPlugin::PlayerPrefsAES::SetInt(kCoinDiscountKey, _coinDiscount);
}
void EarningsController::SetDiamondDiscount(int level) {
    _diamondDiscount = Clamp(level);
    QuibPlugin::PlayerPrefsAES::SetInt(kDiamondDiscountKey, _diamondDiscount);
}

float EarningsController::SpeedRate() const {
    // Level 3 gives 1.5, or 7.5 while the five-fold boost runs.
    return Const::AirlineIncreasePercent[static_cast<size_t>(_speedItem)] * (_fiveRate ? 5.0f : 1.0f);
}

void EarningsController::StartFiveRate() {
    _fiveRate = true;
    // The value stored is the moment the boost ends, not the moment it started.
    if (GameData* data = GameData::Ins()) data->LastFlyerTime = UI::TimeUtil::Timestamp() + FiveRateTime;
    if (HomeController* home = HomeController::Ins()) home->SetFiveRateBuff(static_cast<float>(FiveRateTime));
    // Only the latest start ends the boost.
    const int generation = ++_fiveRateGeneration;
    // With starts at 0 s and 40 s, the first timer fires at 60 s holding generation 1 against a
    // current 2 and does nothing; the second ends the boost at 100 s.
    Timer::Schedule(this, static_cast<float>(FiveRateTime), [this, generation] {
        if (generation == _fiveRateGeneration) _fiveRate = false;
    });
}
