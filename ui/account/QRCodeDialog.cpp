/*
 * Shows an address as a QR code. Show passes the url as the single show argument, and OnUIShowArgs
 * encodes it into a texture and wraps that in a sprite. When encoding yields nothing the image is
 * cleared, so a code from an earlier show can't remain.
 */
#include "ui/account/QRCodeDialog.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "foundation/utility/QRGenerator.h"
#include "ui/framework/ModMenu.h"
#include "ui/framework/ShowArgs.h"

namespace UI {

bool QRCodeDialog::Show(const std::string& url) {
    ModMenu* menu = ModMenu::Ins();
    if (!menu || !menu->Overlay(std::vector<std::string>{kBackdrop, ITEM_NAME}, QuibUI::ShowArgs{QuibUI::ShowArg(url)})) {
        engine::Log::Warning("QRCodeDialog", "no screen to show the QR code on");
        return false;
    }
    return true;
}

void QRCodeDialog::OnUIShowArgs(std::string url) {
    engine::Image* image = imgQRCode.get();
    if (!image) return;
    std::shared_ptr<engine::Texture2D> code = QuibPlugin::QR::QRGenerator::EncodeString(url);
    if (!code) {
        image->SetSprite(nullptr);
        return;
    }
    // The rect spans the full texture, so the code is drawn uncropped.
    image->SetSprite(engine::Sprite::Create(code->texture(),
                                            engine::Rect{0, 0, static_cast<float>(code->width()),
                                                         static_cast<float>(code->height())}));
}

void QRCodeDialog::CloseClick() {
    if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
}

}  // namespace UI
