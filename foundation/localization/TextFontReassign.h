#pragma once
// TextFontReassign: gives the text element it drives the font of `fontPath` when it is created: the
// font hook's answer when the world has one, else the font LResources finds (the language's folder
// first). The hook is a world service (a new world starts without one); start-up sets it for
// traditional Chinese (font paths naming "MontserratAlternates" become the built-in "Arial.ttf", the
// rasterizer's default font) and clears it otherwise. A missing font or text element leaves the
// element as it is without a font of its own (the default font). Owned by its object; main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/FontAsset.h"
#include "engine/ui/Text.h"

namespace QuibPlugin::UI {

class TextFontReassign : public engine::MonoBehaviour {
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
    // The face FontFor names: null for the built-in font and for a font that is not there.
    static engine::FontAssetPtr LoadFont(std::string_view fontPath);

    std::string fontPath;
    engine::Ref<engine::Text> text;

    void Awake() override;
    // Finds the element (the field, else the one on this object) and gives it its font.
    void ReAssign();
    // The element draws again when it uses exactly `font` (null: the default font), whose glyph
    // images were rebuilt.
    void UpdateFont(const engine::FontAsset* font);
};

// Passes every rebuild of a font's glyph images on to the active TextFontReassign elements under its
// object, while it lives.
class TextFontFix : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnTextureRebuilt(const engine::FontAsset* font);

private:
    uint32_t _subscription = 0;
    bool _subscribed = false;
};

}  // namespace QuibPlugin::UI
