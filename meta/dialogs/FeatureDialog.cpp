/*
 * Turns a template path into an overlay group on the main module, and gives dialogs one-line
 * closing and event sending. Open refuses before touching the stack when the module or the
 * template is absent, so a missing screen does not leave a bare backdrop behind.
 */
#include "meta/dialogs/FeatureDialog.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "platform/client/Client.h"
#include "platform/modules/StatEvent.h"
#include "ui/framework/ModMenu.h"

namespace Meta {

bool FeatureDialog::Open(std::string_view templatePath, const QuibUI::ShowArgs& args, bool backdrop) {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu) {
        engine::Log::Warning("meta", "no screen module to open \"{}\"", templatePath);
        return false;
    }
    if (!engine::Resources::Exists<engine::Template>(templatePath)) {
        engine::Log::Warning("meta", "screen \"{}\" is not in the resources: nothing opened", templatePath);
        return false;
    }
    std::vector<std::string> names;
    if (backdrop) names.emplace_back(kBackdrop);
    // The order matters: the backdrop is named first and the screen after it, both in one group,
    // so a single Back removes the two together.
    names.emplace_back(templatePath);
    return menu->Overlay(names, args) != nullptr;
}

void FeatureDialog::Back() {
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
}

void FeatureDialog::Send(const std::string& id, const std::string& key, const std::string& value) {
    GameClient::StatEvent::Send(id, {{key, value}});
}

void FeatureDialog::Send(const std::string& id, const std::string& key, int64_t value) {
    GameClient::StatEvent::Send(id, {{key, value}});
}

}  // namespace Meta
