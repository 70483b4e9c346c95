#pragma once
// ResManager: the resource manager behind UResources, a self-creating hidden component on
// "ResManager(AUTO)", kept across scene loads. Every file in the update folder (the persistent data
// folder + "/Update/", flat) takes the place of the built-in resource, scene or streaming asset of
// the same name:
//   resource "UI/AlphaBG"      -> file "UI_!_AlphaBG", a ResBundle holding the asset "AlphaBG.<ext>"
//   scene "Main"               -> file "Main", a ResBundle holding the scene "Main.json"
//   streaming asset "language.txt" -> file "language", the replacement content itself
// A streaming-asset override is named by the file name without its extension, except the client
// configuration "Config.json", which keeps its full name so that it never shares the file "Config"
// with the local configuration resource. Override names match without regard to letter case, as
// resource paths do.
//
// A path that leaves its tree (a ".." part, an absolute path) is refused with an error log; only
// regular files directly inside the update folder count (links are skipped), so an override can
// neither point outside the folder nor be looked up from outside it.
//
// Downloaded assets are cached until one frame after the next scene load; concurrent asynchronous
// loads of one path share one load. Missing resources give null without an error log. Main thread
// only; callbacks run on the main thread (an asynchronous load's in the Input phase of a later
// frame) and may start further loads.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/AutoSingleton.h"
#include "foundation/update/ResWebRequest.h"

namespace engine {
class SceneAsset;
class Scene;
}  // namespace engine

class ResManager : public AutoSingleton<ResManager> {
public:
    static constexpr std::string_view autoObjectName = "ResManager(AUTO)";
    static constexpr std::string_view DOWNLOAD_DIR_NAME = "/Update/";
    static constexpr std::string_view DIR_SPLIT = "_!_";
    static constexpr std::string_view kClientConfigStreamingAsset = "Config.json";

    struct FileInfo {
        std::string name;      // as on disk
        std::string fullPath;  // FullDownloadDir() + name
        uint64_t size = 0;
    };
    using ObjectCallback = std::function<void(std::shared_ptr<void>)>;
    using SceneCallback = std::function<void(bool)>;
    using RequestCallback = std::function<void(const ResWebRequest&)>;
    // Fetches a URL that is not a file URL, blocking; installed by the HTTP layer.
    using UrlFetcher = std::function<ResWebRequest(const std::string& url)>;

    // ---- Naming (pure) ----
    static std::string FullDownloadDir();
    // "UI/AlphaBG" -> "UI_!_AlphaBG" ("\" counts as "/", doubled separators as one).
    static std::string ResourceFileName(std::string_view path);
    // "language.txt" -> "language", "Texts/a.txt" -> "a": the file name without its extension;
    // "Config.json" (any letter case) -> "Config.json".
    static std::string StreamingFileName(std::string_view path);
    // The stable 32-bit hash of a URL's UTF-16 units.
    static int32_t UrlHash(std::string_view url);
    // `dir` followed directly by the signed decimal of UrlHash(url).
    static std::string UrlCacheFile(std::string_view dir, std::string_view url);
    // Relative, without a ".." part (resource and streaming-asset paths).
    static bool IsSafeRelativePath(std::string_view path);
    // One plain name: no separator, not "." or "..", not empty (downloaded file and scene names).
    static bool IsPlainFileName(std::string_view name);

    // ---- The update folder ----
    // Forgets every cache and pending load (their callbacks are dropped) and lists the folder again,
    // creating it when missing. The update manager calls it after changing the folder.
    void ReadDownloadDir();
    // The downloaded file of exactly that name, or null. Valid until the next ReadDownloadDir.
    const FileInfo* ReqFile(std::string_view name) const;
    const std::map<std::string, FileInfo>& DownloadedFiles() const { return downloadedFiles_; }

    // ---- Objects ----
    std::shared_ptr<void> Load(std::string_view path, std::type_index type);
    void LoadAsync(std::string_view path, std::type_index type, ObjectCallback onDone);

    // ---- Streaming assets ----
    // The URL that a read of the streaming asset `path` goes to (empty for a refused path).
    std::string StreamingAssetUrl(std::string_view path) const;
    ResWebRequest LoadStreamingAsset(std::string_view path);
    void LoadStreamingAssetAsync(std::string_view path, RequestCallback onDone);

    // ---- Scenes ----
    bool ReqScene(std::string_view name);
    void ReqSceneAsync(std::string_view name, SceneCallback onDone);

    // ---- URL cache ----
    ResWebRequest LoadAsset(std::string_view dir, std::string_view url);
    void LoadAssetAsync(std::string_view dir, std::string_view url, RequestCallback onDone);
    bool SaveAsset(std::string_view dir, std::string_view url, const ResWebRequest& www);
    bool RemoveAsset(std::string_view dir, std::string_view url);

    void SetUrlFetcher(UrlFetcher fetcher) { urlFetcher_ = std::move(fetcher); }

    // ---- For tests and diagnostics ----
    size_t cachedObjectCount() const { return cachedObjects_.size(); }
    size_t cachedSceneCount() const { return cachedSceneBundles_.size(); }
    size_t pendingLoadCount() const { return asyncLoadingQueue_.size() + asyncLoadingSceneQueue_.size(); }
    int bundleReads() const { return bundleReads_; }

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void Update() override;

private:
    using ObjectKey = std::pair<std::string, std::type_index>;  // normalized path, type
    struct PendingLoad {
        uint64_t serial = 0;
        std::string path;  // as first asked for
        std::vector<ObjectCallback> waiters;
    };
    struct PendingScene {
        uint64_t serial = 0;
        std::vector<SceneCallback> waiters;
    };

    const FileInfo* FindOverride(std::string_view fileName) const;
    std::shared_ptr<void> LoadNow(const std::string& path, std::type_index type, const ObjectKey& key);
    std::shared_ptr<void> LoadFromBundle(const FileInfo& file, const std::string& path, std::type_index type);
    bool PrepareSceneBundle(const std::string& name);
    bool SceneLoadable(const std::string& name) const;
    // Writes an entry where the engine's loaders can read it; empty on failure (logged).
    std::string Unpack(std::string_view overrideName, std::string_view bytes, std::string_view extension);
    ResWebRequest Fetch(const std::string& url);
    void CompleteLoad(const ObjectKey& key, uint64_t serial);
    void CompleteScene(const std::string& name, uint64_t serial);
    void OnSceneLoaded();

    std::map<std::string, FileInfo> downloadedFiles_;
    std::unordered_map<std::string, std::string> lowerNames_;  // lower-cased name -> name on disk
    std::map<ObjectKey, std::shared_ptr<void>> cachedObjects_;
    std::map<std::string, std::shared_ptr<engine::SceneAsset>> cachedSceneBundles_;
    std::map<ObjectKey, PendingLoad> asyncLoadingQueue_;
    std::map<std::string, PendingScene> asyncLoadingSceneQueue_;
    uint64_t nextSerial_ = 0;
    int bundleReads_ = 0;
    int64_t clearCachesAtFrame_ = -1;
    engine::Event<engine::Scene&>::Id sceneLoadedId_ = 0;
    UrlFetcher urlFetcher_;
};
