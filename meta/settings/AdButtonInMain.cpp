/*
 * Runs a home-screen video button that pays coins or diamonds and then hides for a pause. A press
 * leads to a video, then to the reward, then to AdFinish, which stores the end of the pause and
 * hides the button. Start and UpdateTime both compare the clock with that stored end, so the pause
 * carries on across restarts. SetState is the single place that shows or hides the button and
 * starts the waiting routine.
 */
#include "meta/settings/AdButtonInMain.h"

#include <string>

#include "data/economy/Utils.h"
#include "data/events/CurrencyController.h"
#include "data/tables/ConfigController.h"
#include "foundation/core/TimeUtil.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "home/board/BoardLinks.h"
#include "home/coins/AddCoinFromPlay.h"
#include "ui/widgets/CommonTip.h"

namespace Meta {

namespace {
int64_t Now() { return UI::TimeUtil::Timestamp(); }
}  // namespace

int64_t AdButtonInMain::StoredEnd() const {
    // Each reward type has its own key, so the pauses of the two buttons are independent. The
    // default 0 lies in the past, so a button that was never used shows at once.
    return QuibPlugin::PlayerPrefsAES::GetLong(reward == AdsRewardType::Coin ? CoinAdTime : RubyAdTime, 0);
}

void AdButtonInMain::Start() {
    if (reward != AdsRewardType::Coin && reward != AdsRewardType::Diamond) return;
    (reward == AdsRewardType::Coin ? _coinWatchTime : _rubyWatchTime) = StoredEnd();
    SetState(Now() >= StoredEnd());
}

void AdButtonInMain::SetState(bool show) {
    if (engine::GameObject* o = adObj.get()) o->SetActive(show);
    // Stopping the old wait first keeps at most one routine per button, even when the button is
    // hidden twice in a row.
    StopCoroutine(_wait);
    if (!show) _wait = StartCoroutine(UpdateTime());
}

engine::Routine AdButtonInMain::UpdateTime() {
    // Against the stored Unix end, so time spent away from the game counts too.
    while (Now() < StoredEnd()) co_await engine::WaitForSecondsRealtime(1.0);
    // SetState stops _wait, which may be this very routine, so this stays the last step.
    SetState(true);
}

void AdButtonInMain::AdBtnClick() {
    const bool coin = reward == AdsRewardType::Coin;
    BoardLinks::SendEvent("首页激励", "类型", coin ? "金币" : "钻石");
    // The button may be destroyed while the video plays; the Ref lets the callback notice.
    engine::Ref<AdButtonInMain> self(this);
    Vorlash::Utils::ShowVideo([self, coin] {
        AdButtonInMain* b = self.get();
        if (!b) return;
        if (coin) {
            b->CoinReward();
            b->AdFinish(false);
        } else {
            b->RubyReward();
            b->AdFinish(true);
        }
    });
}

void AdButtonInMain::RubyReward() {
    const int amount = ConfigController::Config().rewardedVideoAmount;
    CommonTip::Show(LocalizedUtil::t("GotDiamondsByFree", amount));
    Game::CurrencyController::ChangeRuby(amount);
    BoardLinks::SendEvent("钻石产出途径", "主界面钻石按钮", static_cast<int64_t>(amount));
}

void AdButtonInMain::CoinReward() {
    // M5 is both the seconds of earnings paid here and the length of the pause in AdFinish, so
    // changing it alters both.
    const engine::Decimal amount = Vorlash::Utils::OfflineCoinReward(M5);
    CommonTip::Show(LocalizedUtil::t("GotCoins", amount.ToString()));
    if (AddCoinFromPlay* flight = AddCoinFromPlay::Ins()) flight->AddCoinByTween(amount, transform()->position());
}

void AdButtonInMain::AdFinish(bool ruby) {
    // Finished at 1000, the pause ends at 1300, and at exactly 1300 the button shows again.
    const int64_t end = Now() + M5;
    QuibPlugin::PlayerPrefsAES::SetLong(ruby ? RubyAdTime : CoinAdTime, end);
    (ruby ? _rubyWatchTime : _coinWatchTime) = end;
    SetState(false);
}

}  // namespace Meta
