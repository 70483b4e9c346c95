/*
 * Draws a prize on opening, shows its panel and settles it through Pay. The draw and its figures
 * are fixed in OnUIShow, so the prize shown is the prize handed over. AdClick pays after a video
 * and GetReward at once; both copy the prize out of the dialog first and close before paying. The
 * pause set on opening is undone in OnUIClose, so a close that comes from the stack releases it
 * too.
 */
#include "meta/offers/FlyerDialog.h"

#include <algorithm>
#include <string>

#include "data/economy/Utils.h"
#include "data/record/GameData.h"
#include "engine/core/Random.h"
#include "foundation/localization/LocalizedUtil.h"
#include "home/board/BoardLinks.h"
#include "home/board/GiftBoxController.h"
#include "home/board/ParkingManager.h"
#include "home/board/PlaneSprite.h"
#include "home/boosts/EarningsController.h"
#include "meta/offers/FiveRate.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/CommonTip.h"

namespace Meta {

namespace {
constexpr const char* kEvent = "飞行物奖励";
const char* TypeName(FlyerType t) {
    switch (t) {
        case FlyerType::TwoPlane: return "TwoPlane";
        case FlyerType::FiveRate: return "FiveRate";
        case FlyerType::Coins: return "Coins";
    }
    return "Coins";
}
}  // namespace

FlyerType FlyerDialog::TypeOf(int r) {
    // In the table's order; the first whose running sum exceeds the draw.
    const std::pair<FlyerType, int> prob[] = {{FlyerType::TwoPlane, 40}, {FlyerType::FiveRate, 30}, {FlyerType::Coins, 30}};
    int sum = 0;
    for (const auto& [type, percent] : prob) {
        sum += percent;
        // Draws 0-39 give TwoPlane, 40-69 FiveRate and 70-99 Coins: r = 40 fails 40 > 40 and then
        // passes 70 > 40. An r of 100 or more leaves the loop and gets Coins.
        if (sum > r) return type;
    }
    return FlyerType::Coins;
}

FlyerType FlyerDialog::RandomType() const { return TypeOf(engine::Random::Range(0, 100)); }

void FlyerDialog::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    _open = true;
    // The flag is static and is set with or without a controller; the flyer is paused through the
    // instance.
    GiftBoxController::pause() = true;
    if (GiftBoxController* boxes = GiftBoxController::Ins()) boxes->PauseFlyer();
    _type = RandomType();
    // Each panel is set on or off explicitly, so the state saved in the template does not matter.
    if (engine::GameObject* o = twoPlaneObj.get()) o->SetActive(_type == FlyerType::TwoPlane);
    if (engine::GameObject* o = fiveRateObj.get()) o->SetActive(_type == FlyerType::FiveRate);
    if (engine::GameObject* o = coinsObj.get()) o->SetActive(_type == FlyerType::Coins);
    GameData* data = GameData::Ins();
    if (_type == FlyerType::TwoPlane) {
        // Three below the highest unlocked level, floored at 0: level 10 gives 7 and level 2 gives
        // 0. It is worked out even when there are no sprites to show, since Pay needs it.
        _planeIndex = std::max((data ? data->UnlockPlaneLevel() : 1) - 3, 0);
        PlaneSprite* sprites = PlaneSprite::Ins();
        for (auto& ref : planes)
            if (engine::Image* image = ref.get(); image && sprites) {
                image->SetSprite(sprites->GetSpriteByIndex(_planeIndex));
                image->SetNativeSize();
            }
    } else if (_type == FlyerType::Coins) {
        // 300 is the five minutes in seconds. The amount is kept and not worked out again at
        // payment, because earnings may have changed by then.
        _coinsAmount = Vorlash::Utils::OfflineCoinReward(300);
        Vorlash::Utils::FormatCoin(coinsAmountText.get(), _coinsAmount, 2);
    }
    BoardLinks::SendEvent(kEvent, "出现类型", TypeName(_type));
    Vorlash::Utils::ShowBanner(true);
}

void FlyerDialog::OnUIClose() {
    UIBehaviour::OnUIClose();
    // However the dialog goes, the boxes and the flyer go on.
    if (_open) {
        GiftBoxController::pause() = false;
        if (GiftBoxController* boxes = GiftBoxController::Ins()) boxes->CloseFlyer();
    }
    _open = false;
    Vorlash::Utils::ShowBanner(false);
}

void FlyerDialog::AdClick() {
    if (!_open) return;
    BoardLinks::SendEvent(kEvent, "观看视频领取", int64_t{1});
    engine::Ref<FlyerDialog> self(this);
    // Copied by value, since the callback cannot read members once the dialog is gone.
    const FlyerType type = _type;
    const int planeIndex = _planeIndex;
    const engine::Decimal coins = _coinsAmount;
    const std::string coinsText = Vorlash::Utils::FormatCoin(_coinsAmount, 2);
    Vorlash::Utils::ShowVideo([self, type, planeIndex, coins, coinsText] {
        // Closing comes before paying: Back removes the topmost group, and the FiveRate prize
        // opens an overlay that would be the one removed if the order were swapped.
        if (FlyerDialog* d = self.get(); d && d->_open) d->CloseDialog();
        Pay(type, planeIndex, coins, coinsText);
    });
}

// The same payment without a video. The prize is copied out first because CloseDialog destroys the
// dialog's group.
void FlyerDialog::GetReward() {
    const FlyerType type = _type;
    const int planeIndex = _planeIndex;
    const engine::Decimal coins = _coinsAmount;
    const std::string coinsText = Vorlash::Utils::FormatCoin(_coinsAmount, 2);
    CloseDialog();
    Pay(type, planeIndex, coins, coinsText);
}

void FlyerDialog::Pay(FlyerType type, int planeIndex, const engine::Decimal& coins, const std::string& coinsText) {
    switch (type) {
        case FlyerType::Coins:
            if (GameData* data = GameData::Ins()) data->AddCoin(coins);
            CommonTip::Show(LocalizedUtil::t("GotCoins", coinsText));
            return;
        case FlyerType::FiveRate:
            // The boost starts from the overlay's callback and not here, so that it normally
            // begins when the icon reaches its indicator.
            FiveRate::Show([] {
                if (EarningsController* e = EarningsController::Ins()) e->StartFiveRate();
            });
            return;
        case FlyerType::TwoPlane:
            // One plane goes to each place the board hands back, so the length of that list sets
            // how many appear.
            if (ParkingManager* board = ParkingManager::Ins())
                for (ParkingPlace* place : board->GetEmptyPlace(2)) board->SpawnAPlane(planeIndex, place, false);
            return;
    }
}

void FlyerDialog::CloseDialog() {
    // Without this check a second call after closing would pop whatever group is then on top.
    if (!_open) return;
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
}

}  // namespace Meta
