#include "ui/account/AccountScreenTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/account/KestoAdDialog.h"
#include "ui/account/QRCodeDialog.h"
#include "ui/framework/ShowArgs.h"

void RegisterAccountScreenTypes() {
    using namespace UI;
    engine::TypeRegistry& reg = engine::TypeRegistry::Get();
    reg.Class<QRCodeDialog>("QRCodeDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("imgQRCode", &QRCodeDialog::imgQRCode)
        .Method("CloseClick", &QRCodeDialog::CloseClick);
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
}
