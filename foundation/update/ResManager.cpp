#include "foundation/update/ResManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/assets/Application.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "foundation/update/ResBundle.h"

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kCat = "resources";
constexpr double kFetchTimeoutSeconds = 20;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "\" as "/", doubled "/" as one, no leading "./", no trailing "/"; letter case kept.
std::string CleanPath(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '\\') c = '/';
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out.push_back(c);
    }
    while (out.size() >= 2 && out[0] == '.' && out[1] == '/') out.erase(0, 2);
    if (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

std::string_view LastPart(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The UTF-16 units of UTF-8 text; a malformed sequence counts as one U+FFFD.
template <class Fn>
void ForEachUtf16Unit(std::string_view s, Fn&& fn) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0;
        int extra = 0;
        if (c < 0x80) cp = c;
        else if ((c & 0xE0) == 0xC0) cp = c & 0x1F, extra = 1;
        else if ((c & 0xF0) == 0xE0) cp = c & 0x0F, extra = 2;
        else if ((c & 0xF8) == 0xF0) cp = c & 0x07, extra = 3;
        else extra = -1;
        bool bad = extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0);
        if (!bad) {
            for (int k = 1; k <= extra; ++k) {
                unsigned char d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
                if ((d & 0xC0) != 0x80) {
                    bad = true;
                    break;
                }
                cp = (cp << 6) | (d & 0x3F);
            }
        }
        if (!bad && ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
                     cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            bad = true;
        if (bad) {
            fn(static_cast<uint16_t>(0xFFFD));
            ++i;
            continue;
        }
        i += static_cast<size_t>(extra) + 1;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            fn(static_cast<uint16_t>(0xD800 + (cp >> 10)));
            fn(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            fn(static_cast<uint16_t>(cp));
        }
    }
}

std::string FileUrl(const std::string& path) {
    std::error_code ec;
    fs::path abs = fs::absolute(path, ec);
    return "file://" + (ec ? path : abs.generic_string());
}
}  // namespace

// ---- Naming ----

std::string ResManager::FullDownloadDir() {
    return engine::Application::persistentDataPath() + std::string(DOWNLOAD_DIR_NAME);
}

std::string ResManager::ResourceFileName(std::string_view path) {
    std::string clean = CleanPath(path);
    std::string out;
    out.reserve(clean.size() + 8);
    for (char c : clean) {
        if (c == '/') out += DIR_SPLIT;
        else out.push_back(c);
    }
    return out;
}

