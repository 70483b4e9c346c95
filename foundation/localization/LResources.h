#pragma once
// LResources: resource loads that prefer the current language's folder ("en/UI/ShopDialog") to the
// plain path ("UI/ShopDialog"), through UResources (so downloaded overrides count); the same for
// streaming assets and downloaded files. Static, no state of its own; main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/localization/Localization.h"
#include "foundation/update/UResources.h"

namespace QuibPlugin::Localization {

class LResources {
public:
    // The resource at the converted path when one exists, else the one at `path`, else null (no
    // log line: callers say what was missing).
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        if (Localization::Language() != LanguageEnum::unkonwn)
            if (std::shared_ptr<T> local = UResources::Load<T>(Localization::ConvertAssetPath(path))) return local;
        return UResources::Load<T>(path);
    }
    // Later: the converted path's resource, or when that gives null the plain path's.
    template <class T>
    static void LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> onDone) {
        if (Localization::Language() == LanguageEnum::unkonwn) {
            UResources::LoadAsync<T>(path, std::move(onDone));
            return;
        }
        UResources::LoadAsync<T>(Localization::ConvertAssetPath(path),
                                 [plain = std::string(path), onDone = std::move(onDone)](std::shared_ptr<T> local) mutable {
                                     if (local) {
                                         if (onDone) onDone(std::move(local));
                                         return;
                                     }
                                     UResources::LoadAsync<T>(plain, std::move(onDone));
                                 });
    }

    // The downloaded file for the converted path, else for the plain path, else null.
    static const ResManager::FileInfo* ReqFile(std::string_view path);
    // The streaming asset at the converted path when its request has no error, else the request for
    // the plain path.
    static ResWebRequest LoadStreamingAsset(std::string_view path);
    static void LoadStreamingAssetAsync(std::string_view path, ResManager::RequestCallback onDone);
};

}  // namespace QuibPlugin::Localization
