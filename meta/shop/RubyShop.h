#pragma once
// RubyShop: the diamond shop. Opened as a dialog on the main UI module from the template "UI/RubyShop"
// (Meta::FeatureDialog: a missing template is a warning and nothing opens). Main thread only.
namespace Meta {

class RubyShop {
public:
    static constexpr const char* kTemplate = "UI/RubyShop";
    static void Show();
};

}  // namespace Meta