std::string ResManager::StreamingFileName(std::string_view path) {
    std::string name(LastPart(CleanPath(path)));
    // Without its extension "Config.json" would be the file "Config", which the local configuration
    // resource already names: that one streaming asset keeps its full name.
    if (Lower(name) == Lower(kClientConfigStreamingAsset)) return name;
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

int32_t ResManager::UrlHash(std::string_view url) {
    uint32_t even = 5381, odd = 5381;
    size_t index = 0;
    ForEachUtf16Unit(url, [&](uint16_t unit) {
        uint32_t& acc = (index++ % 2 == 0) ? even : odd;
        acc = (acc * 33u) ^ unit;
    });
    return static_cast<int32_t>(even + odd * 1566083941u);
}

std::string ResManager::UrlCacheFile(std::string_view dir, std::string_view url) {
    return std::string(dir) + std::to_string(UrlHash(url));
}

bool ResManager::IsSafeRelativePath(std::string_view path) {
    if (path.empty()) return true;
    if (path.front() == '/' || path.front() == '\\') return false;
    if (path.size() >= 2 && path[1] == ':') return false;  // "C:..."
    std::string clean = CleanPath(path);
    size_t start = 0;
    while (start <= clean.size()) {
        size_t end = clean.find('/', start);
        if (end == std::string::npos) end = clean.size();
        if (std::string_view(clean).substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool ResManager::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// ---- Lifecycle ----

void ResManager::OnAwake() {
    ReadDownloadDir();
    if (engine::World* w = engine::World::Current())
        sceneLoadedId_ = w->sceneLoaded().Subscribe([this](engine::Scene&) { OnSceneLoaded(); });
}

void ResManager::OnDestroy() {
    if (engine::World* w = engine::World::Current(); w && sceneLoadedId_) w->sceneLoaded().Unsubscribe(sceneLoadedId_);
    sceneLoadedId_ = 0;
}

void ResManager::OnSceneLoaded() {
    // The scene has taken what it needs from its bundle; what was cached for it goes a frame later.
    clearCachesAtFrame_ = engine::Time::frameCount() + 1;
}

void ResManager::Update() {
    if (clearCachesAtFrame_ < 0 || engine::Time::frameCount() < clearCachesAtFrame_) return;
    clearCachesAtFrame_ = -1;
    cachedObjects_.clear();
    // The scene loader reads scenes from the engine's cache: put the built-in scene back there, so
    // that a later load without ReqScene gets the built-in one.
    engine::ResourceSystem& sys = engine::Resources::System();
    const std::type_index sceneType(typeid(engine::SceneAsset));
    for (const auto& [name, scene] : cachedSceneBundles_) {
        engine::LoadRequest builtIn;
        if (sys.Find(engine::ScenePath(name), sceneType, builtIn))
            sys.LoadFromFile(builtIn.filePath, engine::ScenePath(name), sceneType);
    }
    cachedSceneBundles_.clear();
}

// ---- The update folder ----

void ResManager::ReadDownloadDir() {
    downloadedFiles_.clear();
    lowerNames_.clear();
    cachedObjects_.clear();
    cachedSceneBundles_.clear();
    asyncLoadingQueue_.clear();
    asyncLoadingSceneQueue_.clear();

    const std::string dir = FullDownloadDir();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        if (!fs::create_directories(dir, ec) && ec)
            engine::Log::Error(kCat, "cannot create the update folder \"{}\": {}", dir, ec.message());
        return;
    }
    fs::directory_iterator it(dir, ec);
    if (ec) {
        engine::Log::Error(kCat, "cannot list the update folder \"{}\": {}", dir, ec.message());
        return;
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) {
            engine::Log::Error(kCat, "listing the update folder \"{}\" stopped: {}", dir, ec.message());
            break;
        }
        std::error_code sec;
        fs::file_status st = it->symlink_status(sec);
        std::string name = it->path().filename().string();
        if (sec || !fs::is_regular_file(st)) {
            if (!sec && fs::is_symlink(st))
                engine::Log::Warning(kCat, "update folder: \"{}\" is a link and is not used", name);
            continue;
        }
        FileInfo info{name, dir + name, static_cast<uint64_t>(it->file_size(sec))};
        lowerNames_.emplace(Lower(name), name);
        downloadedFiles_.emplace(name, std::move(info));
    }
}

const ResManager::FileInfo* ResManager::ReqFile(std::string_view name) const {
    auto it = downloadedFiles_.find(std::string(name));
    return it == downloadedFiles_.end() ? nullptr : &it->second;
}

const ResManager::FileInfo* ResManager::FindOverride(std::string_view fileName) const {
    if (downloadedFiles_.empty()) return nullptr;
    if (const FileInfo* exact = ReqFile(fileName)) return exact;
    auto it = lowerNames_.find(Lower(fileName));
    return it == lowerNames_.end() ? nullptr : ReqFile(it->second);
}

// ---- Objects ----

std::shared_ptr<void> ResManager::Load(std::string_view rawPath, std::type_index type) {
    if (!IsSafeRelativePath(rawPath)) {
        engine::Log::Error(kCat, "refused resource path \"{}\": it leaves the resource tree", rawPath);
        return nullptr;
    }
    std::string path = CleanPath(rawPath);
    ObjectKey key{engine::ResourceSystem::NormalizeKey(path), type};
    if (auto it = cachedObjects_.find(key); it != cachedObjects_.end()) return it->second;
    return LoadNow(path, type, key);
}

std::shared_ptr<void> ResManager::LoadNow(const std::string& path, std::type_index type, const ObjectKey& key) {
    if (path.empty()) return nullptr;
    if (const FileInfo* file = FindOverride(ResourceFileName(path))) {
        // A downloaded file never falls back to the built-in resource.
        std::shared_ptr<void> obj = LoadFromBundle(*file, path, type);
        if (obj) cachedObjects_[key] = obj;
        return obj;
    }
    engine::ResourceSystem& sys = engine::Resources::System();
    engine::LoadRequest found;
    if (!sys.Find(path, type, found)) return nullptr;
    return sys.Load(path, type);
}

std::shared_ptr<void> ResManager::LoadFromBundle(const FileInfo& file, const std::string& path,
                                                 std::type_index type) {
    ++bundleReads_;
    ResBundle bundle;
    std::string error;
    if (!ResBundle::ReadFile(file.fullPath, bundle, error)) {
        engine::Log::Error(kCat, "downloaded file \"{}\" for \"{}\" is not a resource bundle: {}", file.name, path,
                           error);
        return nullptr;
    }
    std::string_view assetName = LastPart(path);
    const ResBundle::Entry* entry = bundle.Find(ResBundle::Kind::Asset, assetName);
    if (!entry) {
        engine::Log::Error(kCat, "downloaded bundle \"{}\" holds no asset \"{}\"", file.name, assetName);
        return nullptr;
    }
    std::string unpacked = Unpack(file.name, entry->bytes, entry->extension());
    if (unpacked.empty()) return nullptr;
    // Cached by the engine under a name of the update folder's own ("#update/UI_!_AlphaBG", also the
    // asset's path in messages), so the built-in entry of `path` stays as it is: once the download is
    // gone, loads of `path` get the built-in file again.
    return engine::Resources::System().LoadFromFile(unpacked, "#update/" + file.name, type);
}

std::string ResManager::Unpack(std::string_view overrideName, std::string_view bytes, std::string_view extension) {
    // Beside the update folder, not in it: the folder's listing stays what was downloaded.
    const std::string dir = engine::Application::persistentDataPath() + "/UpdateUnpacked/";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        engine::Log::Error(kCat, "cannot create \"{}\": {}", dir, ec.message());
        return {};
    }
    std::string file = dir + std::string(overrideName) + Lower(extension);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        engine::Log::Error(kCat, "cannot write \"{}\"", file);
        return {};
    }
    return file;
}

