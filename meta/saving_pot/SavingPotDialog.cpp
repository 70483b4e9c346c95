/*
 * Shows the saving pot's content and empties it for diamonds or for a video. The three take-out
 * buttons check the pot, then meet in TakeOut, which starts the coin flight and the shrinking of
 * the dialog side by side. The pot itself is emptied only when the last coin lands, by which time
 * the dialog has normally closed, so the flight's callbacks hold no reference to it. _busy marks a
 * take-out under way and _open tells late callbacks whether the dialog is still on screen.
 */
#include "meta/saving_pot/SavingPotDialog.h"

#include <string>

#include "data/economy/Utils.h"
#include "data/events/CurrencyController.h"
#include "data/rank/RankManager.h"
#include "data/saving_pot/SavingPot.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "foundation/localization/LocalizedUtil.h"
#include "home/board/HomeController.h"
#include "meta/dialogs/FeatureDialog.h"
#include "ui/framework/HudSpace.h"
#include "ui/widgets/CommonTip.h"

namespace Meta {

void SavingPotDialog::Show() { FeatureDialog::Open(kTemplate); }

void SavingPotDialog::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    // TakeOut leaves _busy set and the scale at 0, so an instance that is shown again has to be
    // reset here.
    _busy = false;
    _open = true;
    transform()->SetLocalScale({1, 1, 1});
    // SavingPotButton polls this flag and stops trying to open the dialog while it is set.
    if (SavingPot* pot = SavingPot::Ins()) pot->DialogIsShow = true;
    StartCoroutine(Refresh());
    if (engine::Text* t = costAmount.get()) t->SetText("x" + std::to_string(RubyCost));
    Vorlash::Utils::ShowBanner(true);
}

void SavingPotDialog::OnUIClose() {
    UIBehaviour::OnUIClose();
    _open = false;
    // Ends Refresh, whose loop has no exit of its own.
    StopAllCoroutines();
    if (SavingPot* pot = SavingPot::Ins()) pot->DialogIsShow = false;
    Vorlash::Utils::ShowBanner(false);
}

engine::Routine SavingPotDialog::Refresh() {
    while (true) {
        SetUI();
        co_await engine::WaitForSeconds(1.0f);
    }
}

void SavingPotDialog::SetUI() {
    SavingPot* pot = SavingPot::Ins();
    const int64_t amount = pot ? pot->NowAmount : 0;
    const float ratio = pot ? pot->Ratio() : 0.0f;
    if (engine::Text* t = nowAmount.get()) Vorlash::Utils::FormatCoin(t, engine::Decimal(amount), 2);
    if (engine::Image* i = progressImg.get()) i->SetFillAmount(ratio);
    const RankManager* rank = RankManager::Ins();
    // The double button costs a rank, so it needs a full pot and a rank above 1, the lowest one
    // that can be lowered.
    if (engine::GameObject* b = double2Btn.get()) b->SetActive(ratio >= 1.0f && rank && rank->RankLevel > 1);
}

void SavingPotDialog::TakeOutByRuby() {
    if (_busy) return;
    SavingPot* pot = SavingPot::Ins();
    if (!pot || pot->NowAmount <= 0) {
        CommonTip::Show(LocalizedUtil::t("DontTakeOut"));
        return;
    }
    // Exactly 15 diamonds are enough: 15 < 15 is false.
    if (Game::CurrencyController::GetRuby() < RubyCost) {
        CommonTip::Show(LocalizedUtil::t("NoEnoughDiamonds"));
        return;
    }
    // Set before the charge, so a second press returns at the top and pays nothing. The diamonds
    // go at once, while the pot pays in about a second later.
    _busy = true;
    Game::CurrencyController::ChangeRuby(-RubyCost);
    TakeOut(false);
    FeatureDialog::Send("钻石消耗途径", "取出存钱罐", static_cast<int64_t>(RubyCost));
}

void SavingPotDialog::TakeOutByAd() { ByVideo(false); }

