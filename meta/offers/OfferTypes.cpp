#include "meta/offers/OfferTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIMethodRegistry.h"
#include "meta/offers/BuyStrengthDialog.h"
#include "meta/offers/RevivalDialog.h"
#include "ui/framework/UIBehaviour.h"

void RegisterOfferTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    using namespace Meta;
    engine::TypeRegistry& reg = engine::TypeRegistry::Get();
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
    engine::UIMethodRegistry::Register<BuyStrengthDialog, int>("BuyStrengthDialog", "OnClickBuyDiamondIndex",
                                                               &BuyStrengthDialog::OnClickBuyDiamondIndex);
}
