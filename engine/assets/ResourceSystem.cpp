/*
 * Maps logical paths to files under the resource roots and loads them through loaders registered
 * by type. The first lookup scans the roots into an index; Locate picks a file from it, and Load
 * runs the matching loader, then caches the object or remembers the failure. Load asks the cache
 * first, then the missing set, and only then the index. Queued jobs wait for a hook in the world's
 * frame, which runs those stamped with an earlier frame.
 */
#include "engine/assets/ResourceSystem.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
struct LoaderSet {
    std::string typeName;
    std::vector<std::pair<std::string, LoaderFn>> byExt;  // in order of preference
    // Empty when the type does not derive from Asset; such objects load but get no path set.
    AsAssetFn asAsset;
};

// A local static is built on first use, so registration works at whatever point of start-up it
// happens. Growing an unordered_map does not move its elements, so LoaderSet pointers survive
// later registrations.
std::unordered_map<std::type_index, LoaderSet>& Loaders() {
    static std::unordered_map<std::type_index, LoaderSet> loaders;
    return loaders;
}

const LoaderSet* FindLoaders(std::type_index type) {
    auto& all = Loaders();
    auto it = all.find(type);
    return it == all.end() ? nullptr : &it->second;
}

const LoaderFn* LoaderFor(const LoaderSet& set, std::string_view ext) {
    for (auto& [e, fn] : set.byExt)
        if (e == ext) return &fn;
    return nullptr;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower is undefined for negative values, which bytes above 127 are where
    // char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string DefaultRoot() {
    const char* env = std::getenv("SKY_RESOURCES");
    // A variable that is set but empty counts as unset; the fallback is relative to the working
    // directory.
    return env && *env ? std::string(env) : std::string("resources");
}
}  // namespace

bool LoadRequest::ReadAll(std::string& out) const {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        Log::Error("resources", "{}: cannot open \"{}\"", displayName, filePath);
        return false;
    }
    std::ostringstream ss;
    // An empty file inserts nothing and sets failbit on ss, not on in, so it still counts as read
    // and gives an empty string.
    ss << in.rdbuf();
    if (in.bad()) {
        Log::Error("resources", "{}: read error on \"{}\"", displayName, filePath);
        return false;
    }
    out = std::move(ss).str();
    return true;
}

ResourceSystem::ResourceSystem() {
    RegisterAssetTypes();
    roots_.push_back(DefaultRoot());
    world_ = World::Current();
    // RunAsync is called only from this hook, so it can use world_ without a null check.
    if (world_) hookId_ = world_->AddHook(FramePhase::Input, [this] { RunAsync(); }, -1000);
}

// The world destroys its services itself, so it is still there.
ResourceSystem::~ResourceSystem() {
    // The hook captures this, so it must not outlive the service.
    if (world_ && hookId_) world_->RemoveHook(hookId_);
}

void ResourceSystem::RegisterLoader(std::type_index type, std::string typeName,
                                    const std::vector<std::string>& extensions, LoaderFn fn, AsAssetFn asAsset) {
    LoaderSet& set = Loaders()[type];
    set.typeName = std::move(typeName);
    // Registering again without a cast keeps the earlier one.
    if (asAsset) set.asAsset = std::move(asAsset);
    for (const std::string& raw : extensions) {
        std::string ext = Lower(raw);
        // "png" and ".PNG" both end up as ".png", the form the index stores.
        if (!ext.empty() && ext.front() != '.') ext.insert(ext.begin(), '.');
        auto it = std::find_if(set.byExt.begin(), set.byExt.end(), [&](auto& e) { return e.first == ext; });
        // A replaced loader keeps its extension's place in the order of preference; a new
        // extension goes last.
        if (it != set.byExt.end()) it->second = fn;
        else set.byExt.emplace_back(ext, fn);
    }
}

bool ResourceSystem::HasLoader(std::type_index type) { return FindLoaders(type) != nullptr; }

