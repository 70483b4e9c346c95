#pragma once
// Resources: the static facade for loading game data by resource path, over the current world's
// ResourceSystem service.
//
// A path has no extension ("UI/Shop", "Config/AESKey") and matches without regard to letter case; it
// is looked up in the resource roots in order (the source tree's resources/ first, then e.g. content
// generated into the build tree). Loads are cached by (path, type): two loads give the same object
// until UnloadUnusedAssets drops what nobody holds. A missing resource gives null with one error
// line, the first time only.
//
// Other modules plug in their asset kinds with RegisterLoader (render: sprites, atlases, textures;
// audio: clips; fonts), from their Register function at start-up. Main thread only; an async load's
// callback runs on the main thread in the Input phase of a later frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/ResourceSystem.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

// The state of one asynchronous load; `asset` is set (or stays null) when `isDone`.
template <class T>
struct ResourceRequest {
    bool isDone = false;
    std::shared_ptr<T> asset;
};

class Resources {
public:
    static ResourceSystem& System() { return World::Current()->Service<ResourceSystem>(); }

    static void SetRoots(std::vector<std::string> roots) { System().SetRoots(std::move(roots)); }
    static const std::vector<std::string>& Roots() { return System().roots(); }
    static void Refresh() { System().Refresh(); }

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(System().Load(path, std::type_index(typeid(T))));
    }

    // A patch override stored outside the roots: loaded from `filePath` and cached as `logicalPath`.
    template <class T>
    static std::shared_ptr<T> LoadFromFile(std::string_view filePath, std::string_view logicalPath) {
        return std::static_pointer_cast<T>(System().LoadFromFile(filePath, logicalPath, std::type_index(typeid(T))));
    }

    // Completes on a later frame: `done` (optional) receives the asset or null.
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path,
                                                        std::function<void(std::shared_ptr<T>)> done = {}) {
        auto req = std::make_shared<ResourceRequest<T>>();
        System().EnqueueAsync([req, p = std::string(path), done = std::move(done)] {
            req->asset = Load<T>(p);
            req->isDone = true;
            if (done) done(req->asset);
        });
        return req;
    }

    // Whether a load of `path` as T would find a file (without loading it).
    template <class T>
    static bool Exists(std::string_view path) {
        LoadRequest r;
        return System().Find(path, std::type_index(typeid(T)), r);
    }

    // Every resource file under `folder` ("" for all).
    static std::vector<LoadRequest> List(std::string_view folder = {}) { return System().List(folder); }

    static int UnloadUnusedAssets() { return System().UnloadUnusedAssets(); }

    // Registers the loader of T for these file extensions (".png"). Process-wide. `typeName` names
    // the type in messages (default: its registered class name).
    template <class T>
    static void RegisterLoader(const std::vector<std::string>& extensions,
                               std::function<std::shared_ptr<T>(const LoadRequest&)> loader,
                               std::string typeName = {}) {
        AsAssetFn asAsset;
        if constexpr (std::is_base_of_v<Asset, T>)
            asAsset = [](const std::shared_ptr<void>& p) {
                return std::static_pointer_cast<Asset>(std::static_pointer_cast<T>(p));
            };
        if (typeName.empty()) {
            const TypeInfo* info = TypeRegistry::Get().Of<T>();
            typeName = info ? info->name : std::string(typeid(T).name());
        }
        ResourceSystem::RegisterLoader(
            std::type_index(typeid(T)), std::move(typeName), extensions,
            [loader = std::move(loader)](const LoadRequest& r) -> std::shared_ptr<void> { return loader(r); },
            std::move(asAsset));
    }
};

}  // namespace engine
