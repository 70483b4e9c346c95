/*
 * Opens and closes the settings dialog, keeps the banner up with it and leads on to the career
 * statistics.
 */
#include "meta/settings/SettingDialog.h"

#include "data/economy/Utils.h"
#include "home/board/BoardLinks.h"
#include "meta/dialogs/FeatureDialog.h"
#include "meta/settings/CareerDialog.h"
#include "ui/framework/ModMenu.h"

namespace Meta {

void SettingDialog::Show() { FeatureDialog::Open(kTemplate); }

void SettingDialog::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    BoardLinks::SendEvent("打开窗口", "类型", "设置");
    Vorlash::Utils::ShowBanner(true);
}

// The banner is hidden when the object is destroyed, whereas CareerDialog does so in OnUIClose.
void SettingDialog::OnDestroy() { Vorlash::Utils::ShowBanner(false); }

void SettingDialog::CloseClick() {
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
}

void SettingDialog::CareerClick() { CareerDialog::Show(); }

}  // namespace Meta
