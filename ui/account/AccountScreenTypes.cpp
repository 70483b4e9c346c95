/*
 * Describes the three account dialogs to the engine's type registry: their base, the fields and
 * methods reachable by name, and the handler for their show arguments. Each dialog takes two
 * steps, a Class entry in TypeRegistry and a separate entry in ShowArgsRegistry.
 */
#include "ui/account/AccountScreenTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/account/KSPassUI.h"
#include "ui/account/KestoAdDialog.h"
#include "ui/account/QRCodeDialog.h"
#include "ui/framework/ShowArgs.h"

void RegisterAccountScreenTypes() {
    using namespace UI;
    engine::TypeRegistry& reg = engine::TypeRegistry::Get();
    // The names are plain strings beside member pointers. Renaming a member breaks the build only
    // at the pointer; the string stays as it was, so anything that looks up the old name has to be
    // considered separately.
    reg.Class<QRCodeDialog>("QRCodeDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("imgQRCode", &QRCodeDialog::imgQRCode)
        .Method("CloseClick", &QRCodeDialog::CloseClick);
    // Show arguments go through their own registry, keyed by the dialog type, so a new dialog
    // needs this line as well as its Class entry.
    QuibUI::ShowArgsRegistry::Register<QRCodeDialog>(&QRCodeDialog::OnUIShowArgs);
    reg.Class<KestoAdDialog>("KestoAdDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("img", &KestoAdDialog::img)
        .Field("QRCode", &KestoAdDialog::QRCode)
        .Field("btnBack", &KestoAdDialog::btnBack)
        .Field("goInstall", &KestoAdDialog::goInstall)
        .Field("goView", &KestoAdDialog::goView)
        .Method("GetReward", &KestoAdDialog::GetReward)
        .Method("OnCloseClick", &KestoAdDialog::OnCloseClick)
        .Method("OpenAdClick", &KestoAdDialog::OpenAdClick);
    QuibUI::ShowArgsRegistry::Register<KestoAdDialog>(&KestoAdDialog::OnUIShowArgs);
    // A field or method added to the class is not picked up by itself; it needs its own line in
    // this chain.
    reg.Class<KSPassUI>("KSPassUI")
        .Base<QuibUI::UIBehaviour>()
        .Field("goLogin", &KSPassUI::goLogin)
        .Field("goRegister", &KSPassUI::goRegister)
        .Field("goFindPassword", &KSPassUI::goFindPassword)
        .Field("goFindPasswordButton", &KSPassUI::goFindPasswordButton)
        .Field("inpLoginUserName", &KSPassUI::inpLoginUserName)
        .Field("inpLoginPassword", &KSPassUI::inpLoginPassword)
        .Field("inpRegisterUserName", &KSPassUI::inpRegisterUserName)
        .Field("inpRegisterPassword", &KSPassUI::inpRegisterPassword)
        .Field("inpRegisterCheck", &KSPassUI::inpRegisterCheck)
        .Field("imgQRCode", &KSPassUI::imgQRCode)
        .Method("ShowLogin", &KSPassUI::ShowLogin)
        .Method("ShowRegister", &KSPassUI::ShowRegister)
        .Method("DoLogin", &KSPassUI::DoLogin)
        .Method("DoRegister", &KSPassUI::DoRegister)
        .Method("DoQuickLogin", &KSPassUI::DoQuickLogin)
        .Method("DoFindPassword", &KSPassUI::DoFindPassword)
        .Method("DoUserAgreement", &KSPassUI::DoUserAgreement)
        .Method("CloseClick", &KSPassUI::CloseClick);
    QuibUI::ShowArgsRegistry::Register<KSPassUI>(&KSPassUI::OnUIShowArgs);
}
