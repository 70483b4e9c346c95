#include "meta/shop/ShopDialog.h"

#include "meta/dialogs/FeatureDialog.h"

namespace Meta {

void ShopDialog::Show() { FeatureDialog::Open(kTemplate); }

}  // namespace Meta
