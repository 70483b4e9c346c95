/*
 * Shows the hand overlay and keeps a flag in the current world telling whether it is up, which
 * AutoMerge::OpenBuyDialog reads through IsShow to close it first.
 */
#include "home/boosts/AutoMergeHelp.h"

#include <string>
#include <vector>

#include "home/boosts/HelpPulse.h"
#include "engine/core/World.h"
#include "ui/framework/ModMenu.h"

namespace {
struct AutoMergeHelpState {
    bool showing = false;
};
bool& Showing() { return engine::World::Current()->Service<AutoMergeHelpState>().showing; }
}  // namespace

bool AutoMergeHelp::IsShow() { return engine::World::Current() && Showing(); }

void AutoMergeHelp::Show() {
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Overlay(std::vector<std::string>{kTemplate});
}

void AutoMergeHelp::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    Showing() = true;
    _pulse = HelpPulse::Start(finger.get(), _pulse);
}

void AutoMergeHelp::OnUIClose() {
    UIBehaviour::OnUIClose();
    if (engine::World::Current()) Showing() = false;
    _pulse.Kill();
}

void AutoMergeHelp::OnDestroy() {
    // Covers an overlay destroyed without being closed, which would leave the flag true. The world
    // itself may be gone here, hence the test.
    if (engine::World::Current()) Showing() = false;
    _pulse.Kill();
}
