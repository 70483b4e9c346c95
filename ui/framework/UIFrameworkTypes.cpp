/*
 * Fills the engine's type registry with the UI component classes, giving each a string name, a
 * base class and, where needed, fields that can be reached by name. A static flag lets the work
 * run a single time. The engine's UI types and the foundation types are registered first, then the
 * ones below, with a base registered here placed ahead of the classes that name it.
 */
#include "ui/framework/UIFrameworkTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIModule.h"
#include "foundation/core/FoundationCoreTypes.h"
#include "ui/framework/MenuBackBtn.h"
#include "ui/framework/ModMenu.h"
#include "ui/framework/UIBehaviour.h"
#include "ui/framework/UIItemPool.h"
#include "ui/framework/UIMod.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/PatchDialog.h"
#include "ui/widgets/WaitTip.h"

void RegisterUIFrameworkTypes() {
    static bool done = false;
    if (done) return;
    // Set before the nested registrations, so a call that came back here from one of them would
    // return at once.
    done = true;
    engine::RegisterUITypes();
    RegisterFoundationCoreTypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Get();

    r.Class<QuibUI::UIPool>("UIPool").Base<engine::MonoBehaviour>();
    r.Class<QuibUI::UIStack>("UIStack")
        .Base<QuibUI::UIPool>()
        .Field("CreateGroupObject", &QuibUI::UIStack::CreateGroupObject)
        .Field("CanvasSortOffset", &QuibUI::UIStack::CanvasSortOffset);
    // UIMod<> means UIMod<void>, the untyped module; ModMenu and ModTip below name it as their
    // base, which links them to UIStack and UIPool in the registry.
    r.Class<QuibUI::UIMod<>>("UIMod").Base<QuibUI::UIStack>();
    r.Class<QuibUI::UIBehaviour>("QuibUI.UIBehaviour").Base<engine::MonoBehaviour>();

    r.Class<UI::ModMenu>("ModMenu")
        .Base<QuibUI::UIMod<>>()
        .Field("hasPatch", &UI::ModMenu::hasPatch)
        .Field("versionLabel", &UI::ModMenu::versionLabel)
        .Field("gameMaster", &UI::ModMenu::gameMaster);
    r.Class<UI::PatchDialog>("PatchDialog")
        .Base<engine::MonoBehaviour>()
        .Field("infoText", &UI::PatchDialog::infoText)
        .Field("progressText", &UI::PatchDialog::progressText)
        .Field("progressFill", &UI::PatchDialog::progressFill);
    r.Class<UI::ModTip>("ModTip").Base<QuibUI::UIMod<>>();
    r.Class<UI::MenuBackBtn>("MenuBackBtn")
        .Base<engine::MonoBehaviour>()
        .Field("destroy", &UI::MenuBackBtn::destroy)
        .Field("dontRespondToEscapeKey", &UI::MenuBackBtn::dontRespondToEscapeKey);
    r.Class<UIItemPool>("UIItemPool").Base<VelUtility::Pool<>>();

    r.Class<CommonTip>("CommonTip")
        .Base<engine::MonoBehaviour>()
        .Field("CanvasGroup", &CommonTip::CanvasGroup)
        .Field("Content", &CommonTip::Content);
    r.Class<UI::WaitTip>("WaitTip").Base<engine::MonoBehaviour>().Field("CanvasGroup", &UI::WaitTip::CanvasGroup);
}
