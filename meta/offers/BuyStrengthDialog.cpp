/*
 * Sells energy, kept in the record as RestStrength, for diamonds or a video. The arrays diamonds
 * and energys are read in parallel: one index picks a tier's price and its yield, fills its labels
 * on opening and settles the purchase on a click.
 */
#include "meta/offers/BuyStrengthDialog.h"

#include <string>

#include "data/economy/Utils.h"
#include "data/events/CurrencyController.h"
#include "data/record/GameData.h"
#include "engine/core/Log.h"
#include "foundation/localization/LocalizedUtil.h"
#include "home/board/BoardLinks.h"
#include "meta/dialogs/FeatureDialog.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/CommonTip.h"

namespace Meta {

void BuyStrengthDialog::Show() { FeatureDialog::Open(kTemplate); }

void BuyStrengthDialog::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    _open = true;
    // The label lists can be shorter than the tier arrays, so each has its own bounds check.
    for (size_t i = 0; i < energys.size(); ++i) {
        if (i < energyLabels.size())
            if (engine::Text* t = energyLabels[i].get()) t->SetText("+" + std::to_string(energys[i]));
        if (i < diamondLabels.size())
            if (engine::Text* t = diamondLabels[i].get()) t->SetText(std::to_string(diamonds[i]));
    }
    if (engine::Text* t = adCount.get()) t->SetText("+" + std::to_string(AdGetCount));
    BoardLinks::SendEvent("打开窗口", "类型", "体力商店");
    Vorlash::Utils::ShowBanner(true);
}

void BuyStrengthDialog::OnUIClose() {
    UIBehaviour::OnUIClose();
    _open = false;
    Vorlash::Utils::ShowBanner(false);
}

void BuyStrengthDialog::OnClickBuyDiamondIndex(int index) {
    if (index < 0 || index >= static_cast<int>(diamonds.size())) {
        engine::Log::Error("BuyStrengthDialog", "no energy tier {}", index);
        return;
    }
    const size_t i = static_cast<size_t>(index);
    // Index 2 costs 28 diamonds for 30 energy: a balance of 28 is enough, while 27 gets the tip
    // and changes nothing.
    if (Game::CurrencyController::GetRuby() < diamonds[i]) {
        CommonTip::Show(LocalizedUtil::t("NoEnoughDiamonds"));
        return;
    }
    GameData* data = GameData::Ins();
    // Checked before any change, so diamonds are not taken when there is no record to hold the
    // energy.
    if (!data) return;
    data->SetRestStrength(data->RestStrength() + energys[i]);
    Game::CurrencyController::ChangeRuby(-diamonds[i]);
    CommonTip::Show(LocalizedUtil::t("SuccessfulPurchase"));
    BoardLinks::SendEvent("购买体力", "档次", static_cast<int64_t>(index));
    BoardLinks::SendEvent("钻石消耗途径", "购买体力", static_cast<int64_t>(diamonds[i]));
}

void BuyStrengthDialog::AdClick() {
    // Captures nothing from the dialog, so the energy is credited even if the dialog has closed by
    // the time the video answers.
    Vorlash::Utils::ShowVideo([] {
        if (GameData* data = GameData::Ins()) data->SetRestStrength(data->RestStrength() + AdGetCount);
        CommonTip::Show(LocalizedUtil::t("GetEnergy", AdGetCount));
    });
}

void BuyStrengthDialog::CloseClick() {
    // A click after the close would otherwise pop whichever group is then on top.
    if (!_open) return;
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
}

}  // namespace Meta
