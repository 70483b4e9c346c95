#include "meta/saving_pot/SavingPotDialog.h"

#include "meta/dialogs/FeatureDialog.h"

namespace Meta {

void SavingPotDialog::Show() { FeatureDialog::Open(kTemplate); }

}  // namespace Meta
