#pragma once
// SpeedX2Dialog: the speed-x2 purchase dialog. Opened as a dialog on the main UI module from the template "UI/SpeedX2Dialog"
// (UI::ModMenu::OpenDialog: a missing template is a warning and nothing opens). Main thread only.
namespace Meta {

class SpeedX2Dialog {
public:
    static constexpr const char* kTemplate = "UI/SpeedX2Dialog";
    static void Show();
};

}  // namespace Meta
