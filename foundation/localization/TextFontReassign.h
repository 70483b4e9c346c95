#pragma once
// TextFontReassign: the world's font hook that text elements consult for their font path (a world
// service: a new world starts without one). Start-up sets it for traditional Chinese (fonts whose path names "MontserratAlternates" become the built-in
// "Arial.ttf"); otherwise it is empty and fonts load through LResources. Main thread only.
#include <functional>
#include <string>
#include <string_view>

namespace QuibPlugin::UI {

class TextFontReassign {
public:
    // The engine's built-in font name.
    static constexpr std::string_view kBuiltinFont = "Arial.ttf";

    // From a font path to the font to use: kBuiltinFont, or the resource path a load resolves to.
    using FontRequest = std::function<std::string(std::string_view fontPath)>;
    // The current world's hook.
    static FontRequest& OnFontReq();

    // The font for `fontPath`: the hook when one is set, else ResolveFontPath.
    static std::string FontFor(std::string_view fontPath);
    // The resource path LResources would load for `fontPath` (the language's folder first); the plain
    // path when neither exists.
    static std::string ResolveFontPath(std::string_view fontPath);
};

}  // namespace QuibPlugin::UI
