/*
 * Builds the shop's two lists and keeps them in step with the game state. Plane rows come from
 * GameData; buff offers are computed from the levels ShopBuffs reads, held in _airlineInfos and
 * copied into the scroller. A purchase is followed by RefreshAirline, which recomputes the offers
 * before the cells are redrawn. The _open flag pairs the pause of the gift boxes at opening with
 * its release at closing.
 */
#include "meta/shop/ShopDialog.h"

#include <any>
#include <cmath>

#include "data/economy/Utils.h"
#include "data/record/GameData.h"
#include "engine/core/Log.h"
#include "home/board/BoardLinks.h"
#include "home/board/GiftBoxController.h"
#include "home/boosts/EarningsController.h"
#include "meta/dialogs/FeatureDialog.h"
#include "meta/shop/ShopBuffs.h"
#include "ui/framework/ModMenu.h"

namespace Meta {

AirlineInfo::AirlineInfo(AirlineType type, int level, int unlockType)
    : Type(type), UnlockType(unlockType), Level(level), Cost(0), IncreaseVal(0) {
    // Must come before the table lookups, which use the level as an index. Parameter and member
    // are both reset, so price, percent and shown level agree.
    if (level < 0 || level > 5) {
        engine::Log::Error("ShopDialog", "buff offer of level {} outside 0..5: shown at level 0", level);
        Level = level = 0;
    }
    const size_t l = static_cast<size_t>(level);
    Cost = Const::AirlineLevelPrices[l];
    const bool earnings = type == AirlineType::Online || type == AirlineType::Offline;
    // Single precision, as the tables hold them: 100 x 1.1f is 110.000002, never 109.99.
    const float percent = 100.0f * (earnings ? Const::AirlineIncreasePercent[l] : Const::PriceDecreasePercent[l]);
    // The small addition lets a product a hair below a whole number still floor to that number.
    IncreaseVal = static_cast<int>(std::floor(percent + 1e-4f));
}

void ShopDialog::Show() { FeatureDialog::Open(kTemplate); }

std::vector<AirlineInfo> ShopDialog::BuildAirlineInfos(const BuffLevels& levels) {
    std::vector<AirlineInfo> infos;
    infos.reserve(20);
    int lowest = 5;
    // The weakest buff decides which levels are open. With levels 2, 1, 1, 1 the lowest is 1:
    // level 1 is all owned, level 2 has online owned and the other three buyable, and levels 3 to
    // 5 are locked.
    for (int l : levels.levels) lowest = std::min(lowest, l);
    for (int level = 1; level <= 5; ++level) {
        const bool open = lowest >= level - 1;
        for (int t = 0; t < 4; ++t) {
            const int unlock = !open ? AirlineInfo::kLocked
                                     : (levels.levels[t] >= level ? AirlineInfo::kOwned : AirlineInfo::kBuyable);
            infos.emplace_back(static_cast<AirlineType>(t), level, unlock);
        }
    }
    return infos;
}

int ShopDialog::AirlineScrollIndex(const std::vector<AirlineInfo>& infos) {
    // Stands for one past the last level, so with nothing locked the result is 4 * 6 - 8 = 16, the
    // first offer of level 5.
    int level = 6;
    for (const AirlineInfo& info : infos)
        if (info.UnlockType == AirlineInfo::kLocked) {
            level = info.Level;
            break;
        }
    // Four offers per level: a first locked level of 3 gives 4, where level 2 begins. Level 1 is
    // open even with all buffs at 0, so the lowest result for built offers is 0.
    return 4 * level - 8;
}

void ShopDialog::OnUIShow(const QuibUI::ShowArgs& args) {
    SingleUiBehaviour::OnUIShow(args);
    _open = true;
    GiftBoxController::pause() = true;
    UpdatePlaneItems();
    UpdateAirlineItems();
    if (TabBehaviour* tab = _tab.get()) tab->TabChanged(0);
    PlanSmoothTo();
    if (GameData* data = GameData::Ins()) data->SetShopRedPoint(false);
    BoardLinks::SendEvent("打开窗口", "类型", "飞机商店");
    Vorlash::Utils::ShowBanner(true);
}

void ShopDialog::OnUIClose() {
    SingleUiBehaviour::OnUIClose();
    // However the shop goes (its button, the back key, the stack), the free boxes fall again.
    if (_open) GiftBoxController::pause() = false;
    _open = false;
    Vorlash::Utils::ShowBanner(false);
}

void ShopDialog::PlanSmoothTo() {
    GameData* data = GameData::Ins();
    SimpleScroller* scroller = planeScroller.get();
    if (!data || !scroller) return;
    const int unlocked = data->UnlockPlaneLevel();
    // Early planes need no scroll; at level 7 the list moves to item 2.
    if (unlocked > 6) scroller->SmoothScrollTo(unlocked - 5, kSmoothTime);
}

void ShopDialog::UpdatePlaneItems() {
    SimpleScroller* scroller = planeScroller.get();
    GameData* data = GameData::Ins();
    if (!scroller) return;
    std::vector<std::any> rows;
    if (data) {
        rows.reserve(data->PlaneInfos.size());
        for (const PlaneInfo& info : data->PlaneInfos) rows.emplace_back(info);
    }
    scroller->SetDatas(std::move(rows));
}

void ShopDialog::RefreshAirlineData() { _airlineInfos = BuildAirlineInfos(ShopBuffs::Read()); }

void ShopDialog::UpdateAirlineItems() {
    // The offers are rebuilt even without a scroller, because AirlineTabClick computes its target
    // from them.
    RefreshAirlineData();
    SimpleScroller* scroller = airlineScroller.get();
    if (!scroller) return;
    std::vector<std::any> cells(_airlineInfos.begin(), _airlineInfos.end());
    scroller->SetDatas(std::move(cells));
}

void ShopDialog::RefreshAirline() {
    // Comes first: the visible cells are redrawn from the new offers, not from those before the
    // purchase.
    RefreshAirlineData();
    SimpleScroller* scroller = airlineScroller.get();
    if (!scroller) return;
    scroller->SetData(std::vector<std::any>(_airlineInfos.begin(), _airlineInfos.end()));
    scroller->RefreshVisibleItems();
}

void ShopDialog::AirlineTabClick() {
    if (SimpleScroller* scroller = airlineScroller.get())
        scroller->SmoothScrollTo(AirlineScrollIndex(_airlineInfos), kSmoothTime);
}

void ShopDialog::CloseDialog() {
    if (!_open) return;
    GiftBoxController::pause() = false;
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
}

}  // namespace Meta
