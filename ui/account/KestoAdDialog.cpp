/*
 * Shows the ads module's current ad and claims its reward. Show refuses when there is no ad;
 * OnUIShowArgs reads the ad again from the module, picks the marker, starts the back button's
 * delay and requests the pictures. Pictures and reward arrive through callbacks, which hold a Ref
 * and test it before touching the dialog. A granted reward closes the dialog, and OnUIClose
 * reports the end of the ad to the module.
 */
#include "ui/account/KestoAdDialog.h"

#include <string>
#include <vector>

#include "engine/assets/Application.h"
#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/render/Sprite.h"
#include "platform/account/KestoAds.h"
#include "platform/client/Client.h"
#include "platform/client/PlatformScreens.h"
#include "platform/modules/AdsModule.h"
#include "ui/framework/ModMenu.h"
#include "ui/framework/ShowArgs.h"

namespace UI {

namespace {
GameClient::AdsModule* Ads() {
    GameClient::Client* c = GameClient::Client::Ins();
    return c ? c->Ads : nullptr;
}

engine::SpritePtr SpriteOf(const std::shared_ptr<engine::Texture2D>& t) {
    // A missing texture gives a null sprite, which ShowPictures passes on to clear the image.
    if (!t || !t->texture()) return nullptr;
    return engine::Sprite::Create(t->texture(),
                                  engine::Rect{0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())});
}
}  // namespace

bool KestoAdDialog::Show(RewardCallback onReward) {
    GameClient::AdsModule* ads = Ads();
    if (!ads || !ads->KestoAdInfo()) return false;
    ModMenu* menu = ModMenu::Ins();
    return menu && menu->Overlay(std::vector<std::string>{kBackdrop, ITEM_NAME},
                                 QuibUI::ShowArgs{QuibUI::ShowArg(std::move(onReward))});
}

void KestoAdDialog::OnUIShowArgs(RewardCallback cb) {
    onReward = std::move(cb);
    GameClient::AdsModule* ads = Ads();
    info = ads ? ads->KestoAdInfo() : nullptr;
    const bool install = info && info->ADType == GameClient::KestoAdType::Install;
    if (auto* go = goInstall.get()) go->SetActive(install);
    // Without an ad both markers are off: install is false and info is null.
    if (auto* go = goView.get()) go->SetActive(info && !install);
    if (auto* go = btnBack.get()) go->SetActive(false);
    // Started before the null check on purpose of order: with no ad the back button must still
    // appear, or the dialog would keep it hidden.
    StartCoroutine(ShowBackBtn());
    if (!info) return;
    engine::Ref<KestoAdDialog> self(this);
    info->LoadADTextureAysnc([self] {
        if (KestoAdDialog* d = self.get()) d->ShowPictures();
    });
}

void KestoAdDialog::ShowPictures() {
    if (!info) return;
    if (engine::Image* i = img.get()) i->SetSprite(SpriteOf(info->ADTexture));
    if (engine::Image* q = QRCode.get()) q->SetSprite(SpriteOf(info->QRCodeTexture));
}

engine::Routine KestoAdDialog::ShowBackBtn() {
    // Real time keeps the wait at its full length when game time is slowed or paused.
    co_await engine::WaitForSecondsRealtime(kBackDelay);
    if (auto* go = btnBack.get()) go->SetActive(true);
}

void KestoAdDialog::GetReward() {
    if (!info) return;
    if (info->IsRewarded) {
        GameClient::PlatformScreens::Toast("奖励已经领取过啦");
        return;
    }
    engine::Ref<KestoAdDialog> self(this);
    // The callback is copied out of the dialog, so the caller still learns the result when the
    // dialog has gone, including after the OnCloseClick just below.
    RewardCallback cb = onReward;
    info->GetReward([self, cb](bool rewarded) {
        if (rewarded)
            if (KestoAdDialog* d = self.get()) d->OnCloseClick();
        if (cb) cb(rewarded);
    });
}

void KestoAdDialog::OpenAdClick() {
    if (!info) return;
    if (!engine::UrlOpener::IsWebAddress(info->ADUrl)) {
        engine::Log::Warning("KestoAdDialog", "the ad's address is not a web address: it is not opened");
        return;
    }
    engine::Application::OpenURL(info->ADUrl);
}

void KestoAdDialog::OnCloseClick() {
    if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
}

void KestoAdDialog::OnUIClose() {
    UIBehaviour::OnUIClose();
    if (GameClient::AdsModule* ads = Ads()) ads->CloseKestoAd();
}

}  // namespace UI
