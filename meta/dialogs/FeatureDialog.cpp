#include "meta/dialogs/FeatureDialog.h"

#include "ui/framework/ModMenu.h"

namespace Meta {

bool FeatureDialog::Open(std::string_view templatePath) { return UI::ModMenu::OpenDialog(templatePath); }

}  // namespace Meta
