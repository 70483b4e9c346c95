#include "home/boosts/SpeedX2Dialog.h"

#include "meta/dialogs/FeatureDialog.h"

namespace Meta {

void SpeedX2Dialog::Show() { FeatureDialog::Open(kTemplate); }

}  // namespace Meta
