/*
 * Gives texts the font for the current language and refreshes them when the engine rebuilds a font
 * texture. ReAssign resolves a path through FontFor, loads the asset and sets it on the text.
 * Separately, TextFontFix listens to the rasterizer and passes each rebuilt font to the
 * TextFontReassign components below it, which react only if they use that font.
 */
#include "foundation/localization/TextFontReassign.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/UISystem.h"
#include "foundation/localization/Localization.h"

namespace QuibPlugin::UI {

namespace {
struct FontHook {
    TextFontReassign::FontRequest request;
};

// Null without a world, a UI system or a rasterizer; callers must check.
engine::TextRasterizer* Rasterizer() {
    engine::World* world = engine::World::Current();
    engine::UISystem* ui = world ? world->FindService<engine::UISystem>() : nullptr;
    return ui ? ui->textRasterizer() : nullptr;
}
}  // namespace

// Needs a current world, and the request set here lasts only as long as that world.
TextFontReassign::FontRequest& TextFontReassign::OnFontReq() {
    return engine::World::Current()->Service<FontHook>().request;
}

// A request that is set replaces the language lookup entirely, so its answer is used even when it
// is empty. FindService may return null, so having no hook is handled here.
std::string TextFontReassign::FontFor(std::string_view fontPath) {
    engine::World* world = engine::World::Current();
    FontHook* hook = world ? world->FindService<FontHook>() : nullptr;
    if (hook && hook->request) return hook->request(fontPath);
    return ResolveFontPath(fontPath);
}

std::string TextFontReassign::ResolveFontPath(std::string_view fontPath) {
    using QuibPlugin::Localization::LanguageEnum;
    using QuibPlugin::Localization::Localization;
    // Font files have no loader of their own here: look for any file at the converted path.
    if (Localization::Language() != LanguageEnum::unkonwn) {
        const std::string converted = Localization::ConvertAssetPath(fontPath);
        const std::string key = engine::ResourceSystem::NormalizeKey(converted);
        const size_t slash = key.rfind('/');
        // A key "en/fonts/main" lists folder "en/fonts" and is compared with each entry there.
        // Both sides are normalized so that spelling differences do not matter, but the path
        // returned is the listed one.
        const std::string folder = slash == std::string::npos ? std::string() : key.substr(0, slash);
        for (const engine::LoadRequest& r : engine::Resources::List(folder))
            if (engine::ResourceSystem::NormalizeKey(r.path) == key) return r.path;
    }
    return std::string(fontPath);
}

// Null stands for having no font asset: an empty path, the built-in font's name or a missing asset
// all give it.
engine::FontAssetPtr TextFontReassign::LoadFont(std::string_view fontPath) {
    const std::string path = FontFor(fontPath);
    if (path.empty() || path == kBuiltinFont) return nullptr;
    if (!engine::Resources::Exists<engine::FontAsset>(path)) return nullptr;
    return engine::Resources::Load<engine::FontAsset>(path);
}

void TextFontReassign::Awake() { ReAssign(); }

void TextFontReassign::ReAssign() {
    if (!text.get()) text = gameObject()->GetComponent<engine::Text>();
    engine::Text* t = text.get();
    if (!t) return;
    // Set even when null, so a text does not keep a font from an earlier call.
    t->SetFont(LoadFont(fontPath));
}

// The pointer comparison spares texts that use other fonts from a needless refresh.
void TextFontReassign::UpdateFont(const engine::FontAsset* font) {
    engine::Text* t = text.get();
    if (t && t->font().get() == font) t->FontTextureChanged();
}

void TextFontFix::Awake() {
    engine::TextRasterizer* r = Rasterizer();
    if (!r) return;
    // The callback holds a Ref and checks it on each call, instead of relying on a raw `this`.
    engine::Ref<TextFontFix> self(this);
    _subscription = r->fontRebuilt().Subscribe([self](const engine::FontAsset* font) {
        if (TextFontFix* fix = self.get()) fix->OnTextureRebuilt(font);
    });
    _subscribed = true;
}

// Unsubscribes only if Awake subscribed, and looks the rasterizer up again because it may be gone
// by now. Clearing the flag first makes a second call do nothing.
void TextFontFix::OnDestroy() {
    if (!_subscribed) return;
    _subscribed = false;
    if (engine::TextRasterizer* r = Rasterizer()) r->fontRebuilt().Unsubscribe(_subscription);
}

void TextFontFix::OnTextureRebuilt(const engine::FontAsset* font) {
    std::vector<TextFontReassign*> elements;
    // Collected on each rebuild, so children added after Awake are included.
    gameObject()->GetComponentsInChildren(elements);
    for (TextFontReassign* e : elements) e->UpdateFont(font);
}

}  // namespace QuibPlugin::UI
