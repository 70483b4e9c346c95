#pragma once
// AutoMergeHelp: the one-time hand over the auto-merge button ("UI/AutoMergeHelp").
#include "ui/widgets/HelpOverlay.h"

class AutoMergeHelp : public HelpOverlay<AutoMergeHelp> {
public:
    static constexpr const char* kTemplate = "UI/AutoMergeHelp";
};
