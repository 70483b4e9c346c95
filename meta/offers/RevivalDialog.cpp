/*
 * Runs the choice between reviving and exploding the battle plane. Opening starts a countdown; its
 * end leads to Explode, while a press with a video ready stops it and leaves the decision to the
 * video's finish callback, which calls AdFinish or Explode. _open marks an undecided offer and
 * _videoPending a video under way; together they keep late callbacks, repeated presses and resumes
 * from acting.
 */
#include "meta/offers/RevivalDialog.h"

#include "battle/player/PauseMask.h"
#include "battle/session/GameManager.h"
#include "data/economy/Utils.h"
#include "foundation/json/NumberFormat.h"
#include "foundation/localization/LocalizedUtil.h"
#include "home/audio/GamingSoundController.h"
#include "home/board/BoardLinks.h"
#include "platform/client/Client.h"
#include "platform/modules/AdsModule.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/CommonTip.h"

namespace Meta {

namespace {
GameClient::AdsModule* Ads() {
    GameClient::Client* c = GameClient::Client::Ins();
    return c ? c->Ads : nullptr;
}
}  // namespace

void RevivalDialog::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    _open = true;
    _videoPending = false;
    Timer = 3;
    if (Game::PauseMask* mask = Game::PauseMask::Ins()) mask->HideMask();
    StartTimer();
}

void RevivalDialog::OnUIClose() {
    UIBehaviour::OnUIClose();
    _open = false;
    StopCoroutine(_countdown);
}

// Stopping the old routine first keeps a single countdown. Timer is not reset: a restart at 2
// shows 2 and waits a whole second again before going to 1.
void RevivalDialog::StartTimer() {
    StopCoroutine(_countdown);
    _countdown = StartCoroutine(Countdown());
}

engine::Routine RevivalDialog::Countdown() {
    while (Timer > 0) {
        if (engine::Text* t = timerLabel.get()) t->SetText(QuibPlugin::NumberFormat::ToText(Timer));
        co_await engine::WaitForSecondsRealtime(1.0);
        Timer -= 1;
    }
    BoardLinks::SendEvent("点击复活", "是否复活", "否");
    Explode();
}

void RevivalDialog::AdBtnClick() {
    if (!_open || _videoPending) return;
    BoardLinks::SendEvent("点击复活", "是否复活", "是");
    GameClient::AdsModule* ads = Ads();
    if (!ads || !ads->IsVideoReady("")) {
        CommonTip::Show(LocalizedUtil::t("WatchAd_NoVideo"));
        return;
    }
    // Set only once a video is ready: a press without one shows a tip and leaves the countdown
    // running.
    _videoPending = true;
    StopCoroutine(_countdown);
    engine::Ref<RevivalDialog> self(this);
    ads->ShowVideo(
        "",
        [](GameClient::NativeDelegate::JObjectPtr) {
            if (const auto& start = Vorlash::Utils::Links().adStart) start();
            if (GamingSoundController* s = GamingSoundController::Ins()) s->StopGameBGM();
        },
        [self](GameClient::NativeDelegate::JObjectPtr result) {
            // The finish hook and the music come before the dialog check, so they run even when
            // the dialog is gone.
            if (const auto& finish = Vorlash::Utils::Links().adFinish) finish();
            if (GamingSoundController* s = GamingSoundController::Ins()) s->ContinuePlayGameBGM();
            RevivalDialog* d = self.get();
            if (!d || !d->_open) return;  // the offer ended meanwhile: nothing more to decide
            d->_videoPending = false;
            // A null result counts as not watched.
            const bool watched = result && result->Get("Status")->OptBool(false);
            if (!watched) {
                CommonTip::Show(LocalizedUtil::t("Watch_Ad_Not_Complete"));
                d->Explode();
                return;
            }
            const Vorlash::Utils::Hooks& links = Vorlash::Utils::Links();
            if (links.addTask) links.addTask(Vorlash::Utils::kWatchAdTask, 1);
            if (links.addAchievement) links.addAchievement(Vorlash::Utils::kWatchAdTask, 0, 1);
            d->AdFinish();
        });
}

void RevivalDialog::AdFinish() {
    StopCoroutine(_countdown);
    if (GamingSoundController* s = GamingSoundController::Ins()) s->ContinuePlayGameBGM();
    Close();
    if (Game::GameManager* g = Game::GameManager::Ins()) g->RevivalPlayer();
}

void RevivalDialog::Explode() {
    Close();
    if (Game::GameManager* g = Game::GameManager::Ins()) g->ExplorePlayer();
}

// _open is cleared before Back, so a second ending pops nothing: another Back would close whatever
// screen lies on top.
void RevivalDialog::Close() {
    if (!_open) return;
    _open = false;
    StopCoroutine(_countdown);
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
}

void RevivalDialog::OnApplicationPause(bool paused) {
    // Only a resume with the offer undecided restarts the clock; during a video the finish
    // callback decides, and a countdown running beside it could explode the plane first.
    if (paused || !_open || _videoPending) return;
    StartTimer();
    if (GamingSoundController* s = GamingSoundController::Ins()) s->ContinuePlayGameBGM();
}

}  // namespace Meta
