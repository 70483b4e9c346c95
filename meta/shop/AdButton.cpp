/*
 * Runs the shop's free-diamond video button on top of the shared Ad service, which holds the count
 * and the size of the reward. A press starts a video; its end pays, counts the video and then
 * redraws the button if it still exists.
 */
#include "meta/shop/AdButton.h"

#include <string>

#include "data/economy/Utils.h"
#include "data/events/CurrencyController.h"
#include "data/services/Services.h"
#include "foundation/localization/LocalizedUtil.h"
#include "home/board/BoardLinks.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/GraphicGrey.h"

namespace Meta {

void AdButton::Start() { SetAmountText(); }

void AdButton::SetAmountText() {
    AdService& ad = Services::Ad();
    if (engine::Text* t = amountText.get()) t->SetText("(" + std::to_string(ad.AdCount) + "/5)");
    // This only disables the button; the method has no branch that enables it again.
    if (!ad.CanAd()) GraphicGrey::SetBtnDisableGrey(adBtn.get(), false);
    if (engine::Text* t = rewardAmountText.get()) t->SetText("+" + std::to_string(ad.RewardAmount()));
}

void AdButton::AdBtnClick() {
    if (!Services::Ad().CanAd()) return;
    engine::Ref<AdButton> self(this);
    Vorlash::Utils::ShowVideo([self] {
        // The count belongs to the day, not to the shop: a video finished after the shop closed
        // still pays and counts.
        AdService& ad = Services::Ad();
        // Tested again after the video, since the allowance may have been used up while it ran.
        if (!ad.CanAd()) return;
        // Pay first, count second: the reward depends on the count, so the other order would pay
        // the following video's amount. The first video pays 20, and only then does the label move
        // on to 25.
        VideoReward();
        ad.DecreaseAdCount();
        if (AdButton* b = self.get()) b->SetAmountText();
        BoardLinks::SendEvent("内购统计", "内购ID", "观看视频");
    });
}

void AdButton::VideoReward() {
    AdService& ad = Services::Ad();
    const int amount = ad.RewardAmount();
    CommonTip::Show(LocalizedUtil::t("GotDiamondsByFree", amount));
    Game::CurrencyController::ChangeRuby(amount);
    BoardLinks::SendEvent("钻石产出途径", "钻石商店观看广告", static_cast<int64_t>(amount));
}

}  // namespace Meta
