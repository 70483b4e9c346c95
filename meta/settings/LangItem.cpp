/*
 * Marks the current language in the settings and switches to another one on a press. OnClick runs
 * in a fixed order: store the choice, save the game, swap the text tables, then rebuild the
 * screens so that they are made with the new texts.
 */
#include "meta/settings/LangItem.h"

#include <string>

#include "data/record/GameData.h"
#include "data/services/Services.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "home/board/HomeController.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/CommonTip.h"

namespace Meta {

using QuibPlugin::Localization::Localization;

void LangItem::Start() {
    _isOn = langEnum == Localization::Language();
    if (engine::GameObject* t = tick.get()) t->SetActive(_isOn);
}

void LangItem::OnClick() {
    // The current language needs no reload, so a press on it leaves the saves and screens alone.
    if (_isOn) return;
    // Copied to a local because the member dies with the button during the rebuild.
    const QuibPlugin::Localization::LanguageEnum lang = langEnum;
    QuibPlugin::PlayerPrefsAES::SetString(kLangKey, std::string(QuibPlugin::Localization::LanguageName(lang)));
    HomeController* home = HomeController::Ins();
    // Saving comes before the rebuild, which discards the home screen and its state.
    if (home) home->SaveGame();
    if (GameData* data = GameData::Ins()) data->SaveGame();
    Services::SaveServices();
    LocalizedDict::UnLoad();
    Localization::Init(lang);
    LString::Load_UIPrefabText();
    LString::Load_ClientScriptText();
    if (home) {
        home->HideTip(nullptr);
        home->HideClickTip();
    }
    // This button goes with the pool: from here on only locals are used.
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) {
        menu->Clean(true);
        menu->Cover({UI::ModMenu::kHomeBaseScreen});
    }
    // Comes last so that the toast is in the new language and appears after the old screens are
    // cleared.
    CommonTip::Show(LocalizedUtil::t("SwitchLangSucc"));
}

}  // namespace Meta