void ResManager::LoadAsync(std::string_view rawPath, std::type_index type, ObjectCallback onDone) {
    if (!IsSafeRelativePath(rawPath)) {
        engine::Log::Error(kCat, "refused resource path \"{}\": it leaves the resource tree", rawPath);
        if (onDone) onDone(nullptr);
        return;
    }
    std::string path = CleanPath(rawPath);
    ObjectKey key{engine::ResourceSystem::NormalizeKey(path), type};
    if (auto it = cachedObjects_.find(key); it != cachedObjects_.end()) {
        if (onDone) onDone(it->second);
        return;
    }
    if (auto it = asyncLoadingQueue_.find(key); it != asyncLoadingQueue_.end()) {
        it->second.waiters.push_back(std::move(onDone));
        return;
    }
    PendingLoad& pending = asyncLoadingQueue_[key];
    pending.serial = ++nextSerial_;
    pending.path = path;
    pending.waiters.push_back(std::move(onDone));
    engine::Ref<ResManager> self(this);
    engine::Resources::System().EnqueueAsync([self, key, serial = pending.serial] {
        if (ResManager* m = self.get()) m->CompleteLoad(key, serial);
    });
}

void ResManager::CompleteLoad(const ObjectKey& key, uint64_t serial) {
    auto it = asyncLoadingQueue_.find(key);
    if (it == asyncLoadingQueue_.end() || it->second.serial != serial) return;
    std::shared_ptr<void> obj;
    if (auto c = cachedObjects_.find(key); c != cachedObjects_.end()) obj = c->second;
    else obj = LoadNow(it->second.path, key.second, key);
    // Taken out first: a waiter may start a new load of the same path.
    std::vector<ObjectCallback> waiters = std::move(it->second.waiters);
    asyncLoadingQueue_.erase(it);
    for (ObjectCallback& cb : waiters)
        if (cb) cb(obj);
}

