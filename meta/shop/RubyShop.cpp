#include "meta/shop/RubyShop.h"

#include "meta/dialogs/FeatureDialog.h"

namespace Meta {

void RubyShop::Show() { FeatureDialog::Open(kTemplate); }

}  // namespace Meta
