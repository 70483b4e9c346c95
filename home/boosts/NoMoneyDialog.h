#pragma once
// NoMoneyDialog: the no-money offer, shown on a purchase with too few coins once exploring is open. Opened as a dialog on the main UI module from the template "UI/NoMoneyDialog"
// (UI::ModMenu::OpenDialog: a missing template is a warning and nothing opens). Main thread only.
namespace Meta {

class NoMoneyDialog {
public:
    static constexpr const char* kTemplate = "UI/NoMoneyDialog";
    static void Show();
};

}  // namespace Meta
