#pragma once
// AutoMergeHelp: a one-time overlay (no backdrop) with a pulsing hand over the auto-merge button.
// IsShow is true while it is open; it is cleared by the close hook and also when the object goes
// (a scene change runs no close hook), so a stale flag can never make the button close another
// screen. Opened by Show ("UI/AutoMergeHelp"); main thread only.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UIBehaviour.h"

class AutoMergeHelp : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/AutoMergeHelp";
    // The overlay is open (a flag of the world, so a new run starts without it).
    static bool IsShow();

    engine::Ref<engine::Transform> finger;

    static void Show();
    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnUIClose() override;

protected:
    void OnDestroy() override;

private:
    engine::Tween _pulse;
};