// ---- Streaming assets ----

std::string ResManager::StreamingAssetUrl(std::string_view rawPath) const {
    if (!IsSafeRelativePath(rawPath)) {
        engine::Log::Error(kCat, "refused streaming asset path \"{}\": it leaves the streaming assets", rawPath);
        return {};
    }
    std::string path = CleanPath(rawPath);
    if (const FileInfo* file = FindOverride(StreamingFileName(path))) return FileUrl(file->fullPath);
    std::string joined = engine::Application::streamingAssetsPath() + "/" + path;
    if (joined.find("://") != std::string::npos) return joined;
    return FileUrl(joined);
}

ResWebRequest ResManager::LoadStreamingAsset(std::string_view path) {
    std::string url = StreamingAssetUrl(path);
    if (url.empty()) return ResWebRequest::Failed(path, "refused path");
    return Fetch(url);
}

void ResManager::LoadStreamingAssetAsync(std::string_view path, RequestCallback onDone) {
    std::string url = StreamingAssetUrl(path);
    engine::Ref<ResManager> self(this);
    engine::Resources::System().EnqueueAsync([self, url, p = std::string(path), onDone = std::move(onDone)] {
        ResManager* m = self.get();
        if (!m) return;
        ResWebRequest r = url.empty() ? ResWebRequest::Failed(p, "refused path") : m->Fetch(url);
        if (onDone) onDone(r);
    });
}

ResWebRequest ResManager::Fetch(const std::string& url) {
    if (ResWebRequest::IsFileUrl(url)) return ResWebRequest::ReadFileUrl(url);
    if (urlFetcher_) {
        ResWebRequest r = urlFetcher_(url);
        r.url = url;
        r.isDone = true;
        return r;
    }
    // The engine's own transport (a 20 s time-out, the 1 MiB cap): this form blocks by design.
    engine::net::FetchResult fetched = engine::net::FetchBlocking(url, kFetchTimeoutSeconds);
    ResWebRequest r;
    r.url = url;
    r.isDone = true;
    r.error = std::move(fetched.error);
    r.bytes = std::move(fetched.bytes);
    return r;
}

// ---- Scenes ----

bool ResManager::SceneLoadable(const std::string& name) const {
    return cachedSceneBundles_.count(name) > 0 || engine::SceneExists(name);
}

bool ResManager::PrepareSceneBundle(const std::string& name) {
    const FileInfo* file = FindOverride(name);
    if (!file) return false;
    ++bundleReads_;
    ResBundle bundle;
    std::string error;
    if (!ResBundle::ReadFile(file->fullPath, bundle, error)) {
        engine::Log::Error(kCat, "downloaded file \"{}\" for scene \"{}\" is not a scene bundle: {}", file->name, name,
                           error);
        return false;
    }
    const ResBundle::Entry* entry = bundle.Find(ResBundle::Kind::Scene, name);
    if (!entry) {
        engine::Log::Error(kCat, "downloaded bundle \"{}\" holds no scene \"{}\"", file->name, name);
        return false;
    }
    std::string unpacked = Unpack(file->name, entry->bytes, entry->extension());
    if (unpacked.empty()) return false;
    auto scene = engine::Resources::LoadFromFile<engine::SceneAsset>(unpacked, engine::ScenePath(name));
    if (!scene) return false;
    cachedSceneBundles_[name] = std::move(scene);
    return true;
}

