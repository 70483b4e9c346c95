/*
 * Puts the home HUD on the screen stack through the screen module, or logs an error and shows
 * nothing without a module.
 */
#include "home/board/MainBaseDialog.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "ui/framework/ModMenu.h"

void MainBaseDialog::Show() {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu) {
        engine::Log::Error("ui", "no screen module for the home HUD");
        return;
    }
    menu->Cover(std::vector<std::string>{kTemplate});
}

void MainBaseDialog::OnUIShow(const QuibUI::ShowArgs&) {}
