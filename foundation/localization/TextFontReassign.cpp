#include "foundation/localization/TextFontReassign.h"

#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "foundation/localization/Localization.h"

namespace QuibPlugin::UI {

namespace {
struct FontHook {
    TextFontReassign::FontRequest request;
};
}  // namespace

TextFontReassign::FontRequest& TextFontReassign::OnFontReq() {
    return engine::World::Current()->Service<FontHook>().request;
}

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
        const std::string folder = slash == std::string::npos ? std::string() : key.substr(0, slash);
        for (const engine::LoadRequest& r : engine::Resources::List(folder))
            if (engine::ResourceSystem::NormalizeKey(r.path) == key) return r.path;
    }
    return std::string(fontPath);
}

}  // namespace QuibPlugin::UI
