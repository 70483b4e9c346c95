#pragma once
// ResourceSystem: the per-world service behind the Resources facade. It owns the resource roots, a
// lower-cased index of their files (so a path matches whatever its letter case), the cache of loaded
// assets keyed by (path, type), the set of paths known to be missing, and the queue of asynchronous
// loads (completed in the Input phase of a later frame, on the main thread).
//
// Loaders are process-wide (registered once at start-up by each module's Register function); roots,
// index, cache and queue belong to the world, so a test's fresh world starts with an empty cache.
// Main thread only. A loader may call Load for other assets; it must not change the roots.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Asset;
class World;

// One resource file as a loader receives it.
struct LoadRequest {
    std::string path;         // the logical path as spelled on disk, without extension ("UI/Shop")
    std::string filePath;     // the file to read
    std::string extension;    // lower case, with the dot (".json")
    std::string displayName;  // for messages: "UI/Shop.json", or the file path of an override
    // Reads the whole file; false (with an error log naming the file) when it cannot be read.
    bool ReadAll(std::string& out) const;
};

using LoaderFn = std::function<std::shared_ptr<void>(const LoadRequest&)>;
// Views a loaded object as an Asset (null for loaders of types that are not assets).
using AsAssetFn = std::function<std::shared_ptr<Asset>(const std::shared_ptr<void>&)>;

class ResourceSystem {
public:
    ResourceSystem();
    ~ResourceSystem();
    ResourceSystem(const ResourceSystem&) = delete;
    ResourceSystem& operator=(const ResourceSystem&) = delete;

    // ---- Loaders (process-wide) ----
    // Registers `fn` for objects of `type` stored in files with these extensions (".png"; any case).
    // A later registration for the same type and extension replaces the earlier one. The order of
    // extensions is the order of preference when one path has several files.
    static void RegisterLoader(std::type_index type, std::string typeName, const std::vector<std::string>& extensions,
                               LoaderFn fn, AsAssetFn asAsset);
    static bool HasLoader(std::type_index type);

    // ---- Roots ----
    // Folders searched in order; the first that holds a path wins. Clears the index and the memory
    // of missing paths (the cache stays: loaded assets are not re-read).
    void SetRoots(std::vector<std::string> roots);
    const std::vector<std::string>& roots() const { return roots_; }
    // Rescans the roots (files added or removed since the last scan) and forgets missing paths.
    void Refresh();

    // ---- Loading ----
    // Null when missing (one error line per path and type, the first time) or when the loader fails
    // (the loader logs why).
    std::shared_ptr<void> Load(std::string_view path, std::type_index type);
    std::shared_ptr<Asset> LoadAsset(std::string_view path, std::type_index type);
    // Loads `filePath` with the loader of its extension and caches it as `logicalPath`, replacing what
    // was cached there: later loads of that path get the override.
    std::shared_ptr<void> LoadFromFile(std::string_view filePath, std::string_view logicalPath, std::type_index type);
    // The file a load of `path` for `type` would read, without loading it; false when there is none.
    bool Find(std::string_view path, std::type_index type, LoadRequest& out);
    // Every file under `folder` (a logical path, any case; empty for all), one per path and extension,
    // in the order of their paths.
    std::vector<LoadRequest> List(std::string_view folder);

    // Runs `job` in the Input phase of a later frame than the current one. It runs whatever became of
    // the caller meanwhile: capture Refs, not raw pointers.
    void EnqueueAsync(std::function<void()> job);
    size_t pendingAsync() const { return async_.size(); }

    // Drops cache entries that nobody else holds (repeating while that frees more). Returns how many.
    int UnloadUnusedAssets();
    size_t cachedCount() const { return cache_.size(); }

    // Lower-cased, forward slashes, no leading "./" or "/", no doubled "/".
    static std::string NormalizeKey(std::string_view path);

private:
    struct IndexEntry {
        int root;
        std::string stem;  // relative path without extension, as on disk
        std::string ext;   // lower case, with the dot
        std::string file;
    };
    void EnsureIndex();
    const IndexEntry* Locate(const std::string& key, std::type_index type);
    void RunAsync();

    std::vector<std::string> roots_;
    bool indexed_ = false;
    std::unordered_map<std::string, std::vector<IndexEntry>> index_;  // lower-cased stem -> files
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> cache_;
    std::set<std::pair<std::string, std::type_index>> missing_;
    struct AsyncJob {
        int64_t frame;
        std::function<void()> fn;
    };
    std::vector<AsyncJob> async_;
    World* world_ = nullptr;
    int hookId_ = 0;
};

}  // namespace engine
