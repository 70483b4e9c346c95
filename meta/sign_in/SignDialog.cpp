/*
 * Opens the dialog template named by kTemplate through FeatureDialog.
 */
#include "meta/sign_in/SignDialog.h"

#include "meta/dialogs/FeatureDialog.h"

namespace Meta {

void SignDialog::Show() { FeatureDialog::Open(kTemplate); }

}  // namespace Meta
