#pragma once
// FeatureDialog: opens a feature's screen template on the main UI module as a dialog over the
// current page. A feature whose screen is not in the resources yet is told in the log (a warning:
// the button does nothing) and nothing is opened. Main thread only; may be called from a click.
#include <string_view>

namespace Meta {

class FeatureDialog {
public:
    // True when the screen was opened.
    static bool Open(std::string_view templatePath);
};

}  // namespace Meta
