#pragma once
// SettingDialog: the settings "UI/SettingDialog": the sound, music, follow-finger and hide-tarmac
// switches and the language buttons live in its template; its own buttons close it and open the
// career statistics. Opened over the dimmed backdrop; owned by the screen stack. Main thread only.
#include "ui/framework/UIBehaviour.h"

namespace Meta {

class SettingDialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/SettingDialog";

    static void Show();
    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void CloseClick();
    void CareerClick();

protected:
    void OnDestroy() override;
};

}  // namespace Meta
