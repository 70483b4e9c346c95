#pragma once
// SettingDialog: the settings dialog. Opened as a dialog on the main UI module from the template "UI/SettingDialog"
// (Meta::FeatureDialog: a missing template is a warning and nothing opens). Main thread only.
namespace Meta {

class SettingDialog {
public:
    static constexpr const char* kTemplate = "UI/SettingDialog";
    static void Show();
};

}  // namespace Meta
