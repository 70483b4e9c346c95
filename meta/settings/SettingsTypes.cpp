/*
 * Makes the settings, career, language and video-button classes known to the type registry, with
 * their base classes, fields and methods under string names.
 */
#include "meta/settings/SettingsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "meta/settings/AdButtonInMain.h"
#include "meta/settings/CareerDialog.h"
#include "meta/settings/LangItem.h"
#include "meta/settings/SettingDialog.h"
#include "ui/framework/UIBehaviour.h"

void RegisterSettingsTypes() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so even a call made while they run returns at once.
    done = true;
    using namespace Meta;
    engine::TypeRegistry& reg = engine::TypeRegistry::Get();
    // The strings are separate from the C++ names: renaming a member does not change its
    // registered name, and a new field or handler needs its own line here to be found by name.
    reg.Class<SettingDialog>("SettingDialog")
        .Base<QuibUI::UIBehaviour>()
        .Method("CloseClick", &SettingDialog::CloseClick)
        .Method("CareerClick", &SettingDialog::CareerClick);
    reg.Class<StatsInfo>("StatsInfo")
        .Base<engine::MonoBehaviour>()
        .Field("unlockedPlane", &StatsInfo::unlockedPlane)
        .Field("levelTxt", &StatsInfo::levelTxt)
        .Field("earningPerSecondTxt", &StatsInfo::earningPerSecondTxt)
        .Field("totalEarningTxt", &StatsInfo::totalEarningTxt);
    reg.Class<CareerDialog>("CareerDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("statsInfo", &CareerDialog::statsInfo)
        .Method("CloseClick", &CareerDialog::CloseClick);
    reg.Class<LangItem>("LangItem")
        .Base<engine::MonoBehaviour>()
        .Field("tick", &LangItem::tick)
        .Field("langEnum", &LangItem::langEnum)
        .Method("OnClick", &LangItem::OnClick);
    // One class serves both home buttons; the reward field tells them apart.
    reg.Class<AdButtonInMain>("AdButtonInMain")
        .Base<engine::MonoBehaviour>()
        .Field("adObj", &AdButtonInMain::adObj)
        .Field("reward", &AdButtonInMain::reward)
        .Method("AdBtnClick", &AdButtonInMain::AdBtnClick);
}