// Index, cache and missing set all compare keys in this form, so each path must pass through here
// before a lookup. For example "\UI\\Shop/" gives "ui/shop": the leading slash and the second of a
// pair are skipped as they come, the last one is removed at the end. ".." is not resolved.
std::string ResourceSystem::NormalizeKey(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '\\') c = '/';
        if (c == '/' && (out.empty() || out.back() == '/')) continue;
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    while (out.size() >= 2 && out[0] == '.' && out[1] == '/') out.erase(0, 2);
    if (!out.empty() && out.back() == '/') out.pop_back();
    return out;
}

// Dropping the index invalidates each IndexEntry pointer that Locate has returned.
void ResourceSystem::SetRoots(std::vector<std::string> roots) {
    roots_ = std::move(roots);
    indexed_ = false;
    index_.clear();
    missing_.clear();
}

void ResourceSystem::Refresh() {
    indexed_ = false;
    index_.clear();
    missing_.clear();
}

// Scans on the first lookup after construction, SetRoots or Refresh. The flag is set before the
// scan, so an unusable root is warned about once per scan, not at every lookup.
void ResourceSystem::EnsureIndex() {
    if (indexed_) return;
    indexed_ = true;
    index_.clear();
    for (int r = 0; r < static_cast<int>(roots_.size()); ++r) {
        std::error_code ec;
        fs::path root(roots_[r]);
        if (!fs::is_directory(root, ec)) {
            Log::Warning("resources", "resource root \"{}\" is not a folder", roots_[r]);
            // One bad root does not stop the others from being indexed.
            continue;
        }
        fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
        if (ec) {
            Log::Warning("resources", "cannot list resource root \"{}\": {}", roots_[r], ec.message());
            continue;
        }
        for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) {
                Log::Warning("resources", "listing \"{}\" stopped: {}", roots_[r], ec.message());
                break;
            }
            std::error_code fec;
            if (!it->is_regular_file(fec)) continue;
            fs::path rel = it->path().lexically_relative(root);
            // Only the last suffix is the extension: "Data/Level.v2.json" gives the stem
            // "Data/Level.v2" and ".json".
            std::string ext = Lower(rel.extension().string());
            std::string stem = (rel.parent_path() / rel.stem()).generic_string();
            if (rel.parent_path().empty()) stem = rel.stem().generic_string();
            if (stem.empty()) continue;
            // Files that differ only in extension, letter case or root share one key; Locate
            // chooses among them. The stem keeps its spelling on disk for messages and asset
            // paths.
            index_[NormalizeKey(stem)].push_back({r, stem, ext, it->path().string()});
        }
    }
}

// Finds the best file for a normalized key among the extensions the type has loaders for, or null.
// The result points into index_ and holds until the next SetRoots or Refresh.
const ResourceSystem::IndexEntry* ResourceSystem::Locate(const std::string& key, std::type_index type) {
    const LoaderSet* set = FindLoaders(type);
    if (!set) return nullptr;
    EnsureIndex();
    auto pick = [&](const std::vector<IndexEntry>& entries, std::string_view onlyExt) -> const IndexEntry* {
        const IndexEntry* best = nullptr;
        size_t bestRank = 0;
        for (const IndexEntry& e : entries) {
            if (!onlyExt.empty() && e.ext != onlyExt) continue;
            auto it = std::find_if(set->byExt.begin(), set->byExt.end(), [&](auto& p) { return p.first == e.ext; });
            if (it == set->byExt.end()) continue;
            // The root outweighs the extension: the third extension in root 0 ranks 2, the first
            // in root 1 ranks 1000, so root 0 wins. On equal rank the file indexed first stays.
            size_t rank = static_cast<size_t>(e.root) * 1000 + static_cast<size_t>(it - set->byExt.begin());
            if (!best || rank < bestRank) {
                best = &e;
                bestRank = rank;
            }
        }
        return best;
    };
    // The whole key is tried as a stem first, so a dotted name such as "level.v2" is found before
    // ".v2" is taken for an extension.
    if (auto it = index_.find(key); it != index_.end())
        if (const IndexEntry* e = pick(it->second, {})) return e;
    // A path that names its extension ("Fonts/Arial.ttf").
    size_t dot = key.rfind('.');
    // The dot must lie in the last path part and not open the key. "fonts/arial.ttf" has it at 11,
    // giving the stem "fonts/arial" and the extension ".ttf"; "v1.2/arial" is not split.
    if (dot != std::string::npos && key.find('/', dot) == std::string::npos && dot > 0) {
        if (auto it = index_.find(key.substr(0, dot)); it != index_.end())
            return pick(it->second, std::string_view(key).substr(dot));
    }
    return nullptr;
}