bool ResManager::ReqScene(std::string_view rawName) {
    if (!IsPlainFileName(rawName)) {
        engine::Log::Error(kCat, "refused scene name \"{}\"", rawName);
        return false;
    }
    std::string name(rawName);
    if (!cachedSceneBundles_.count(name)) PrepareSceneBundle(name);
    return SceneLoadable(name);
}

void ResManager::ReqSceneAsync(std::string_view rawName, SceneCallback onDone) {
    if (!IsPlainFileName(rawName)) {
        engine::Log::Error(kCat, "refused scene name \"{}\"", rawName);
        if (onDone) onDone(false);
        return;
    }
    std::string name(rawName);
    if (cachedSceneBundles_.count(name) || !FindOverride(name)) {
        if (onDone) onDone(SceneLoadable(name));
        return;
    }
    if (auto it = asyncLoadingSceneQueue_.find(name); it != asyncLoadingSceneQueue_.end()) {
        it->second.waiters.push_back(std::move(onDone));
        return;
    }
    PendingScene& pending = asyncLoadingSceneQueue_[name];
    pending.serial = ++nextSerial_;
    pending.waiters.push_back(std::move(onDone));
    engine::Ref<ResManager> self(this);
    engine::Resources::System().EnqueueAsync([self, name, serial = pending.serial] {
        if (ResManager* m = self.get()) m->CompleteScene(name, serial);
    });
}

void ResManager::CompleteScene(const std::string& name, uint64_t serial) {
    auto it = asyncLoadingSceneQueue_.find(name);
    if (it == asyncLoadingSceneQueue_.end() || it->second.serial != serial) return;
    if (!cachedSceneBundles_.count(name)) PrepareSceneBundle(name);
    bool loadable = SceneLoadable(name);
    std::vector<SceneCallback> waiters = std::move(asyncLoadingSceneQueue_[name].waiters);
    asyncLoadingSceneQueue_.erase(name);
    for (SceneCallback& cb : waiters)
        if (cb) cb(loadable);
}

// ---- URL cache ----

ResWebRequest ResManager::LoadAsset(std::string_view dir, std::string_view url) {
    std::string file = UrlCacheFile(dir, url);
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) return Fetch(FileUrl(file));
    return Fetch(std::string(url));
}

void ResManager::LoadAssetAsync(std::string_view dir, std::string_view url, RequestCallback onDone) {
    engine::Ref<ResManager> self(this);
    engine::Resources::System().EnqueueAsync(
        [self, d = std::string(dir), u = std::string(url), onDone = std::move(onDone)] {
            ResManager* m = self.get();
            if (!m) return;
            ResWebRequest r = m->LoadAsset(d, u);
            if (onDone) onDone(r);
        });
}

bool ResManager::SaveAsset(std::string_view dir, std::string_view url, const ResWebRequest& www) {
    std::string file = UrlCacheFile(dir, url);
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) return true;
    fs::path parent = fs::path(file).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) {
        fs::create_directories(parent, ec);
        if (ec) {
            engine::Log::Error(kCat, "URL cache: cannot create \"{}\": {}", parent.string(), ec.message());
            return false;
        }
    }
    // Written aside and renamed, so a crash never leaves a half file that later reads as cached.
    std::string temp = file + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(www.bytes.data(), static_cast<std::streamsize>(www.bytes.size()));
        out.close();
        if (!out) {
            engine::Log::Error(kCat, "URL cache: cannot write \"{}\"", temp);
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        engine::Log::Error(kCat, "URL cache: cannot rename \"{}\" to \"{}\": {}", temp, file, ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool ResManager::RemoveAsset(std::string_view dir, std::string_view url) {
    std::string file = UrlCacheFile(dir, url);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) return true;
    return fs::remove(file, ec) && !ec;
}
