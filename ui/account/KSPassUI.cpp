/*
 * Drives the account dialog. Show hands the app id to KSPassLogin and puts the screen up,
 * OnUIShowArgs stores the callback and prefills the log-in fields, and the log-in, registration
 * and visitor requests then come back through Reply to ReqCallback. The shared state is the
 * pending callback in OnLogin: ReqCallback and OnUIClose both move it out and clear it before
 * calling it, so whichever runs first gives the answer and the other finds nothing to call.
 */
#include "ui/account/KSPassUI.h"

#include <vector>

#include "engine/assets/Application.h"
#include "engine/render/Sprite.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/utility/QRGenerator.h"
#include "platform/account/KSPassLogin.h"
#include "platform/client/Client.h"
#include "platform/client/PlatformScreens.h"
#include "ui/framework/ModMenu.h"
#include "ui/framework/ShowArgs.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/WaitTip.h"

namespace UI {

using GameClient::KSPassLogin;

namespace {
bool SupportQRCode() {
    GameClient::Client* c = GameClient::Client::Ins();
    return c && c->Config && c->Config->SupportQRCode;
}
bool TVMode() {
    GameClient::Client* c = GameClient::Client::Ins();
    return c && c->Config && c->Config->TVMode;
}
std::string TextOf(const engine::Ref<engine::InputField>& f) { return f ? f->text() : std::string(); }
}  // namespace

bool KSPassUI::Show(const std::string& kestoAppID, LoginCallback onLogin) {
    KSPassLogin::SetAppID(kestoAppID);
    ModMenu* menu = ModMenu::Ins();
    return menu && menu->Overlay(std::vector<std::string>{ITEM_NAME},
                                 QuibUI::ShowArgs{QuibUI::ShowArg(kestoAppID), QuibUI::ShowArg(std::move(onLogin))});
}

void KSPassUI::OnUIShowArgs(std::string /*kestoAppID*/, LoginCallback onLogin) {
    OnLogin = std::move(onLogin);
    // The panels are switched off before the fields are filled; ShowLogin at the end turns the
    // first one on.
    ShowPanels(false, false, false);
    if (auto* b = goFindPasswordButton.get()) b->SetActive(SupportQRCode());
    if (auto* f = inpLoginUserName.get()) f->SetTextWithoutNotify(KSPassLogin::Username());
    if (auto* f = inpLoginPassword.get()) f->SetTextWithoutNotify(KSPassLogin::Password());
    ShowLogin();
}

void KSPassUI::ShowPanels(bool login, bool reg, bool find) {
    if (auto* g = goLogin.get()) g->SetActive(login);
    if (auto* g = goRegister.get()) g->SetActive(reg);
    if (auto* g = goFindPassword.get()) g->SetActive(find);
}

void KSPassUI::ShowLogin() { ShowPanels(true, false, false); }
void KSPassUI::ShowRegister() { ShowPanels(false, true, false); }

// Works without ShowPanels, so the log-in panel keeps its state. A failed encoding clears the
// sprite, so no earlier code stays on screen.
void KSPassUI::ShowFindPassword() {
    if (auto* g = goRegister.get()) g->SetActive(false);
    if (auto* g = goFindPassword.get()) g->SetActive(true);
    engine::Image* image = imgQRCode.get();
    if (!image) return;
    auto code = QuibPlugin::QR::QRGenerator::EncodeString(KSPassLogin::FindPassword());
    image->SetSprite(code ? engine::Sprite::Create(code->texture(), engine::Rect{0, 0, static_cast<float>(code->width()),
                                                                                 static_cast<float>(code->height())})
                          : nullptr);
}

KSPassUI::LoginCallback KSPassUI::Reply() {
    // The request can outlast the dialog, so the reply holds a Ref and tests it on arrival. With
    // the dialog gone, the wait tip still has to be hidden.
    engine::Ref<KSPassUI> self(this);
    return [self](QuibPlugin::Data::Json::JObjectPtr data) {
        if (KSPassUI* ui = self.get()) ui->ReqCallback(std::move(data));
        else WaitTip::Hide();
    };
}

void KSPassUI::DoLogin() {
    username = TextOf(inpLoginUserName);
    password = TextOf(inpLoginPassword);
    // A returned key names the message for rejected input. Leaving here, before WaitTip::Show,
    // matters because no reply would come to hide the tip.
    if (auto key = KSPassLogin::CheckLogin(username, password)) {
        CommonTip::Show(LocalizedUtil::t(*key));
        ShowLogin();
        return;
    }
    WaitTip::Show();
    KSPassLogin::Login(username, password, Reply());
}

void KSPassUI::DoRegister() {
    const std::string name = TextOf(inpRegisterUserName);
    const std::string pw = TextOf(inpRegisterPassword);
    if (auto key = KSPassLogin::CheckRegister(name, pw, TextOf(inpRegisterCheck))) {
        CommonTip::Show(LocalizedUtil::t(*key));
        return;
    }
    WaitTip::Show();
    KSPassLogin::Register(name, pw, Reply());
}

void KSPassUI::DoQuickLogin() {
    WaitTip::Show();
    KSPassLogin::QuickLogin(Reply());
}

void KSPassUI::DoFindPassword() {
    if (TVMode()) ShowFindPassword();
    else engine::Application::OpenURL(KSPassLogin::FindPassword());
}

void KSPassUI::DoUserAgreement() { engine::Application::OpenURL(KSPassLogin::UserAgreement()); }

void KSPassUI::CloseClick() {
    if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
}

void KSPassUI::ReqCallback(QuibPlugin::Data::Json::JObjectPtr data) {
    // The tip goes first, for success and failure alike. Null data leaves OnLogin in place, so the
    // user can try again with the same callback.
    WaitTip::Hide();
    if (!data) return;
    // CloseClick leads to OnUIClose, which would answer a second time with null if OnLogin were
    // still set. A moved-from std::function has an unspecified state, hence the explicit nullptr.
    LoginCallback cb = std::move(OnLogin);
    OnLogin = nullptr;
    if (cb) cb(std::move(data));
    CloseClick();
}

void KSPassUI::OnUIClose() {
    UIBehaviour::OnUIClose();
    if (!OnLogin) return;
    LoginCallback cb = std::move(OnLogin);
    OnLogin = nullptr;
    cb(nullptr);
}

}  // namespace UI
