#include "meta/shop/ShopTypes.h"

#include "engine/core/TypeRegistry.h"
#include "meta/shop/AirlineItem.h"
#include "meta/shop/RubyShop.h"
#include "meta/shop/ShopDialog.h"
#include "ui/framework/UIBehaviour.h"
#include "ui/widgets/SimpleCellView.h"

void RegisterShopTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    using namespace Meta;
    engine::TypeRegistry& reg = engine::TypeRegistry::Get();
    reg.Class<ShopDialog>("ShopDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("planeScroller", &ShopDialog::planeScroller)
        .Field("airlineScroller", &ShopDialog::airlineScroller)
        .Field("_tab", &ShopDialog::_tab)
        .Method("AirlineTabClick", &ShopDialog::AirlineTabClick)
        .Method("CloseDialog", &ShopDialog::CloseDialog);
    reg.Class<AirlineItem>("AirlineItem")
        .Base<SimpleCellView>()
        .Field("price", &AirlineItem::price)
        .Field("descText", &AirlineItem::descText)
        .Field("increaseText", &AirlineItem::increaseText)
        .Field("arrowObj", &AirlineItem::arrowObj)
        .Field("buyObj", &AirlineItem::buyObj)
        .Field("ownObj", &AirlineItem::ownObj)
        .Field("lockObj", &AirlineItem::lockObj)
        .Field("arrowColors", &AirlineItem::arrowColors)
        .Field("icon", &AirlineItem::icon)
        .Field("typeIcons", &AirlineItem::typeIcons)
        .Method("OnBuyClick", &AirlineItem::OnBuyClick);
    reg.Class<RubyShop>("RubyShop")
        .Base<QuibUI::UIBehaviour>()
        .Field("scroller", &RubyShop::scroller)
        .Method("CloseClick", &RubyShop::CloseClick);
    reg.Class<RubyItem>("RubyItem")
        .Base<SimpleCellView>()
        .Field("icon", &RubyItem::icon)
        .Field("goodsCount", &RubyItem::goodsCount)
        .Field("prize", &RubyItem::prize)
        .Method("OnClick", &RubyItem::OnClick);
}
