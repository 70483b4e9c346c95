#pragma once
// QRCodeDialog: the screen "UI/QRCodeDialog" through which TV mode shows an address (the feedback
// page, the account page, password recovery): a QR code of the address, black on white, to scan with
// a phone. Opened over the backdrop "UI/AlphaBg"; the back button or Escape closes it. Owned by the
// screen stack. Main thread only.
#include <string>

#include "engine/ui/Image.h"
#include "ui/framework/UIBehaviour.h"

namespace UI {

class QRCodeDialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* ITEM_NAME = "UI/QRCodeDialog";
    static constexpr const char* kBackdrop = "UI/AlphaBg";

    engine::Ref<engine::Image> imgQRCode;

    // Opens the dialog with `url` on the main module; false (logged) without one.
    static bool Show(const std::string& url);
    void OnUIShowArgs(std::string url);
    void CloseClick();
};

}  // namespace UI
