#include "home/boosts/SpeedX2Dialog.h"

#include "ui/framework/ModMenu.h"

namespace Meta {

void SpeedX2Dialog::Show() { UI::ModMenu::OpenDialog(kTemplate); }

}  // namespace Meta
