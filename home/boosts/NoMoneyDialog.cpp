#include "home/boosts/NoMoneyDialog.h"

#include "ui/framework/ModMenu.h"

namespace Meta {

void NoMoneyDialog::Show() { UI::ModMenu::OpenDialog(kTemplate); }

}  // namespace Meta
