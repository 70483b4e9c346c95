/*
 * Holds string pairs in a sorted map and moves them between memory and a JSON file. Load fills the
 * map, or leaves it empty after moving a damaged file aside or setting lockReason_, which makes
 * Save refuse. Changes set dirty_, and only a new Load or a Save that succeeds to its last step
 * clears it. KeepCopy writes the bytes that Load stored, so it has to come after Load and before
 * the first Save. Kept keys are guarded where values are set or deleted; Save itself writes the
 * map as it stands.
 */
#include "engine/storage/PrefStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace engine {

namespace {

constexpr std::string_view kCategory = "prefs";

std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// Succeeds only when the number fills the whole trimmed text: as an int, "12abc" and "1.5" stop
// early and fail, and a value out of range fails through ec.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    text = Trim(text);
    // from_chars accepts no leading plus, so one is removed: "+5" reads as 5. "+-5" keeps its plus
    // and is refused.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), last, out);
    return ec == std::errc() && ptr == last && !text.empty();
}

// A bare file name has no parent path; "." gives Save a folder it can create, open and sync.
std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

}  // namespace

PrefStore::PrefStore(std::string filePath) : path_(std::move(filePath)) {}

std::string PrefStore::PathIn(std::string_view folder) {
    std::string path(folder);
    // An empty folder adds no slash, since "/prefs.json" would point at the root; the result is
    // the relative "prefs.json".
    if (!path.empty() && path.back() != '/') path += '/';
    path += kFileName;
    return path;
}

// Everything learned from an earlier file is reset first, including the lock and the kept keys, so
// a store can be loaded again.
bool PrefStore::Load() {
    values_.clear();
    dirty_ = false;
    lockReason_.clear();
    lockLogged_ = false;
    loadedText_.clear();
    fileRead_ = false;
    copyKept_ = false;
    kept_.clear();
    FILE* f = std::fopen(path_.c_str(), "rb");
    if (!f) {
        // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist. An
        // empty path also ends here, because opening "" fails with ENOENT.
        if (errno == ENOENT || errno == ENOTDIR) return true;  // no file: nothing to keep
        lockReason_ = "it could not be opened: " + ErrnoText(errno);
        Log::Error(kCategory, "cannot open the preference file '{}': {}; playing on without saving, the file is "
                   "kept as it is", path_, ErrnoText(errno));
        return false;
    }
    std::string text;
    char buf[16384];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, got);
    const bool readFailed = std::ferror(f) != 0;
    // Taken before fclose, which may change errno.
    const int readErr = errno;
    std::fclose(f);  // read only: nothing to lose on a failed close
    if (readFailed) {
        lockReason_ = "it could not be read: " + ErrnoText(readErr);
        Log::Error(kCategory, "cannot read the preference file '{}': {}; playing on without saving, the file is "
                   "kept as it is", path_, ErrnoText(readErr));
        return false;
    }
    // Stored before parsing, so that KeepCopy can write the exact bytes and not a re-formatted
    // version of them.
    loadedText_ = text;
    fileRead_ = true;

    json::ParseError err;
    std::optional<json::JsonValue> doc = json::Parse(text, &err);
    if (!doc) {
        MoveAside("not JSON: " + err.Describe());
        return false;
    }
    if (!doc->IsObject()) {
        MoveAside("not a JSON object");
        return false;
    }
    // All values are checked before the first is stored, so a file is taken whole or not at all:
    // {"a":"1","b":2} loads nothing, not just "a".
    for (const auto& [key, value] : doc->Members()) {
        if (!value.IsString()) {
            MoveAside("the value of \"" + key + "\" is not a string");
            return false;
        }
    }
    for (const auto& [key, value] : doc->Members()) values_.emplace(key, value.AsString());
    return true;
}

void PrefStore::MoveAside(const std::string& reason) {
    values_.clear();
    const std::string base = path_ + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string target = base;
    std::error_code ec;
    // The name counts in whole seconds, so a second damaged file within the same second gets "-2",
    // the next "-3".
    for (int n = 2; std::filesystem::exists(target, ec) && n < 1000; ++n) target = base + "-" + std::to_string(n);
    if (std::rename(path_.c_str(), target.c_str()) != 0) {
        // Without this lock the next Save would rename a new store over the damaged file, the only
        // copy of its data.
        lockReason_ = "it is damaged and could not be moved aside";
        Log::Error(kCategory, "the preference file '{}' is damaged ({}) and could not be moved aside to '{}': {}; "
                   "playing on without saving, the file is kept as it is", path_, reason, target, ErrnoText(errno));
        return;
    }
    // The bytes now live in the moved file; a later KeepCopy has nothing more to keep.
    fileRead_ = false;
    Log::Error(kCategory, "the preference file '{}' is damaged ({}); moved it aside to '{}' and starting empty",
               path_, reason, target);
}

