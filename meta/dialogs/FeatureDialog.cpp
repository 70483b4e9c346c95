#include "meta/dialogs/FeatureDialog.h"

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "ui/framework/ModMenu.h"

namespace Meta {

bool FeatureDialog::Open(std::string_view templatePath) {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu) {
        engine::Log::Warning("meta", "no screen module to open \"{}\"", templatePath);
        return false;
    }
    if (!engine::Resources::Exists<engine::Template>(templatePath)) {
        engine::Log::Warning("meta", "screen \"{}\" is not in the resources: nothing opened", templatePath);
        return false;
    }
    return menu->Overlay(std::vector<std::string>{std::string(templatePath)}) != nullptr;
}

}  // namespace Meta
