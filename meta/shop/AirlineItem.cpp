/*
 * Shows a buff offer of the shop in a list cell and handles its purchase. UpdateCell keeps a copy
 * of the bound offer in _info and draws from it; OnBuyClick works from that copy but lets the
 * level stored in ShopBuffs decide whether there is still something to buy. After a purchase the
 * shop refreshes its list, which may bind this cell to another offer.
 */
#include "meta/shop/AirlineItem.h"

#include <string>

#include "data/events/CurrencyController.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/localization/LocalizedUtil.h"
#include "home/audio/Sound.h"
#include "home/board/BoardLinks.h"
#include "meta/shop/ShopBuffs.h"
#include "ui/widgets/CommonTip.h"

namespace Meta {

namespace {
void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

const char* DescKey(AirlineType type) {
    switch (type) {
        case AirlineType::Online: return "ShopDialog_OnlineEarnings";
        case AirlineType::Offline: return "ShopDialog_OfflineEarnings";
        case AirlineType::CoinDiscount: return "ShopDialog_CoinDiscount";
        case AirlineType::DiamondDiscount: return "ShopDialog_DiamondDiscount";
    }
    // Reached only by a value outside the enum, which gets the online text.
    return "ShopDialog_OnlineEarnings";
}
}  // namespace

void AirlineItem::UpdateCell(SimpleViewHolder& /*holder*/, const std::any& data) {
    // The pointer form of any_cast gives null on a wrong type or an empty value instead of
    // throwing. On that path _info also keeps the previous offer.
    const AirlineInfo* info = std::any_cast<AirlineInfo>(&data);
    if (!info) {
        engine::Log::Error("AirlineItem", "a buff cell bound to something other than an offer: cell left as it was");
        return;
    }
    _info = *info;
    // The three objects exclude one another: the offer's UnlockType turns on at most one.
    SetShown(buyObj.get(), info->UnlockType == AirlineInfo::kBuyable);
    SetShown(ownObj.get(), info->UnlockType == AirlineInfo::kOwned);
    SetShown(lockObj.get(), info->UnlockType == AirlineInfo::kLocked);
    if (engine::Text* t = price.get()) t->SetText(std::to_string(info->Cost));
    if (engine::Text* t = increaseText.get()) t->SetText(std::to_string(info->IncreaseVal) + "%");
    if (engine::GameObject* arrows = arrowObj.get()) {
        // Level 1 takes colour 0. Level 0 gives -1 and is skipped, as is a level beyond the list,
        // so the arrows then keep their present colour.
        const int index = info->Level - 1;
        if (index >= 0 && index < static_cast<int>(arrowColors.size())) {
            std::vector<engine::Image*> images;
            arrows->GetComponentsInChildren<engine::Image>(images, true);
            for (engine::Image* image : images) image->SetColor(arrowColors[static_cast<size_t>(index)]);
        }
    }
    if (engine::Text* t = descText.get()) t->SetText(LocalizedUtil::t(DescKey(info->Type)));
    const size_t type = static_cast<size_t>(info->Type);
    // A negative type would turn into a huge size_t, so this one comparison covers both ends of
    // the range.
    if (engine::Image* image = icon.get(); image && type < typeIcons.size()) image->SetSprite(typeIcons[type]);
}

void AirlineItem::OnBuyClick() {
    // _info is empty until the first successful bind.
    if (!_info || _info->UnlockType != AirlineInfo::kBuyable) return;
    // The cell may be rebound by the refresh below: work on a copy.
    const AirlineInfo info = *_info;
    // Played before the checks below, so a press that is then refused for lack of diamonds sounds
    // as well.
    if (Sound* sound = Sound::Ins()) sound->Play(Sound::Others::Buy, 1.0f);
    // The shown state may be stale (bought meanwhile through another cell): the stored level decides.
    if (ShopBuffs::Read()[info.Type] >= info.Level) {
        if (ShopDialog* shop = ShopDialog::Ins()) shop->RefreshAirline();
        return;
    }
    if (Game::CurrencyController::GetRuby() < info.Cost) {
        CommonTip::Show(LocalizedUtil::t("NoEnoughDiamonds"));
        return;
    }
    Game::CurrencyController::ChangeRuby(-info.Cost);
    // The level is stored before the refresh, so the redrawn cells can already reflect the
    // purchase.
    ShopBuffs::Set(info.Type, info.Level);
    if (ShopDialog* shop = ShopDialog::Ins()) shop->RefreshAirline();
    BoardLinks::SendEvent("钻石消耗途径", "购买商店buff", static_cast<int64_t>(info.Cost));
}

}  // namespace Meta
