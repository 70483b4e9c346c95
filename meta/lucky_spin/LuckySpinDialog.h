#pragma once
// LuckySpinDialog: the lucky spin. Opened as a dialog on the main UI module from the template "UI/LuckySpinDialog"
// (Meta::FeatureDialog: a missing template is a warning and nothing opens). Main thread only.
namespace Meta {

class LuckySpinDialog {
public:
    static constexpr const char* kTemplate = "UI/LuckySpinDialog";
    static void Show();
};

}  // namespace Meta
