/*
 * Credits the coins earned while away and sells a one-time increase. Show passes the seconds and
 * the coin rate to OnUIShowArgs, which computes the base reward, keeps it in _value and credits it
 * immediately. AdClick and RubyClick add to that, sharing _extraPaid so that one excludes the
 * other, and both finish through ClaimClick. ClaimClick pays nothing itself; it plays the button
 * sound and goes back.
 */
#include "home/boosts/OfflineEarning.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/economy/Utils.h"
#include "data/events/CurrencyController.h"
#include "data/record/GameData.h"
#include "data/tables/ConfigController.h"
#include "engine/core/Log.h"
#include "foundation/core/Timer.h"
#include "foundation/localization/LocalizedUtil.h"
#include "home/audio/Sound.h"
#include "home/board/BoardLinks.h"
#include "home/boosts/EarningsController.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/CommonTip.h"

namespace {
constexpr std::string_view kLog = "OfflineEarning";
}  // namespace

void OfflineEarning::Show(int64_t time, const engine::Decimal& offlineReward) {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu) {
        engine::Log::Error(kLog, "no main UI module: the offline earnings are not offered");
        // OnUIClose normally clears this flag, but it will not run for a dialog that never opened.
        if (GameData* data = GameData::Ins()) data->OfflineEarnShow = false;
        return;
    }
    menu->Overlay(std::vector<std::string>{"UI/AlphaBG", kTemplate},
                  QuibUI::ShowArgs{QuibUI::ShowArg(time), QuibUI::ShowArg(offlineReward)});
}

engine::Decimal OfflineEarning::BaseReward(int64_t time, const engine::Decimal& offlineReward) {
    // A clock set back gives no negative time away.
    const int64_t seconds = std::clamp<int64_t>(time, 0, kMaxSeconds);
    const EarningsController* earnings = EarningsController::Ins();
    const float offlineRate = earnings ? earnings->OfflineRate() : 1.0f;
    // With a configured rate of 50, ten hours away and buff level 2, the factor is 0.5 x 21600 x
    // 1.2 = 12960; at 10 coins per second that makes 129600 coins.
    const float factor =
        (ConfigController::Config().offlineEarningRate / 100.0f) * static_cast<float>(seconds) * offlineRate;
    return offlineReward * engine::Decimal(factor);
}

void OfflineEarning::OnUIShowArgs(int64_t time, engine::Decimal offlineReward) {
    _open = true;
    _extraPaid = false;
    _value = BaseReward(time, offlineReward);
    Vorlash::Utils::FormatCoin(valueTxt.get(), _value, 2);
    if (engine::Text* t = rubyText.get()) t->SetText(std::to_string(RubyCost));
    if (GameData* data = GameData::Ins()) data->AddCoin(_value);
    Vorlash::Utils::ShowBanner(true);
}

void OfflineEarning::OnUIClose() {
    UIBehaviour::OnUIClose();
    _open = false;
    if (GameData* data = GameData::Ins()) data->OfflineEarnShow = false;
    Vorlash::Utils::ShowBanner(false);
}

void OfflineEarning::AdClick() {
    if (!_open || _extraPaid) return;
    BoardLinks::SendEvent("离线奖励", "加倍", "视频双倍");
    engine::Ref<OfflineEarning> self(this);
    Vorlash::Utils::ShowVideo([self] {
        OfflineEarning* d = self.get();
        // Checked again because the video takes time: the dialog may have been destroyed or
        // closed, or the diamonds paid, since the click. Unlike the other boost dialogs, a closed
        // one pays nothing here.
        if (!d || !d->_open || d->_extraPaid) return;
        d->_extraPaid = true;
        // A base of 100 was credited on opening, so this second 100 makes 200 in total.
        if (GameData* data = GameData::Ins()) data->AddCoin(d->_value);
        Timer::Schedule(d, 0.5f, [d] {
            CommonTip::Show(LocalizedUtil::t("TwoOfflineBonus"));
            d->ClaimClick();
        });
    });
}

void OfflineEarning::RubyClick() {
    if (!_open || _extraPaid) return;
    if (Game::CurrencyController::GetRuby() < RubyCost) {
        CommonTip::Show(LocalizedUtil::t("NoEnoughDiamonds"));
        return;
    }
    // Set before the payout, so a video still playing finds it and adds nothing on top.
    _extraPaid = true;
    Game::CurrencyController::ChangeRuby(-RubyCost);
    // _value becomes the extra amount: a base of 100 turns into 200, which with the 100 credited
    // on opening makes 300, the triple the tip speaks of. value() returns the doubled amount from
    // here on.
    _value = _value * engine::Decimal(2);
    if (GameData* data = GameData::Ins()) data->AddCoin(_value);
    CommonTip::Show(LocalizedUtil::t("ThreeOfflineBonus"));
    ClaimClick();
    BoardLinks::SendEvent("钻石消耗途径", "离线奖励翻倍", static_cast<int64_t>(RubyCost));
    BoardLinks::SendEvent("离线奖励", "加倍", "钻石3倍");
}

void OfflineEarning::ClaimClick() {
    // Also stops the delayed call from AdClick when the player closed the dialog during the half
    // second, so no other screen is closed.
    if (!_open) return;
    if (Sound* s = Sound::Ins()) s->PlayButton(Sound::Button::Default);
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
}