void SavingPotDialog::TakeOutAndDemotion() { ByVideo(true); }

void SavingPotDialog::ByVideo(bool demote) {
    if (_busy) return;
    SavingPot* pot = SavingPot::Ins();
    if (!pot || pot->NowAmount <= 0) {
        CommonTip::Show(LocalizedUtil::t("DontTakeOut"));
        return;
    }
    // The video can outlast the dialog, so the callback holds a Ref and not a bare this.
    engine::Ref<SavingPotDialog> self(this);
    Vorlash::Utils::ShowVideo([self, demote] {
        SavingPotDialog* d = self.get();
        // The state is tested again because the dialog may have closed, or another take-out may
        // have started, while the video ran; in those cases the rank and the pot stay untouched.
        if (!d || !d->_open || d->_busy) return;
        d->_busy = true;
        if (demote)
            if (RankManager* rank = RankManager::Ins()) rank->LowerLevel();
        d->TakeOut(true);
    });
}

void SavingPotDialog::CloseClick() {
    if (_busy) return;
    FeatureDialog::Back();
}

void SavingPotDialog::TakeOut(bool isDouble) {
    SetUI();
    _busy = true;
    HomeController* home = HomeController::Ins();
    engine::Transform* counter = home ? home->coin.get() : nullptr;
    const engine::Vector3 from = UI::WorldPointOf(transform());
    // Without a home screen or counter the coins fly to the dialog's own centre, and the pot still
    // pays in.
    const engine::Vector3 to = counter ? UI::WorldPointOf(counter) : from;
    const int count = isDouble ? 30 : 15;
    for (int i = 0; i < count; ++i) {
        const engine::Vector3 at{from.x + engine::Random::Range(-1.0f, 1.0f), from.y + engine::Random::Range(-1.0f, 1.0f),
                                 from.z};
        engine::GameObject* coin = engine::Instantiate(std::string_view(kCoinTemplate), at, engine::Quaternion::identity());
        // All flights last the same time, so the coin made last (index 14, or 29 when doubled)
        // stands for the end of the flight. Exactly one coin carries the flag, which keeps the
        // payout to a single call.
        const bool last = i == count - 1;
        if (!coin) {
            // No coin picture: the pot still pays in.
            if (last)
                if (SavingPot* pot = SavingPot::Ins()) pot->TakeOut(isDouble);
            continue;
        }
        engine::Ref<engine::GameObject> ref(coin);
        // kCoinFlight (1 s) is longer than kShrink (0.5 s), so the callbacks capture only Refs and
        // plain values, never the dialog.
        engine::Ref<engine::Transform> counterRef(counter);
        engine::Tween::Move(coin->transform(), to, kCoinFlight)
            .SetEase(engine::Ease::InBack)
            .SetLink(coin)
            .OnComplete([ref, counterRef, last, isDouble] {
                if (engine::GameObject* g = ref.get()) engine::Destroy(g);
                if (!last) return;
                if (SavingPot* pot = SavingPot::Ins()) pot->TakeOut(isDouble);
                if (engine::Transform* c = counterRef.get()) {
                    // A short bump of the counter: it jumps to 1.1 and eases back to 1 in a tenth
                    // of a second.
                    c->SetLocalScale({1.1f, 1.1f, 1.1f});
                    engine::Tween::Scale(c, 1.0f, 0.1f).SetLink(c).OnComplete([counterRef] {
                        if (engine::Transform* t = counterRef.get()) t->SetLocalScale({1, 1, 1});
                    });
                }
            });
    }
    engine::Ref<SavingPotDialog> self(this);
    engine::Tween::Scale(transform(), 0.0f, kShrink).SetLink(this).OnComplete([self] {
        // If the dialog was closed during the shrink, Back would act on whatever screen is now on
        // top, hence the _open test.
        if (SavingPotDialog* d = self.get(); d && d->_open) FeatureDialog::Back();
    });
}

}  // namespace Meta