std::string PrefStore::ToJson() const {
    std::string text;
    WriteJson(text);
    return text;
}

// What the pretty JSON writer gives for an object of strings (two-space indent, ": " after a
// name, "{}" when empty), and a final line break.
void PrefStore::WriteJson(std::string& out) const {
    // clear keeps the string's capacity, which lets Save reuse its buffer. One entry a = 1 comes
    // out as the lines {, "a": "1" (indented) and }.
    out.clear();
    out += '{';
    bool first = true;
    for (const auto& [key, value] : values_) {
        // The comma goes before every entry but the first, so none trails after the last.
        out += first ? "\n  " : ",\n  ";
        first = false;
        json::AppendQuoted(out, key);
        out += ": ";
        json::AppendQuoted(out, value);
    }
    out += first ? "}\n" : "\n}\n";
}

bool PrefStore::CheckWritable() const {
    if (path_.empty()) return true;
    const std::string folder = FolderOf(path_);
    std::error_code ec;
    // The result in ec is not looked at: when the folder could not be made, opening the probe
    // fails and that error is logged.
    std::filesystem::create_directories(folder, ec);
    const std::string probe = path_ + ".probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error(kCategory, "the data folder '{}' cannot be written ({}): nothing of this run will be saved", folder,
                   ErrnoText(errno));
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

void PrefStore::KeepCopy(std::string_view why) {
    if (copyKept_ || !fileRead_ || path_.empty()) return;
    // Set before the attempt, so a failed copy is not tried again by later calls; the lock set
    // below then stays until the next Load.
    copyKept_ = true;
    const std::string target = path_ + ".kept-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    // Exclusive create: an earlier copy of the same second is never overwritten.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool ok = fd >= 0;
    int err = ok ? 0 : errno;
    // write may take fewer bytes than asked, so each round continues at done. A call interrupted
    // by a signal (EINTR) is repeated.
    for (size_t done = 0; ok && done < loadedText_.size();) {
        const ssize_t n = ::write(fd, loadedText_.data() + done, loadedText_.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            err = errno;
        } else {
            done += static_cast<size_t>(n);
        }
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    // The descriptor is closed after a failure too, but a close error counts only when nothing
    // failed earlier, so err keeps the first cause.
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        // Removes the partial copy. When the exclusive create failed there is nothing of this call
        // to remove, and a file of that name may be an earlier copy.
        if (fd >= 0) ::unlink(target.c_str());
        lockReason_ = "no copy of it could be set aside";
        Log::Error(kCategory, "the preference file '{}' holds data the game cannot read ({}), and no copy could be "
                   "set aside as '{}': {}; playing on without saving, the file is kept as it is", path_, why, target,
                   ErrnoText(err));
        return;
    }
    Log::Error(kCategory, "the preference file '{}' holds data the game cannot read ({}); a copy of it is kept as '{}'",
               path_, why, target);
}

// An existing entry is left alone, so keeping a key twice does not reset its flag and bring a
// second warning. The key need not have a value: SetString then refuses to create one.
void PrefStore::KeepValue(std::string_view key) {
    if (kept_.find(key) == kept_.end()) kept_.emplace(std::string(key), false);
}

bool PrefStore::IsKept(std::string_view key) const { return kept_.find(key) != kept_.end(); }

// Looks only at kept_, not at values_, and records that the warning was given, which is why it is
// not const.
bool PrefStore::Refused(std::string_view key) {
    auto it = kept_.find(key);
    if (it == kept_.end()) return false;
    if (!it->second) {
        it->second = true;
        Log::Warning(kCategory, "preference '{}' is kept as it was read (it could not be read): the new value is not "
                     "saved", key);
    }
    return true;
}

