/*
 * Offers coins for a video or a way into a battle. OnUIShow arms the dialog, OnFreeGetClick starts
 * the video, and its callback runs Reward, which pays and closes. _open guards the clicks and the
 * closing, while _paid limits the payment to one per opening.
 */
#include "home/boosts/NoMoneyDialog.h"

#include <string>
#include <vector>

#include "data/economy/Utils.h"
#include "data/record/GameData.h"
#include "engine/core/Log.h"
#include "foundation/localization/LocalizedUtil.h"
#include "home/board/HomeController.h"
#include "home/coins/AddCoinFromPlay.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/CommonTip.h"

namespace {
constexpr std::string_view kLog = "NoMoneyDialog";
}  // namespace

void NoMoneyDialog::Show() {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu) {
        engine::Log::Error(kLog, "no main UI module: the no-money offer is not shown");
        return;
    }
    menu->Overlay(std::vector<std::string>{"UI/AlphaBG", kTemplate});
}

void NoMoneyDialog::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    _open = true;
    _paid = false;
    Vorlash::Utils::ShowBanner(true);
}

void NoMoneyDialog::OnUIClose() {
    UIBehaviour::OnUIClose();
    _open = false;
    Vorlash::Utils::ShowBanner(false);
}

void NoMoneyDialog::OnFreeGetClick() {
    // _paid changes in Reward and not here, so a click before the first payout can request another
    // video; Reward then turns the later finish away.
    if (!_open || _paid) return;
    engine::Ref<NoMoneyDialog> self(this);
    Vorlash::Utils::ShowVideo([self] {
        if (NoMoneyDialog* d = self.get()) d->Reward();
    });
}

void NoMoneyDialog::Reward() {
    if (_paid) return;
    _paid = true;
    const engine::Decimal reward = Vorlash::Utils::OfflineCoinReward(kRewardSeconds);
    CommonTip::Show(LocalizedUtil::t("GotCoins", Vorlash::Utils::FormatCoin(reward, 2)));
    // The reward takes one route: the coin flight when that component exists, otherwise straight
    // into the player record, so it is not lost without the animation.
    if (AddCoinFromPlay* flights = AddCoinFromPlay::Ins()) flights->AddCoinByTween(reward, engine::Vector3(0, 0, 0));
    else if (GameData* data = GameData::Ins()) data->AddCoin(reward);
    // A video that ends after the dialog was closed still pays, but going back now would close
    // some other screen.
    if (!_open) return;
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
}

void NoMoneyDialog::GoClick() {
    if (!_open) return;
    if (HomeController* home = HomeController::Ins()) home->PlayGame();
}
