/*
 * Shows a pulsing finger overlay and records whether it is on screen. OnUIShow sets the flag and
 * starts the pulse; OnUIClose and OnDestroy both undo this, so destruction without a close is
 * covered too.
 */
#include "home/boosts/SpeedX2Help.h"

#include <string>
#include <vector>

#include "home/boosts/HelpPulse.h"
#include "engine/core/World.h"
#include "ui/framework/ModMenu.h"

namespace {
struct SpeedX2HelpState {
    bool showing = false;
};
// Kept per world; it dereferences the current world, so callers that may run without one test for
// it first.
bool& Showing() { return engine::World::Current()->Service<SpeedX2HelpState>().showing; }
}  // namespace

bool SpeedX2Help::IsShow() { return engine::World::Current() && Showing(); }

void SpeedX2Help::Show() {
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Overlay(std::vector<std::string>{kTemplate});
}

void SpeedX2Help::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    Showing() = true;
    _pulse = HelpPulse::Start(finger.get(), _pulse);
}

void SpeedX2Help::OnUIClose() {
    UIBehaviour::OnUIClose();
    if (engine::World::Current()) Showing() = false;
    _pulse.Kill();
}

void SpeedX2Help::OnDestroy() {
    if (engine::World::Current()) Showing() = false;
    _pulse.Kill();
}
