/*
 * Enters the offer screens and the link component into the engine's registries under string names,
 * with the fields and handlers to be found by those names. The type registry takes classes and
 * members, the show-args registry the typed opening call of two screens, and the UI method
 * registry one handler with an int argument. A guard flag lets the first call do all of it.
 */
#include "meta/offers/OfferTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIMethodRegistry.h"
#include "meta/offers/BuyStrengthDialog.h"
#include "meta/offers/FiveRate.h"
#include "meta/offers/FlyerDialog.h"
#include "home/board/AirPlane.h"
#include "meta/offers/FreeUpgrade.h"
#include "meta/offers/OfferLinks.h"
#include "meta/offers/RevivalDialog.h"
#include "ui/framework/ShowArgs.h"
#include "ui/framework/UIBehaviour.h"

void RegisterOfferTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a nested call returns too; the flag is a plain bool without a lock,
    // so calls must come from one thread.
    done = true;
    using namespace Meta;
    engine::TypeRegistry& reg = engine::TypeRegistry::Get();
    // Timer is reachable by name as well, but OnUIShow sets it to 3 on each opening, so a value
    // stored through this entry does not change the countdown's start.
    reg.Class<RevivalDialog>("RevivalDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("timerLabel", &RevivalDialog::timerLabel)
        .Field("Timer", &RevivalDialog::Timer)
        .Method("AdBtnClick", &RevivalDialog::AdBtnClick);
    reg.Class<BuyStrengthDialog>("BuyStrengthDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("adCount", &BuyStrengthDialog::adCount)
        .Field("energyLabels", &BuyStrengthDialog::energyLabels)
        .Field("diamondLabels", &BuyStrengthDialog::diamondLabels)
        .Method("AdClick", &BuyStrengthDialog::AdClick)
        .Method("CloseClick", &BuyStrengthDialog::CloseClick);
    reg.Class<FreeUpgrade>("FreeUpgrade")
        .Base<QuibUI::UIBehaviour>()
        .Field("oldPlane", &FreeUpgrade::oldPlane)
        .Field("newPlane", &FreeUpgrade::newPlane)
        .Field("adButton", &FreeUpgrade::adButton)
        .Field("receiveButton", &FreeUpgrade::receiveButton)
        .Field("rubyText", &FreeUpgrade::rubyText)
        .Field("titleText", &FreeUpgrade::titleText)
        .Method("RubyClick", &FreeUpgrade::RubyClick)
        .Method("AdButtonClick", &FreeUpgrade::AdButtonClick)
        .Method("ReceiveClick", &FreeUpgrade::ReceiveClick)
        .Method("CloseClick", &FreeUpgrade::CloseClick);
    // OnUIShowArgs takes an int, an AirPlane pointer, a bool and an int, so whoever opens the
    // screen has to pass them in that order.
    QuibUI::ShowArgsRegistry::Register<FreeUpgrade>(&FreeUpgrade::OnUIShowArgs);
    reg.Class<OfferLinks>("OfferLinks").Base<engine::MonoBehaviour>();
    reg.Class<FlyerDialog>("FlyerDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("fiveRateObj", &FlyerDialog::fiveRateObj)
        .Field("twoPlaneObj", &FlyerDialog::twoPlaneObj)
        .Field("coinsObj", &FlyerDialog::coinsObj)
        .Field("planes", &FlyerDialog::planes)
        .Field("coinsAmountText", &FlyerDialog::coinsAmountText)
        .Method("AdClick", &FlyerDialog::AdClick)
        .Method("CloseDialog", &FlyerDialog::CloseDialog);
    reg.Class<FiveRate>("FiveRate")
        .Base<QuibUI::UIBehaviour>()
        .Field("icon", &FiveRate::icon)
        .Field("p500", &FiveRate::p500);
    QuibUI::ShowArgsRegistry::Register<FiveRate>(&FiveRate::OnUIShowArgs);
    engine::UIMethodRegistry::Register<BuyStrengthDialog, int>("BuyStrengthDialog", "OnClickBuyDiamondIndex",
                                                               &BuyStrengthDialog::OnClickBuyDiamondIndex);
}
