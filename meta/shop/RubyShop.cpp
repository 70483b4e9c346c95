/*
 * Fills the diamond shop from the purchase module and turns a finished purchase into diamonds.
 * Opening the shop requests the catalogue; when the answer arrives, its products become scroller
 * rows, and a cell copies its product when it is bound. A press on the cell starts the purchase
 * with that copy, and the callback sums the goods it receives, then either pays them through
 * CurrencyController or shows the failure tip. The _open flag links showing, closing and the late
 * catalogue answer.
 */
#include "meta/shop/RubyShop.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "data/economy/Utils.h"
#include "data/events/CurrencyController.h"
#include "data/record/GameData.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "foundation/json/NumberFormat.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/update/UResources.h"
#include "home/board/BoardLinks.h"
#include "meta/dialogs/FeatureDialog.h"
#include "platform/client/Client.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/CommonTip.h"

namespace Meta {

namespace {
// Looked up afresh at each use and not kept, since the client or its module may be absent; callers
// must handle null.
GameClient::IAPModule* Iap() {
    GameClient::Client* client = GameClient::Client::Ins();
    return client ? client->IAP : nullptr;
}
}  // namespace

void RubyShop::Show() { FeatureDialog::Open(kTemplate); }

void RubyShop::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    // Set before the request, so an answer delivered at once would still pass the _open test in
    // the callback.
    _open = true;
    if (GameClient::IAPModule* iap = Iap()) {
        engine::Ref<RubyShop> self(this);
        // The answer may come after the shop has closed or gone, so the callback holds a Ref, not
        // a bare pointer, and tests the shop, its flag and the module again before binding rows.
        iap->UpdateProducts([self] {
            RubyShop* shop = self.get();
            GameClient::IAPModule* module = Iap();
            if (!shop || !shop->_open || !module) return;
            std::vector<std::any> rows;
            for (GameClient::IAPProduct& p : module->GetProductList()) rows.emplace_back(std::move(p));
            if (SimpleScroller* s = shop->scroller.get()) s->SetDatas(std::move(rows));
        });
    } else {
        engine::Log::Warning("RubyShop", "no purchase module: the diamond shop lists nothing");
    }
    BoardLinks::SendEvent("打开窗口", "类型", "钻石商店");
    Vorlash::Utils::ShowBanner(true);
}

void RubyShop::OnUIClose() {
    UIBehaviour::OnUIClose();
    _open = false;
    Vorlash::Utils::ShowBanner(false);
}

void RubyShop::CloseClick() {
    // Once OnUIClose has cleared the flag, a further press sends no second Back to the menu.
    if (!_open) return;
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
}

std::optional<int32_t> RubyItem::SumGoods(const QuibPlugin::Data::Json::JArrayPtr& goods) {
    if (!goods || goods->Count() == 0) return std::nullopt;
    // Added up in 64 bits and then clamped: two elements of 1,500,000,000 give 2,147,483,647
    // instead of wrapping, and a negative total gives 0.
    int64_t sum = 0;
    for (const auto& g : *goods) sum += g ? g->OptInt(0) : 0;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

std::string RubyItem::PriceText(const GameClient::IAPProduct& p) {
    using QuibPlugin::Localization::LanguageEnum;
    if (QuibPlugin::Localization::Localization::Language() == LanguageEnum::zh)
        return "￥" + QuibPlugin::NumberFormat::ToText(p.CNPrice);
    return "$ " + QuibPlugin::NumberFormat::ToText(p.USPrice);
}

void RubyItem::UpdateCell(SimpleViewHolder& /*holder*/, const std::any& data) {
    const GameClient::IAPProduct* p = std::any_cast<GameClient::IAPProduct>(&data);
    if (!p) {
        engine::Log::Error("RubyItem", "a diamond pack cell bound to something other than a product");
        return;
    }
    // Copied because OnClick takes no argument and buys whatever product the cell holds. After a
    // wrong payload the earlier product stays in place.
    product = *p;
    goodsDiamonds = 0;
    if (product.Goods && product.Goods->Count() > 0)
        if (auto first = product.Goods->First()) goodsDiamonds = first->OptInt(0);
    if (engine::Image* image = icon.get()) {
        image->SetSprite(UResources::Load<engine::Sprite>(kIconFolder + product.ImgName));
        image->SetNativeSize();
    }
    if (engine::Text* t = goodsCount.get()) t->SetText("+" + std::to_string(goodsDiamonds));
    if (engine::Text* t = prize.get()) t->SetText(PriceText(product));
}

void RubyItem::OnClick() {
    // Leaving for the store is no absence: the return pays no offline earnings.
    if (GameData* data = GameData::Ins()) data->AdPause = true;
    // Sent before the outcome is known, so it counts attempts.
    BoardLinks::SendEvent("内购统计", "内购ID", static_cast<int64_t>(product.ID));
    // The callback captures nothing from the cell, so a rebound or destroyed cell does not affect
    // the payout.
    product.Consumable(
        [](QuibPlugin::Data::Json::JArrayPtr goods) {
            std::optional<int32_t> sum = SumGoods(goods);
            if (!sum) {
                // No purchase took place: the flag must not swallow the next real absence.
                if (GameData* data = GameData::Ins()) data->AdPause = false;
                CommonTip::Show(LocalizedUtil::t("Purchase_Fail"));
                return;
            }
            Game::CurrencyController::ChangeRuby(*sum);
            CommonTip::Show(LocalizedUtil::t("Purchase_Success"));
            BoardLinks::SendEvent("钻石产出途径", "内购购买", static_cast<int64_t>(*sum));
        },
        false);
}

}  // namespace Meta