bool PrefStore::Save() {
    // Comes before the lock check: a locked store without changes reports success, as there is
    // nothing to lose.
    if (!dirty_) return true;
    if (locked()) {
        if (!lockLogged_) {
            lockLogged_ = true;
            Log::Error(kCategory, "the preference file '{}' is not written: {}", path_, lockReason_);
        }
        return false;
    }
    // Filled by the first save and valid from then on, because path_ is set only in the
    // constructor. FolderOf never returns an empty text, so empty means not filled yet.
    if (folder_.empty()) {
        folder_ = FolderOf(path_);
        folderPath_ = folder_;
        // The temporary file lies beside the store because rename can replace a file atomically
        // only within one file system.
        tmpPath_ = path_ + ".tmp";
    }
    const std::string& folder = folder_;
    std::error_code ec;
    // Runs on every real save, so a folder deleted during play is made again.
    std::filesystem::create_directories(folderPath_, ec);
    if (ec) {
        Log::Error(kCategory, "cannot create the folder '{}' for the preference file: {}", folder, ec.message());
        return false;
    }
    WriteJson(saveText_);
    const std::string& text = saveText_;
    const std::string& tmp = tmpPath_;
    // Written through the descriptor (no stdio buffer to allocate); whole, then synced, then renamed.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        Log::Error(kCategory, "cannot create the temporary preference file '{}': {}", tmp, ErrnoText(errno));
        return false;
    }
    const char* failed = nullptr;
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that returns 0 counts as a failure; otherwise the loop could spin without
        // progress.
        if (n <= 0) {
            failed = "write";
            break;
        }
        done += static_cast<size_t>(n);
    }
    // Must come before the rename: otherwise a crash could leave the store's name on a file whose
    // contents never reached the disk.
    if (!failed && ::fsync(fd) != 0) failed = "fsync";
    // Read before close can change it; the value matters only when failed is set.
    int err = errno;
    if (::close(fd) != 0 && !failed) {
        failed = "close";
        err = errno;
    }
    if (failed) {
        Log::Error(kCategory, "cannot {} the temporary preference file '{}': {}; the old store is kept", failed, tmp,
                   ErrnoText(err));
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path_.c_str()) != 0) {
        Log::Error(kCategory, "cannot rename '{}' over the preference file '{}': {}; the old store is kept", tmp,
                   path_, ErrnoText(errno));
        std::remove(tmp.c_str());
        return false;
    }
    // The rename is durable only once the folder's entry is on disk too.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place here. A failure from this point on still returns false and
    // leaves dirty_ set, so the next Save writes everything again.
    if (dir < 0) {
        Log::Error(kCategory, "cannot open the folder '{}' to sync the preference file: {}", folder, ErrnoText(errno));
        return false;
    }
    const bool synced = ::fsync(dir) == 0;
    err = errno;
    ::close(dir);
    if (!synced) {
        Log::Error(kCategory, "cannot sync the folder '{}' of the preference file: {}", folder, ErrnoText(err));
        return false;
    }
    dirty_ = false;
    return true;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it != values_.end() ? it->second : std::string(fallback);
}

// Setting a value equal to the stored one returns true but does not mark the store dirty, so it
// causes no write.
bool PrefStore::SetString(std::string_view key, std::string_view value) {
    if (Refused(key)) return false;
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::string(value));
        dirty_ = true;
    } else if (it->second != value) {
        // Values that grow (counters, enciphered records) get room to grow again without a new buffer.
        if (value.size() > it->second.capacity()) it->second.reserve(value.size() + value.size() / 4 + 32);
        // assign fills the existing buffer when the value fits. A 100-byte value that did not fit
        // has just reserved 100 + 25 + 32 = 157 bytes.
        it->second.assign(value);
        dirty_ = true;
    }
    return true;
}

// Text that is not an int, such as "1.5" or "99999999999", gives the fallback and stays stored
// unchanged.
int PrefStore::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    int v = 0;
    return it != values_.end() && ParseNumber(it->second, v) ? v : fallback;
}

void PrefStore::SetInt(std::string_view key, int value) {
    // The longest int, "-2147483648", has 11 characters, so the conversion cannot run out of room
    // and ec needs no check.
    char buf[16];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    SetString(key, std::string_view(buf, static_cast<size_t>(ptr - buf)));
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    float v = 0;
    return it != values_.end() && ParseNumber(it->second, v) ? v : fallback;
}

void PrefStore::SetFloat(std::string_view key, float value) {
    char buf[32];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // The result is dropped, as in SetInt: for a kept key the caller sees no failure, only the log
    // line from Refused.
    SetString(key, std::string_view(buf, static_cast<size_t>(ptr - buf)));
}

bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefStore::DeleteKey(std::string_view key) {
    if (Refused(key)) return;
    auto it = values_.find(key);
    // Deleting an absent key leaves the store clean.
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PrefStore::DeleteAll() {
    const size_t before = values_.size();
    // Kept entries survive, and since IsKept is asked instead of Refused, no warning is logged for
    // them.
    std::erase_if(values_, [this](const auto& entry) { return !IsKept(entry.first); });
    // Erasing can only shrink the map, so an equal size means that nothing was removed.
    if (values_.size() != before) dirty_ = true;
}

std::vector<std::string> PrefStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

}  // namespace engine
