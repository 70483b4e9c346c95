#pragma once
// ShopDialog: the plane and buff shop. Opened as a dialog on the main UI module from the template "UI/ShopDialog"
// (Meta::FeatureDialog: a missing template is a warning and nothing opens). Main thread only.
namespace Meta {

class ShopDialog {
public:
    static constexpr const char* kTemplate = "UI/ShopDialog";
    static void Show();
};

}  // namespace Meta
