#pragma once
// ShopDialog: the plane and buff shop. Tab 0 lists the plane rows (PlaneItem, one per plane level);
// tab 1 the twenty buff offers: five levels of the four buffs (online earnings, offline earnings,
// coin-price discount, diamond-price discount), bought with diamonds one level at a time: a level
// opens once all four buffs hold the level below it.
//
// Opened by Show over the dimmed backdrop; a SingleUiBehaviour (Ins() is the open shop, read by its
// cells). While it is open the free gift boxes are suspended; every way out (its close button, the
// back key, a close by the stack) lets them fall again. The buff levels belong to the earnings buffs
// (EarningsController, through ShopBuffs); the offers are rebuilt from them at every opening and purchase.
// Main thread only; cell clicks may rebuild the list.
#include <vector>

#include "engine/core/Component.h"
#include "ui/framework/SingleUiBehaviour.h"
#include "ui/widgets/SimpleScroller.h"
#include "ui/widgets/TabBehaviour.h"

namespace Meta {

enum class AirlineType : int { Online = 0, Offline = 1, CoinDiscount = 2, DiamondDiscount = 3 };

// One buff offer.
struct AirlineInfo {
    static constexpr int kOwned = 0, kBuyable = 1, kLocked = 2;

    AirlineInfo(AirlineType type, int level, int unlockType);

    AirlineType Type;
    int UnlockType;  // kOwned, kBuyable or kLocked
    int Level;       // 1..5
    int Cost;        // diamonds
    int IncreaseVal; // the percent shown
};

// The four buff levels (0..5 each) in offer order: online, offline, coin discount, diamond discount.
struct BuffLevels {
    int levels[4] = {0, 0, 0, 0};
    int operator[](AirlineType t) const { return levels[static_cast<int>(t)]; }
};

class ShopDialog : public QuibUI::SingleUiBehaviour<ShopDialog> {
public:
    static constexpr const char* kTemplate = "UI/ShopDialog";
    static constexpr float kSmoothTime = 0.2f;

    engine::Ref<SimpleScroller> planeScroller;
    engine::Ref<SimpleScroller> airlineScroller;
    engine::Ref<TabBehaviour> _tab;

    static void Show();

    // The twenty offers for `levels`, level by level, each level in type order.
    static std::vector<AirlineInfo> BuildAirlineInfos(const BuffLevels& levels);
    // The buff grid's item that the buff tab scrolls to: the first offer of the level below the
    // first locked one (16 when none is locked).
    static int AirlineScrollIndex(const std::vector<AirlineInfo>& infos);

    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnUIClose() override;

    void AirlineTabClick();
    void CloseDialog();
    // After a purchase: the offers rebuilt and the visible cells refreshed in place.
    void RefreshAirline();
    void UpdatePlaneItems();
    void UpdateAirlineItems();
    void RefreshAirlineData();
    void PlanSmoothTo();

    const std::vector<AirlineInfo>& airlineInfos() const { return _airlineInfos; }

private:
    std::vector<AirlineInfo> _airlineInfos;
    bool _open = false;
};

}  // namespace Meta
