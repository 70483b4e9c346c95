/*
 * Runs the daily sign-in, from day cells to diamonds paid. Opening the dialog asks DailySign for
 * the state of the chain, redraws the cells and remembers today's cell and amount; the sign button
 * pays that amount, and the video button doubles it first and then takes the same path. The
 * _signed flag blocks a second payout within one opening. The starter runs two coroutines that
 * wait for a home screen without dialogs before opening the sign-in or the lucky spin.
 */
#include "meta/sign_in/DailySignDialog.h"

#include <string>

#include "data/economy/Utils.h"
#include "data/events/CurrencyController.h"
#include "data/services/Services.h"
#include "data/sign_in/DailySign.h"
#include "engine/tween/Tween.h"
#include "foundation/core/TimeUtil.h"
#include "foundation/localization/LocalizedUtil.h"
#include "home/board/HomeController.h"
#include "home/board/PackButton.h"
#include "meta/dialogs/FeatureDialog.h"
#include "ui/widgets/CommonTip.h"

namespace Meta {

namespace {
void SetShown(const engine::Ref<engine::GameObject>& go, bool show) {
    if (engine::GameObject* g = go.get()) g->SetActive(show);
}
bool Shown(const engine::Ref<engine::GameObject>& go) {
    engine::GameObject* g = go.get();
    return g && g->activeSelf();
}
}  // namespace

// Undoes what SetToday and SetTick changed, so a cell can be drawn again at the next opening.
void SignItem::SetOrigin() {
    SetShown(todayBg, false);
    SetShown(todayLight, false);
    SetShown(tick, false);
    SetShown(huiBg, false);
    SetShown(bg, true);
}

void SignItem::SetAmount(int value) {
    if (engine::Text* t = amount.get()) t->SetText("+" + std::to_string(value));
}

void SignItem::SetToday(bool show) {
    SetShown(bg, !show);
    SetShown(todayBg, show);
    SetShown(todayLight, show);
}

// The mark starts at one and a half times its size and settles to normal in 0.3 s. The tween is
// linked to the mark's object, so it does not outlive it.
void SignItem::SetTick() {
    SetShown(huiBg, true);
    SetShown(tick, true);
    if (engine::GameObject* t = tick.get()) {
        engine::Transform* tr = t->transform();
        tr->SetLocalScale({1.5f, 1.5f, 1.5f});
        engine::Tween::Scale(tr, 1.0f, 0.3f).SetLink(t);
    }
}

bool SignItem::ticked() const { return Shown(tick); }
bool SignItem::today() const { return Shown(todayLight); }

void DailySignDialog::Show() { FeatureDialog::Open(kTemplate); }

void DailySignDialog::OnUIShow(const QuibUI::ShowArgs& args) {
    SingleUiBehaviour<DailySignDialog>::OnUIShow(args);
    _today = nullptr;
    _todayAmount = 0;
    _signed = false;
    DailySign* sign = DailySign::Ins();
    bool canSign = false;
    if (sign) {
        // The chain is checked before its status is read, and a missed day resets the count before
        // DayNum is read below; otherwise the cells would show ticks from the broken chain.
        sign->CheckSign();
        const int status = sign->DailyStatus();
        canSign = status != DailySign::kSigned;
        if (status == DailySign::kMissed) sign->SetDayNum(0);
    }
    SetButtons(canSign);
    _dayNum = sign ? sign->DayNum() : 0;
    for (size_t k = 0; k < days.size(); ++k) {
        SignItem* cell = days[k].get();
        if (!cell) continue;
        const int d = static_cast<int>(k) + 1;
        cell->SetOrigin();
        cell->SetAmount(sign ? sign->GetReward(d) : 0);
        if (d <= _dayNum) cell->SetTick();
        // With three days signed and today open, cells 1 to 3 are ticked and cell 4 is highlighted
        // and remembered. If today is already signed, no cell is.
        if (canSign && d == _dayNum + 1) {
            _today = cell;
            _todayAmount = sign ? sign->GetReward(d) : 0;
            cell->SetToday(true);
        }
    }
    // With no cell to sign, the opening counts as signed, which makes both buttons inert.
    if (!_today) _signed = true;
    Vorlash::Utils::ShowBanner(true);
}

void DailySignDialog::OnUIClose() {
    SingleUiBehaviour<DailySignDialog>::OnUIClose();
    PackButton::Recheck();
    Vorlash::Utils::ShowBanner(false);
}

void DailySignDialog::SetButtons(bool show) {
    SetShown(buttons, show);
    SetShown(tip, !show);
}

void DailySignDialog::SignClick(bool stat) {
    SignItem* today = _today.get();
    DailySign* sign = DailySign::Ins();
    // The right to sign is asked again at the press, since the day's state may have changed since
    // the dialog opened.
    if (_signed || !today || !sign || !sign->CanSignToday()) return;
    // Set before anything is paid, so a repeated press stops at the test above.
    _signed = true;
    SetButtons(false);
    today->SetToday(false);
    today->SetTick();
    const int amount = _todayAmount;
    Game::CurrencyController::ChangeRuby(amount);
    sign->SetLastSignTime(UI::TimeUtil::Timestamp());
    CommonTip::Show(LocalizedUtil::t("GotDiamondsByFree", amount));
    if (HomeController* home = HomeController::Ins())
        if (engine::GameObject* red = home->signRedPoint.get()) red->SetActive(false);
    if (stat) FeatureDialog::Send("签到", "类型", "正常签到");
    FeatureDialog::Send("钻石产出途径", "签到", static_cast<int64_t>(amount));
}

void DailySignDialog::AdClick() {
    // One press until the video answers: a second press would count the event twice.
    if (_signed || !_today || Vorlash::Utils::VideoInFlight()) return;
    FeatureDialog::Send("签到", "类型", "视频双倍");
    engine::Ref<DailySignDialog> self(this);
    Vorlash::Utils::ShowVideo([self] {
        DailySignDialog* d = self.get();
        // The video may end after the dialog has gone or after a normal sign-in; neither pays
        // again.
        if (!d || d->_signed) return;
        d->_todayAmount *= 2;
        // Passes false because the video event was already sent at the press, so the normal
        // sign-in event is left out.
        d->SignClick(false);
    });
}

void DailySignStarter::Start() {
    // The sign-in is started first: both coroutines wait the same 0.5 s before their first test,
    // and an open sign-in dialog holds the lucky spin back.
    StartCoroutine(SignIn());
    StartCoroutine(LuckySpin());
}

engine::Routine DailySignStarter::SignIn() {
    if (!DailySign::CanSign() || !Vorlash::Utils::IsGuideDone()) co_return;
    co_await engine::WaitForSeconds(0.5f);
    // The wait ends without opening anything once the home screen is gone.
    while (HomeController::Ins()) {
        if (!HomeController::IsDialogShowed()) {
            DailySignDialog::Show();
            co_return;
        }
        co_await engine::WaitForSeconds(0.5f);
    }
}

engine::Routine DailySignStarter::LuckySpin() {
    // The red point is tested once, before the wait, and not again when the dialog finally opens.
    if (!Services::LuckySpin().ShowRedPoint || !Vorlash::Utils::IsGuideDone()) co_return;
    co_await engine::WaitForSeconds(0.5f);
    while (HomeController::Ins()) {
        if (!HomeController::IsDialogShowed()) {
            FeatureDialog::Open(kLuckySpinTemplate);
            co_return;
        }
        co_await engine::WaitForSeconds(0.5f);
    }
}

}  // namespace Meta
