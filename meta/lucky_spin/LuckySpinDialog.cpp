#include "meta/lucky_spin/LuckySpinDialog.h"

#include "meta/dialogs/FeatureDialog.h"

namespace Meta {

void LuckySpinDialog::Show() { FeatureDialog::Open(kTemplate); }

}  // namespace Meta
