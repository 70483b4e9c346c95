#pragma once
// TaskDialog: the daily tasks and achievements dialog. Opened as a dialog on the main UI module from the template "UI/TaskDialog"
// (Meta::FeatureDialog: a missing template is a warning and nothing opens). Main thread only.
namespace Meta {

class TaskDialog {
public:
    static constexpr const char* kTemplate = "UI/TaskDialog";
    static void Show();
};

}  // namespace Meta
