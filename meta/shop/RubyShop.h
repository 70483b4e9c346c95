#pragma once
// RubyShop: the diamond shop "UI/ShopRuby": the in-app diamond packs of the purchase module (RubyItem
// cells, refreshed from its catalogue at every opening) and the free-diamond video button
// (AdButton). Opened by Show over the dimmed backdrop; owned by the screen stack. A catalogue answer
// that comes after the shop has closed binds nothing. Main thread only.
#include <any>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/modules/IAPModule.h"
#include "ui/framework/UIBehaviour.h"
#include "ui/widgets/SimpleCellView.h"
#include "ui/widgets/SimpleScroller.h"

namespace Meta {

class RubyShop : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/ShopRuby";

    engine::Ref<SimpleScroller> scroller;

    static void Show();

    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnUIClose() override;
    void CloseClick();

private:
    bool _open = false;
};

// One diamond pack.
class RubyItem : public SimpleCellView {
public:
    static constexpr const char* kIconFolder = "IAPImage/";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> goodsCount;
    engine::Ref<engine::Text> prize;
    GameClient::IAPProduct product;
    int goodsDiamonds = 0;

    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
    void OnClick();
    // The diamonds of a purchase's goods: the sum of its elements as integers (0 for a non-number);
    // null for a missing or empty array.
    static std::optional<int32_t> SumGoods(const QuibPlugin::Data::Json::JArrayPtr& goods);
    // "￥" and the Chinese price in the language zh, else "$ " and the US price.
    static std::string PriceText(const GameClient::IAPProduct& product);
};

}  // namespace Meta
