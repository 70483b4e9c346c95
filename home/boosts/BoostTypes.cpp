/*
 * Describes the boost components to the engine's type registry: the base of each, the fields that
 * can be set by name and the methods that can be called by name. The work is done on the first
 * call and skipped afterwards. The UI framework's types are registered first, since the dialogs
 * and help overlays name UIBehaviour as their base. Components with nothing to bind are still
 * registered with their base alone.
 */
#include "home/boosts/BoostTypes.h"

#include "engine/core/TypeRegistry.h"
#include "home/boosts/AutoMerge.h"
#include "home/boosts/AutoMergeDialog.h"
#include "home/boosts/AutoMergeHelp.h"
#include "home/boosts/EarningsController.h"
#include "home/boosts/MainBuff.h"
#include "home/boosts/NoMoneyDialog.h"
#include "home/boosts/OfflineEarning.h"
#include "home/boosts/SpeedAnimation.h"
#include "home/boosts/SpeedButton.h"
#include "home/boosts/SpeedX2Controller.h"
#include "home/boosts/SpeedX2Dialog.h"
#include "home/boosts/SpeedX2Help.h"
#include "ui/framework/ShowArgs.h"
#include "ui/framework/UIFrameworkTypes.h"

void RegisterBoostTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::Get();
    // AutoMerge stands for the whole set: once it is known, the function returns before
    // registering anything twice. It therefore has to stay among the types registered here.
    if (reg.Of<AutoMerge>()) return;
    RegisterUIFrameworkTypes();  // the screens' base
    reg.Class<AutoMerge>("AutoMerge")
        .Base<engine::MonoBehaviour>()
        .Field("timeText", &AutoMerge::timeText)
        .Field("text", &AutoMerge::text)
        .Method("OpenBuyDialog", &AutoMerge::OpenBuyDialog);
    // Complete is left out on purpose of the checks: the three handlers reach it after testing
    // _open, _granted and, for diamonds, the balance, while a direct call would skip the payment.
    reg.Class<AutoMergeDialog>("AutoMergeDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("freeBtn", &AutoMergeDialog::freeBtn)
        .Field("rubyBtn", &AutoMergeDialog::rubyBtn)
        .Field("clickHelp", &AutoMergeDialog::clickHelp)
        .Field("rubyCost", &AutoMergeDialog::rubyCost)
        .Method("FirstFreeClick", &AutoMergeDialog::FirstFreeClick)
        .Method("AdClick", &AutoMergeDialog::AdClick)
        .Method("OpenClick", &AutoMergeDialog::OpenClick);
    // finger is inherited through HelpOverlay but registered on AutoMergeHelp itself, because the
    // base named here is UIBehaviour and not the template in between.
    reg.Class<AutoMergeHelp>("AutoMergeHelp").Base<QuibUI::UIBehaviour>().Field("finger", &AutoMergeHelp::finger);
    reg.Class<SpeedX2Controller>("SpeedX2Controller").Base<engine::MonoBehaviour>();
    reg.Class<SpeedX2Dialog>("SpeedX2Dialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("rubyBtn", &SpeedX2Dialog::rubyBtn)
        .Field("freeBtn", &SpeedX2Dialog::freeBtn)
        .Field("clickHelp", &SpeedX2Dialog::clickHelp)
        .Field("timer", &SpeedX2Dialog::timer)
        .Field("rubyCost", &SpeedX2Dialog::rubyCost)
        .Field("progress", &SpeedX2Dialog::progress)
        .Field("pointer", &SpeedX2Dialog::pointer)
        .Method("FreeClick", &SpeedX2Dialog::FreeClick)
        .Method("AdClick", &SpeedX2Dialog::AdClick)
        .Method("BuySpeedX2", &SpeedX2Dialog::BuySpeedX2);
    reg.Class<SpeedX2Help>("SpeedX2Help").Base<QuibUI::UIBehaviour>().Field("finger", &SpeedX2Help::finger);
    reg.Class<SpeedButton>("SpeedButton")
        .Base<engine::MonoBehaviour>()
        .Field("timeText", &SpeedButton::timeText)
        .Field("text", &SpeedButton::text);
    reg.Class<SpeedAnimation>("SpeedAnimation")
        .Base<engine::MonoBehaviour>()
        .Field("bg", &SpeedAnimation::bg)
        .Field("dragon", &SpeedAnimation::dragon)
        .Field("originBg", &SpeedAnimation::originBg)
        .Field("originDragon", &SpeedAnimation::originDragon);
    reg.Class<EarningsController>("EarningsController").Base<engine::MonoBehaviour>();
    reg.Class<MainBuff>("MainBuff").Base<engine::MonoBehaviour>().Field("progressImg", &MainBuff::progressImg);
    reg.Class<OfflineEarning>("OfflineEarning")
        .Base<QuibUI::UIBehaviour>()
        .Field("valueTxt", &OfflineEarning::valueTxt)
        .Field("rubyText", &OfflineEarning::rubyText)
        .Method("AdClick", &OfflineEarning::AdClick)
        .Method("RubyClick", &OfflineEarning::RubyClick)
        .Method("ClaimClick", &OfflineEarning::ClaimClick);
    // Show passes the seconds first and the coin rate second, matching the parameters of
    // OnUIShowArgs; a change to the order or types on one side needs the same change on the other.
    QuibUI::ShowArgsRegistry::Register<OfflineEarning>(&OfflineEarning::OnUIShowArgs);
    // Reward is private and not bound: OnFreeGetClick reaches it from the video's callback.
    reg.Class<NoMoneyDialog>("NoMoneyDialog")
        .Base<QuibUI::UIBehaviour>()
        .Method("OnFreeGetClick", &NoMoneyDialog::OnFreeGetClick)
        .Method("GoClick", &NoMoneyDialog::GoClick);
}
