#pragma once
// FeatureDialog: opens a feature's screen template on the main UI module as a dialog over the
// current page, as a rule over the dimmed backdrop "UI/AlphaBG" (one group). A screen that is not in
// the resources is told in the log and nothing opens. Also the small helpers the feature dialogs
// share: closing the topmost group and the one-value analytics event. Main thread only; may be
// called from a click.
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/framework/ShowArgs.h"

namespace Meta {

class FeatureDialog {
public:
    static constexpr const char* kBackdrop = "UI/AlphaBG";

    // True when the screen was opened.
    static bool Open(std::string_view templatePath, const QuibUI::ShowArgs& args = {}, bool backdrop = true);
    // Closes the topmost group (destroying it).
    static void Back();
    // The analytics event `id` with one value; nothing without the analytics module.
    static void Send(const std::string& id, const std::string& key, const std::string& value);
    static void Send(const std::string& id, const std::string& key, int64_t value);
};

}  // namespace Meta
