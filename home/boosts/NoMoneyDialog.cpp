#include "home/boosts/NoMoneyDialog.h"

#include "meta/dialogs/FeatureDialog.h"

namespace Meta {

void NoMoneyDialog::Show() { FeatureDialog::Open(kTemplate); }

}  // namespace Meta