bool ResourceSystem::Find(std::string_view path, std::type_index type, LoadRequest& out) {
    const IndexEntry* e = Locate(NormalizeKey(path), type);
    if (!e) return false;
    out = {e->stem, e->file, e->ext, e->stem + e->ext};
    return true;
}

// Gives the cached object or runs the loader once and stores its result. Keys include the type, so
// one path loaded as two types gives two objects.
std::shared_ptr<void> ResourceSystem::Load(std::string_view path, std::type_index type) {
    std::pair<std::string, std::type_index> key{NormalizeKey(path), type};
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    if (missing_.count(key)) return nullptr;
    const LoaderSet* set = FindLoaders(type);
    if (!set) {
        Log::Error("resources", "\"{}\": no loader is registered for type {}", path, type.name());
        // Remembering the key keeps a repeated request from logging again.
        missing_.insert(key);
        return nullptr;
    }
    const IndexEntry* e = Locate(key.first, type);
    if (!e) {
        Log::Error("resources", "resource \"{}\" ({}) not found", path, set->typeName);
        missing_.insert(std::move(key));
        return nullptr;
    }
    // A path that named its extension ("Texts/Hello.txt") shares the entry of the plain path when
    // that is the same file.
    if (std::string stem = NormalizeKey(e->stem); stem != key.first) {
        // If Hello.txt is preferred over Hello.json, "texts/hello.txt" takes the key
        // "texts/hello", while "texts/hello.json" keeps its extension so the two objects stay
        // apart. Comparing pointers works because the index does not change between the two calls.
        if (Locate(stem, type) != e) stem += e->ext;
        key.first = std::move(stem);
        if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    }
    LoadRequest req{e->stem, e->file, e->ext, e->stem + e->ext};
    // Never null: Locate returns only entries whose extension is in this set.
    const LoaderFn* fn = LoaderFor(*set, e->ext);
    // The loader may load other assets and so rehash nothing we hold: `e` is not used after this.
    std::shared_ptr<void> obj = (*fn)(req);
    if (!obj) {
        // The failure stays on record under this key until Refresh, SetRoots or a LoadFromFile to
        // it.
        missing_.insert(std::move(key));
        return nullptr;
    }
    if (set->asAsset)
        if (auto a = set->asAsset(obj)) a->SetPath(req.path);
    // Stored only after the loader has returned and the path is set, so a cache hit gives a
    // finished object.
    cache_[std::move(key)] = obj;
    return obj;
}

// Serves callers that know the type only at run time, such as data asset fields. The cast
// registered with the loader goes from void through the real type to Asset, since a direct cast
// from void could give a wrong address.
std::shared_ptr<Asset> ResourceSystem::LoadAsset(std::string_view path, std::type_index type) {
    const LoaderSet* set = FindLoaders(type);
    if (!set || !set->asAsset) {
        Log::Error("resources", "\"{}\": type {} is not a loadable asset", path, set ? set->typeName : type.name());
        return nullptr;
    }
    std::shared_ptr<void> obj = Load(path, type);
    return obj ? set->asAsset(obj) : nullptr;
}

