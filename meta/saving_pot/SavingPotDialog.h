#pragma once
// SavingPotDialog: the saving-pot dialog. Opened as a dialog on the main UI module from the template "UI/SavingPotDialog"
// (Meta::FeatureDialog: a missing template is a warning and nothing opens). Main thread only.
namespace Meta {

class SavingPotDialog {
public:
    static constexpr const char* kTemplate = "UI/SavingPotDialog";
    static void Show();
};

}  // namespace Meta
