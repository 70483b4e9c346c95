/*
 * Describes the shop and lucky spin classes to the engine's type registry: a text name, a base
 * class, and the fields and methods reachable by name. The strings are plain text that the
 * compiler does not compare with the members, so renaming a member leaves its registered name
 * unchanged. A static flag makes the whole registration run once.
 */
#include "meta/shop/ShopTypes.h"

#include "engine/core/TypeRegistry.h"
#include "meta/lucky_spin/LuckySpinDialog.h"
#include "meta/shop/AdButton.h"
#include "meta/shop/AirlineItem.h"
#include "meta/shop/RubyShop.h"
#include "meta/shop/ShopDialog.h"
#include "ui/framework/UIBehaviour.h"
#include "ui/widgets/SimpleCellView.h"

void RegisterShopTypes() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a call made while they are running also returns at once.
    done = true;
    using namespace Meta;
    engine::TypeRegistry& reg = engine::TypeRegistry::Get();
    // The base named here is UIBehaviour, although the class derives through the
    // SingleUiBehaviour<ShopDialog> template.
    reg.Class<ShopDialog>("ShopDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("planeScroller", &ShopDialog::planeScroller)
        .Field("airlineScroller", &ShopDialog::airlineScroller)
        .Field("_tab", &ShopDialog::_tab)
        .Method("AirlineTabClick", &ShopDialog::AirlineTabClick)
        .Method("CloseDialog", &ShopDialog::CloseDialog);
    // The bound offer, _info, is not registered: it is run-time state, while the entries here are
    // the cell's references, its colour and icon tables and its button handler.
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
    // The product and goodsDiamonds are left out because UpdateCell fills them at each binding.
    reg.Class<RubyItem>("RubyItem")
        .Base<SimpleCellView>()
        .Field("icon", &RubyItem::icon)
        .Field("goodsCount", &RubyItem::goodsCount)
        .Field("prize", &RubyItem::prize)
        .Method("OnClick", &RubyItem::OnClick);
    // Unlike the cells and screens above, this button registers directly on MonoBehaviour.
    reg.Class<AdButton>("AdButton")
        .Base<engine::MonoBehaviour>()
        .Field("rewardAmountText", &AdButton::rewardAmountText)
        .Field("amountText", &AdButton::amountText)
        .Field("adBtn", &AdButton::adBtn)
        .Method("AdBtnClick", &AdButton::AdBtnClick);
    reg.Class<LuckySpinDialog>("LuckySpinDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("adBtn", &LuckySpinDialog::adBtn)
        .Field("circle", &LuckySpinDialog::circle)
        .Field("rewardTexts", &LuckySpinDialog::rewardTexts)
        .Field("rewardIcons", &LuckySpinDialog::rewardIcons)
        .Field("diamondSprite", &LuckySpinDialog::diamondSprite)
        .Field("speedSprite", &LuckySpinDialog::speedSprite)
        .Field("mergeSprite", &LuckySpinDialog::mergeSprite)
        .Field("freeText", &LuckySpinDialog::freeText)
        .Method("AdClick", &LuckySpinDialog::AdClick)
        .Method("CloseClick", &LuckySpinDialog::CloseClick);
}