// Bypasses roots and index. On failure it returns before touching the cache, so what was cached
// under the logical path stays.
std::shared_ptr<void> ResourceSystem::LoadFromFile(std::string_view filePath, std::string_view logicalPath,
                                                   std::type_index type) {
    const LoaderSet* set = FindLoaders(type);
    if (!set) {
        Log::Error("resources", "\"{}\": no loader is registered for type {}", filePath, type.name());
        return nullptr;
    }
    fs::path file(filePath);
    std::string ext = Lower(file.extension().string());
    // The file's own extension picks the loader; one in the logical path plays no part.
    const LoaderFn* fn = LoaderFor(*set, ext);
    if (!fn) {
        Log::Error("resources", "\"{}\": no {} loader reads \"{}\" files", filePath, set->typeName, ext);
        return nullptr;
    }
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        Log::Error("resources", "override file \"{}\" not found", filePath);
        return nullptr;
    }
    std::string logical(logicalPath);
    std::replace(logical.begin(), logical.end(), '\\', '/');
    LoadRequest req{logical, std::string(filePath), ext, std::string(filePath)};
    std::shared_ptr<void> obj = (*fn)(req);
    if (!obj) return nullptr;
    if (set->asAsset)
        if (auto a = set->asAsset(obj)) a->SetPath(logical);
    std::pair<std::string, std::type_index> key{NormalizeKey(logicalPath), type};
    missing_.erase(key);
    // Those who hold the replaced object keep it; only later loads see the new one.
    cache_[std::move(key)] = obj;
    return obj;
}

std::vector<LoadRequest> ResourceSystem::List(std::string_view folder) {
    EnsureIndex();
    std::string prefix = NormalizeKey(folder);
    // The slash keeps "UI" from matching "uikit/button"; an empty folder leaves an empty prefix,
    // which matches every key.
    if (!prefix.empty()) prefix.push_back('/');
    std::vector<LoadRequest> out;
    for (auto& [key, entries] : index_) {
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        // One per extension: the first root that has it.
        std::vector<const IndexEntry*> seen;
        for (const IndexEntry& e : entries) {
            auto dup = std::find_if(seen.begin(), seen.end(), [&](const IndexEntry* s) { return s->ext == e.ext; });
            if (dup == seen.end()) seen.push_back(&e);
            else if (e.root < (*dup)->root) *dup = &e;
        }
        for (const IndexEntry* e : seen) out.push_back({e->stem, e->file, e->ext, e->stem + e->ext});
    }
    // The index is unordered, so sorting makes the result repeatable. The comparison is
    // case-sensitive: "Zoo.json" comes before "apple.json".
    std::sort(out.begin(), out.end(), [](const LoadRequest& a, const LoadRequest& b) {
        return a.displayName < b.displayName;
    });
    return out;
}

void ResourceSystem::EnqueueAsync(std::function<void()> job) {
    // The frame stamp is what holds the job back until a later frame.
    async_.push_back({world_ ? world_->time().frameCount : 0, std::move(job)});
}

// Due jobs are moved out of async_ before any runs, because a job may call EnqueueAsync and so
// reallocate the vector. They run in the order they were queued.
void ResourceSystem::RunAsync() {
    if (async_.empty()) return;
    int64_t now = world_->time().frameCount;
    std::vector<AsyncJob> due;
    std::erase_if(async_, [&](AsyncJob& j) {
        // A job queued in frame 10 stays through frame 10 and runs in frame 11; one queued by a
        // running job carries the current frame and waits too.
        if (j.frame >= now) return false;
        due.push_back(std::move(j));
        return true;
    });
    // A completion may queue further loads: they go to a later frame.
    for (AsyncJob& j : due) j.fn();
}

int ResourceSystem::UnloadUnusedAssets() {
    int freed = 0;
    // Dropping an asset may release others it held. If A holds B and B comes first in the map,
    // pass one skips B and frees A, pass two frees B, pass three finds nothing and ends the loop,
    // returning 2.
    for (bool again = true; again;) {
        again = false;
        for (auto it = cache_.begin(); it != cache_.end();) {
            // A count of 1 means the cache is the only owner.
            if (it->second.use_count() == 1) {
                it = cache_.erase(it);
                ++freed;
                again = true;
            } else {
                ++it;
            }
        }
    }
    return freed;
}

}  // namespace engine
