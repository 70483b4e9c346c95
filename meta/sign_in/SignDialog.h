#pragma once
// SignDialog: the seven-day sign-in dialog. Opened as a dialog on the main UI module from the template "UI/SignDialog"
// (Meta::FeatureDialog: a missing template is a warning and nothing opens). Main thread only.
namespace Meta {

class SignDialog {
public:
    static constexpr const char* kTemplate = "UI/SignDialog";
    static void Show();
};

}  // namespace Meta
