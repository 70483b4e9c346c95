/*
 * Looks up files and streaming assets in two steps: the path under the current language's folder,
 * then the path as given. With en set, "a/b" is tried as "en/a/b" first. While the language is
 * `unkonwn` the prefix is empty, so the first step is skipped rather than asking for the same path
 * twice.
 */
#include "foundation/localization/LResources.h"

namespace QuibPlugin::Localization {

const ResManager::FileInfo* LResources::ReqFile(std::string_view path) {
    if (Localization::Language() != LanguageEnum::unkonwn)
        if (const ResManager::FileInfo* f = UResources::ReqFile(Localization::ConvertAssetPath(path))) return f;
    return UResources::ReqFile(path);
}

ResWebRequest LResources::LoadStreamingAsset(std::string_view path) {
    if (Localization::Language() != LanguageEnum::unkonwn) {
        ResWebRequest local = UResources::LoadStreamingAsset(Localization::ConvertAssetPath(path));
        if (local.ok()) return local;
    }
    return UResources::LoadStreamingAsset(path);
}

void LResources::LoadStreamingAssetAsync(std::string_view path, ResManager::RequestCallback onDone) {
    if (Localization::Language() == LanguageEnum::unkonwn) {
        UResources::LoadStreamingAssetAsync(path, std::move(onDone));
        return;
    }
    // The path is copied into the callback because the caller's view may be gone when it runs.
    UResources::LoadStreamingAssetAsync(
        Localization::ConvertAssetPath(path),
        [plain = std::string(path), onDone = std::move(onDone)](const ResWebRequest& local) mutable {
            if (local.ok()) {
                if (onDone) onDone(local);
                return;
            }
            // Handing `onDone` on here, after the early return above, means one request reports to
            // it, not both.
            UResources::LoadStreamingAssetAsync(plain, std::move(onDone));
        });
}

}  // namespace QuibPlugin::Localization
