#pragma once
// KSPassUI: the account dialog "UI/KSPass" of the publisher's user centre: log-in, registration,
// visitor log-in, password recovery and the user agreement. The password fields are masked. A
// successful reply hands its result to the waiting callback and closes the dialog; a failure keeps
// it open (the client toasts why). Closing it without logging in answers the callback with null,
// once. Nothing in the game opens it (LoginModule::Login would). Owned by the screen stack.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "foundation/json/JObject.h"
#include "ui/framework/UIBehaviour.h"

namespace UI {

class KSPassUI : public QuibUI::UIBehaviour {
public:
    static constexpr const char* ITEM_NAME = "UI/KSPass";
    using LoginCallback = std::function<void(QuibPlugin::Data::Json::JObjectPtr)>;

    LoginCallback OnLogin;
    engine::Ref<engine::GameObject> goLogin;
    engine::Ref<engine::GameObject> goRegister;
    engine::Ref<engine::GameObject> goFindPassword;
    engine::Ref<engine::GameObject> goFindPasswordButton;
    engine::Ref<engine::InputField> inpLoginUserName;
    engine::Ref<engine::InputField> inpLoginPassword;
    engine::Ref<engine::InputField> inpRegisterUserName;
    engine::Ref<engine::InputField> inpRegisterPassword;
    engine::Ref<engine::InputField> inpRegisterCheck;
    engine::Ref<engine::Image> imgQRCode;
    std::string username;
    std::string password;

    // Opens the dialog on the main module, without a backdrop; false when it cannot.
    static bool Show(const std::string& kestoAppID, LoginCallback onLogin);
    void OnUIShowArgs(std::string kestoAppID, LoginCallback onLogin);
    void ShowLogin();
    void ShowRegister();
    void ShowFindPassword();
    void DoLogin();
    void DoRegister();
    void DoQuickLogin();
    void DoFindPassword();
    void DoUserAgreement();
    void CloseClick();
    void ReqCallback(QuibPlugin::Data::Json::JObjectPtr data);
    void OnUIClose() override;

private:
    void ShowPanels(bool login, bool reg, bool find);
    KSPassUI::LoginCallback Reply();
};

}  // namespace UI
