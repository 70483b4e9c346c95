#pragma once
// SpeedX2Help: the one-time hand over the speed-x2 button ("UI/SpeedX2Help").
#include "ui/widgets/HelpOverlay.h"

class SpeedX2Help : public HelpOverlay<SpeedX2Help> {
public:
    static constexpr const char* kTemplate = "UI/SpeedX2Help";
};
