#pragma once
// UResources: the static facade through which the game loads every resource; each call goes to
// ResManager::Ins() (created on first use), so downloaded overrides take the place of built-in files.
// Typed loads only: Load<TextAsset>("Boss"), LoadAsync<Template>("UI/Shop", done). Main thread only.
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>

#include "foundation/update/ResManager.h"

class UResources {
public:
    // The object, or null when it is missing.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(ResManager::Ins()->Load(path, std::type_index(typeid(T))));
    }
    // Later (or at once for a cached override), `onDone(object or null)`.
    template <class T>
    static void LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> onDone) {
        ResManager::Ins()->LoadAsync(path, std::type_index(typeid(T)),
                                     [onDone = std::move(onDone)](std::shared_ptr<void> obj) {
                                         if (onDone) onDone(std::static_pointer_cast<T>(std::move(obj)));
                                     });
    }

    static ResWebRequest LoadStreamingAsset(std::string_view path) { return ResManager::Ins()->LoadStreamingAsset(path); }
    static void LoadStreamingAssetAsync(std::string_view path, ResManager::RequestCallback onDone) {
        ResManager::Ins()->LoadStreamingAssetAsync(path, std::move(onDone));
    }

    static const ResManager::FileInfo* ReqFile(std::string_view name) { return ResManager::Ins()->ReqFile(name); }
    static bool ReqScene(std::string_view name) { return ResManager::Ins()->ReqScene(name); }
    static void ReqSceneAsync(std::string_view name, ResManager::SceneCallback onDone) {
        ResManager::Ins()->ReqSceneAsync(name, std::move(onDone));
    }

    static ResWebRequest LoadAsset(std::string_view dir, std::string_view url) {
        return ResManager::Ins()->LoadAsset(dir, url);
    }
    static void LoadAssetAsync(std::string_view dir, std::string_view url, ResManager::RequestCallback onDone) {
        ResManager::Ins()->LoadAssetAsync(dir, url, std::move(onDone));
    }
    static bool SaveAsset(std::string_view dir, std::string_view url, const ResWebRequest& www) {
        return ResManager::Ins()->SaveAsset(dir, url, www);
    }
    static bool RemoveAsset(std::string_view dir, std::string_view url) {
        return ResManager::Ins()->RemoveAsset(dir, url);
    }
};
