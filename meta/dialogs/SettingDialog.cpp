/*
 * Opens the settings template through FeatureDialog with no arguments and the default backdrop.
 */
#include "meta/dialogs/SettingDialog.h"

#include "meta/dialogs/FeatureDialog.h"

namespace Meta {

void SettingDialog::Show() { FeatureDialog::Open(kTemplate); }

}  // namespace Meta
