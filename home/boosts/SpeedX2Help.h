#pragma once
// SpeedX2Help: the one-time overlay (no backdrop) with a pulsing hand over the speed-x2 button.
// IsShow is cleared by the close hook and when the object goes (a scene change runs no close hook).
// Opened by Show ("UI/SpeedX2Help"); main thread only.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UIBehaviour.h"

class SpeedX2Help : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/SpeedX2Help";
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
