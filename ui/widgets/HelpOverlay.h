#pragma once
// A one-time help overlay (no backdrop) with a pulsing hand over its button. IsShow is true while it
// is open; it is cleared by the close hook and also when the object goes (a scene change runs no
// close hook), so a stale flag can never make the button close another screen. Each overlay keeps
// its own flag in the world, so a new run starts without it. `Self::kTemplate` is the screen's path.
// Main thread only.
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/HelpPulse.h"
#include "ui/framework/ModMenu.h"
#include "ui/framework/UIBehaviour.h"

template <class Self>
class HelpOverlay : public QuibUI::UIBehaviour {
public:
    static bool IsShow() { return engine::World::Current() && Showing(); }
    static void Show() {
        if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Overlay(std::vector<std::string>{Self::kTemplate});
    }

    engine::Ref<engine::Transform> finger;

    void OnUIShow(const QuibUI::ShowArgs& args) override {
        UIBehaviour::OnUIShow(args);
        Showing() = true;
        _pulse = HelpPulse::Start(finger.get(), _pulse);
    }
    void OnUIClose() override {
        UIBehaviour::OnUIClose();
        Hide();
    }

protected:
    void OnDestroy() override { Hide(); }

private:
    struct State {
        bool showing = false;
    };
    static bool& Showing() { return engine::World::Current()->Service<State>().showing; }
    void Hide() {
        if (engine::World::Current()) Showing() = false;
        _pulse.Kill();
    }
    engine::Tween _pulse;
};
