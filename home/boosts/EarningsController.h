#pragma once
// EarningsController: the four shop buffs (levels 0-5, stored at once when set) turned into the rates
// the economy applies, and the five-fold boost: 60 s from its latest start during which home kills
// pay five times. The boost's end is also kept in GameData's LastFlyerTime, from which the home screen
// shows its gauge again after a battle; the controller lives on the persistent start-up object, so
// the x5 and the gauge agree across scene loads (both are lost at a restart).
//
// Persistent singleton (EarningsController::Ins()); while it lives it answers the price discounts
// (Vorlash::Utils) and the home kill rate. Main thread only.
#include <array>
#include <cstdint>

#include "foundation/core/Singleton.h"

struct Const {
    static constexpr std::array<int, 6> AirlineLevelPrices = {0, 150, 400, 800, 1500, 3000};
    static constexpr std::array<float, 6> AirlineIncreasePercent = {1.0f, 1.1f, 1.2f, 1.5f, 2.0f, 3.0f};
    static constexpr std::array<float, 6> PriceDecreasePercent = {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f};
};

class EarningsController : public Singleton<EarningsController> {
public:
    static constexpr int FiveRateTime = 60;
    static constexpr const char* kSpeedItemKey = "unlocked_airline";
    static constexpr const char* kOfflineItemKey = "UnlockedOfflineItem";
    static constexpr const char* kCoinDiscountKey = "CoinDiscount";
    static constexpr const char* kDiamondDiscountKey = "DiamondDiscount";

    int SpeedItem() const { return _speedItem; }
    int OfflineItem() const { return _offlineItem; }
    int CoinDiscount() const { return _coinDiscount; }
    int DiamondDiscount() const { return _diamondDiscount; }
    // Each stores the level (clamped to 0-5) at once.
    void SetSpeedItem(int level);
    void SetOfflineItem(int level);
    void SetCoinDiscount(int level);
    void SetDiamondDiscount(int level);

    float SpeedRate() const;
    float OfflineRate() const { return Const::AirlineIncreasePercent[static_cast<size_t>(_offlineItem)]; }
    float CoinRate() const { return Const::PriceDecreasePercent[static_cast<size_t>(_coinDiscount)]; }
    float DiamondRate() const { return Const::PriceDecreasePercent[static_cast<size_t>(_diamondDiscount)]; }
    bool IsFiveRate() const { return _fiveRate; }

    void StartFiveRate();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    static int ReadLevel(const char* key);
    void Link(bool on);

    bool _fiveRate = false;
    int _fiveRateGeneration = 0;
    int _speedItem = 0;
    int _offlineItem = 0;
    int _coinDiscount = 0;
    int _diamondDiscount = 0;
};
