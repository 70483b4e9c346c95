/*
 * Brings the update folder in line with a patch list that a server sends. CheckUpdate loads the
 * local index and posts its versions; OnCheckAnswer then announces a patch or package update, or
 * verifies the installed files by their MD5. GotoPatchUpdate queues the chosen patches, and
 * DownloadNext handles them one after another, coming back from each answer until FinishDownloads
 * rereads the folder and starts a new check. Checks and downloads share the counter run_: a
 * callback that carries an older number returns without touching anything. Init has to supply the
 * version code before the first check.
 */
#include "foundation/update/UpdateManager.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/assets/Application.h"
#include "engine/core/Log.h"
#include "engine/net/WWWForm.h"
#include "foundation/http/HttpManager.h"
#include "foundation/json/JToken.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/MD5Util.h"
#include "foundation/update/ResManager.h"

namespace fs = std::filesystem;

namespace QuibPlugin::Update {

namespace {
constexpr std::string_view kCat = "update";
constexpr float kCheckTimeOut = 20.0f;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Nothing means that the file could not be opened or read; an empty file gives an empty string,
// which VerifyPatches can still hash.
std::optional<std::string> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

// Writes `bytes` to `temp`, flushes it and renames it over `target`: a reader sees the old file or
// the new one, never a part.
bool WriteAtomically(const std::string& temp, const std::string& target, std::string_view bytes, std::string& error) {
    // Errors from creating the folders are not looked at here, because a folder that is still
    // missing makes fopen or rename fail below, and that is reported.
    std::error_code ec;
    fs::create_directories(fs::path(temp).parent_path(), ec);
    fs::create_directories(fs::path(target).parent_path(), ec);
    {
        std::FILE* f = std::fopen(temp.c_str(), "wb");
        if (!f) {
            error = "cannot write " + temp;
            return false;
        }
        const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
        // The close runs whatever `wrote` says, so that the handle is released before the
        // temporary file is removed or renamed; some platforms refuse both on an open file.
        const bool closed = std::fclose(f) == 0;
        if (!wrote || !closed) {
            fs::remove(temp, ec);
            error = "cannot write " + temp;
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        error = "cannot move the file into " + target;
        return false;
    }
    return true;
}

std::string ReplaceAll(std::string s, std::string_view what, std::string_view with) {
    // The search goes on behind the inserted text, so a replacement that contains `what` is not
    // expanded again. `what` must not be empty, since an empty string is found at every position.
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
    return s;
}
}  // namespace

// ---- Patch ----

Patch::Patch(const JObjectPtr& jobj) {
    if (!jobj) return;
    Version = jobj->Item("Version")->OptInt(0);
    Size = jobj->Item("Size")->OptFloat(0);
    MD5 = jobj->Item("MD5")->OptString("");
}

JObjectPtr Patch::ToJObject() const {
    auto o = std::make_shared<JObject>();
    o->Add("Version", Version);
    o->Add("Size", Size);
    o->Add("MD5", MD5);
    return o;
}

// A name occurs once: setting it again overwrites the entry where it stands. Order matters because
// GotoPatchUpdate copies the entries into its queue in this sequence.
void PatchMap::Set(const std::string& name, const Patch& patch) {
    for (auto& [n, p] : entries_)
        if (n == name) {
            p = patch;
            return;
        }
    entries_.emplace_back(name, patch);
}

// The result points into entries_, so use it before the next Set: adding a name may move the
// entries.
const Patch* PatchMap::Find(std::string_view name) const {
    for (const auto& [n, p] : entries_)
        if (n == name) return &p;
    return nullptr;
}

PatchMap CreateDicFromJObj(const JObjectPtr& jobj) {
    PatchMap out;
    if (!jobj) return out;
    for (const auto& member : *jobj) {
        const auto& value = member.second;
        if (!value || value->IsNull() || value->IsNone()) continue;
        out.Set(member.first, Patch(value->GetObject()));
    }
    return out;
}

JObjectPtr DicToJObj(const PatchMap& dic) {
    auto o = std::make_shared<JObject>();
    for (const auto& [name, patch] : dic) o->Add(name, patch.ToJObject());
    return o;
}

// ---- PatchIndex ----

PatchIndex::PatchIndex(int32_t versionCode, const JObjectPtr& jobj) {
    JObjectPtr j = jobj ? jobj : std::make_shared<JObject>();
    // A missing "Version" falls back to the caller's version code, so Init keeps a stored index
    // without that member as one made for the running version.
    Version = j->Item("Version")->OptInt(versionCode);
    PatchVersion = j->Item("PatchVersion")->OptInt(0);
    PatchInfo = j->Item("Info")->OptString("");
    PatchBaseURL = j->Item("URL")->OptString("");
    Patches = CreateDicFromJObj(j->Item("Patches")->GetObject());
    CalcTotalSize();
}

void PatchIndex::SetNewPatches(PatchMap newPatch) {
    Patches = std::move(newPatch);
    CalcTotalSize();
}

void PatchIndex::CalcTotalSize() {
    TotalPatchSize = 0;
    // Deletions fetch nothing and do not count: sizes 1.5 and 2 next to a deletion recorded with
    // size 4 give 3.5.
    for (const auto& [name, p] : Patches)
        if (!p.NeedDelete()) TotalPatchSize += p.Size;
}

PatchMap PatchIndex::FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server) {
    PatchMap out;
    for (const auto& [name, p] : server.Patches) {
        const Patch* mine = local.Patches.Find(name);
        // A server version of 4 is chosen over a local 3 but not over a local 4. Deletions are
        // chosen whatever the local version is, and names known only to the local index are left
        // alone.
        if (!mine || p.NeedDelete() || mine->Version < p.Version) out.Set(name, p);
    }
    return out;
}

JObjectPtr PatchIndex::ToJObject() const {
    auto o = std::make_shared<JObject>();
    o->Add("Version", Version);
    o->Add("PatchVersion", PatchVersion);
    o->Add("PatchBaseURL", PatchBaseURL);
    o->Add("Patches", DicToJObj(Patches));
    return o;
}

bool PatchIndex::WriteToFile() const {
    std::string error;
    // Init reads this file back with DefaultDecrypt, so the two must change together; an index
    // that it cannot decipher makes it remove the downloaded files.
    std::optional<std::string> sealed = Security::DESUtil::DefaultEncrypt(ToJObject()->ToString(), &error);
    if (!sealed) {
        engine::Log::Error(kCat, "the patch index could not be enciphered: {}", error);
        return false;
    }
    const std::string target = ResManager::FullDownloadDir() + std::string(UpdateManager::INDEX_FILE_NAME);
    if (!WriteAtomically(UpdateManager::TempDir() + "patchIndex.tmp", target, *sealed, error)) {
        engine::Log::Error(kCat, "the patch index was not written: {}", error);
        return false;
    }
    return true;
}

MainPakIndex::MainPakIndex(int32_t versionCode, const JObjectPtr& jobj) {
    JObjectPtr j = jobj ? jobj : std::make_shared<JObject>();
    Version = j->Item("Version")->OptInt(versionCode);
    Info = j->Item("Info")->OptString("");
    URL = j->Item("URL")->OptString("");
}

// ---- UpdateManager ----

bool UpdateManager::IsSafePatchName(std::string_view name) {
    // The index name is refused because a patch called that would overwrite or delete the record
    // of what is installed.
    if (name.empty() || name == "." || name == INDEX_FILE_NAME) return false;
    // Two dots are refused anywhere in the name, so "a..b" fails as well. A zero byte would end
    // the path early in fopen, and the file written would not be the one named.
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

// Lies beside the update folder, not inside it, so that unfinished files are not listed as
// overrides, while the final rename normally stays on one file system, as it must.
std::string UpdateManager::TempDir() { return engine::Application::persistentDataPath() + "/UpdateTemp/"; }

// A listener that is also an engine::Object is held through a reference as well, which lets
// Listener() notice its destruction. Any other listener is a bare pointer and must stay alive
// until it is replaced.
void UpdateManager::SetListener(IUpdateListener* listener) {
    listener_ = listener;
    auto* object = dynamic_cast<engine::Object*>(listener);
    listenerIsObject_ = object != nullptr;
    listenerObject_ = object;
}

IUpdateListener* UpdateManager::Listener() const {
    // The flag separates a destroyed object from a listener that never was one, since the
    // reference gives null for both.
    if (listenerIsObject_ && !listenerObject_.get()) return nullptr;
    return listener_;
}

// Removes whatever the folder listing holds, the index file included, and not just the names in
// the local index. The reread must follow the loop, because it rebuilds the map being walked and
// ends the validity of FileInfo pointers.
void UpdateManager::WipeDownloads() {
    ResManager* res = ResManager::Ins();
    std::error_code ec;
    for (const auto& [name, info] : res->DownloadedFiles()) {
        fs::remove(info.fullPath, ec);
        if (ec) engine::Log::Warning(kCat, "could not delete the downloaded file \"{}\": {}", name, ec.message());
    }
    res->ReadDownloadDir();
}

void UpdateManager::Init(int32_t versionCode) {
    VersionCode = versionCode;
    inited_ = true;
    ResManager* res = ResManager::Ins();
    const ResManager::FileInfo* file = res->ReqFile(INDEX_FILE_NAME);
    // Without an index file the set of installed patches counts as empty; other files in the
    // folder stay where they are.
    if (!file) {
        patchIndexLocal_ = PatchIndex();
        return;
    }
    const std::string path = file->fullPath;
    std::optional<std::string> text = ReadAll(path);
    // A failed read, a failed decipher and a failed parse all end as a null `json`, so one branch
    // handles the three.
    std::optional<std::string> plain = text ? Security::DESUtil::DefaultDecrypt(*text) : std::nullopt;
    JObjectPtr json = plain ? JObject::OptParse(*plain, nullptr) : nullptr;
    if (!json) {
        // The installed set is unknown: keep the file for a look, and run on the built-in resources.
        engine::Log::Error(kCat, "the patch index \"{}\" cannot be read; it is moved aside and the downloaded "
                                 "patches are removed", path);
        std::error_code ec;
        fs::create_directories(TempDir(), ec);
        // The move comes before WipeDownloads, which would otherwise delete the index too. The
        // listing still names it afterwards, but removing a path that no longer exists is not an
        // error.
        fs::rename(path, TempDir() + "patchIndex.unreadable", ec);
        WipeDownloads();
        patchIndexLocal_ = PatchIndex();
        return;
    }
    PatchIndex local(versionCode, json);
    // Patches belong to one version code: an index made for 11 under a running 12 has its files
    // removed.
    if (local.Version == VersionCode) {
        patchIndexLocal_ = std::move(local);
        return;
    }
    engine::Log::Info(kCat, "the patches were made for version {}, not {}: they are removed", local.Version,
                      VersionCode);
    WipeDownloads();
    patchIndexLocal_ = PatchIndex();
}

void UpdateManager::CheckUpdate(const std::string& url, JObjectPtr customData, IUpdateListener* listener) {
    CheckUpdateUrl = url;
    CustomData = std::move(customData);
    SetListener(listener);
    CheckUpdate();
}

void UpdateManager::CheckUpdate() {
    // A check during a download would reload the local index and raise run_, so the download's
    // remaining answers would be dropped.
    if (downloading_) {
        engine::Log::Info(kCat, "a patch download is running: no new check now");
        return;
    }
    Init(VersionCode);
    auto p = std::make_shared<JObject>();
    p->Add("version", VersionCode);
    p->Add("patchVersion", patchIndexLocal_.PatchVersion);
    if (CustomData)
        for (const auto& member : *CustomData) p->Set(member.first, member.second);
    engine::net::WWWForm form;
    form.AddField("P", p->ToString());
    // The callback may outlive this object or this check. `self` covers the first case and `run`
    // the second: if check 5 is followed by check 6, the answer to 5 is ignored.
    engine::Ref<UpdateManager> self(this);
    const uint64_t run = ++run_;
    Http::HttpManager::Post(
        CheckUpdateUrl, form,
        [self, run](const Http::HttpError& error, const engine::net::WebRequest& www) {
            UpdateManager* m = self.get();
            if (!m || m->run_ != run) return;
            m->OnCheckAnswer(error, www.text());
        },
        {}, kCheckTimeOut);
}

void UpdateManager::OnCheckAnswer(const std::optional<std::string>& error, std::string_view body) {
    IUpdateListener* l = Listener();
    if (error) {
        engine::Log::Warning(kCat, "the update check failed: {}", *error);
        if (l) l->OnError(*error);
        return;
    }
    JObjectPtr answer = JObject::OptParse(body, nullptr);
    if (!answer) {
        engine::Log::Warning(kCat, "the update check's answer is not a JSON object");
        if (l) l->OnError("malformed update answer");
        return;
    }
    // A string under "E" is the server's own error and ends the check; otherwise the payload is
    // the object under "P", and a missing one is read as empty, with type 0.
    if (std::optional<std::string> e = answer->Item("E")->GetString()) {
        if (l) l->OnError(*e);
        return;
    }
    JObjectPtr p = answer->Item("P")->GetObject();
    if (!p) p = std::make_shared<JObject>();
    // Kept beyond this call, because GotoPatchUpdate chooses its patches by this type.
    updateType_ = static_cast<UpdateType>(p->Item("Type")->OptInt(0));
    switch (updateType_) {
        case UpdateType::Patch:
            patchIndexNew_ = PatchIndex(VersionCode, p);
            if (l) l->OnFindPatchUpdate(patchIndexNew_->PatchInfo, patchIndexNew_->TotalPatchSize);
            break;
        case UpdateType::MainPak:
            mainPakIndexFromServer_ = MainPakIndex(VersionCode, p);
            if (l) l->OnFindMainUpdate(mainPakIndexFromServer_->Info);
            break;
        case UpdateType::NoUpdate:
            // The index is needed even without an update: if verification finds broken files, its
            // base URL is where they are fetched again.
            patchIndexNew_ = PatchIndex(VersionCode, p);
            if (l) l->OnVerifyStart();
            if (VerifyPatches()) {
                // The listener is looked up again because the callbacks made since the first
                // lookup may have destroyed it.
                if (IUpdateListener* now = Listener()) {
                    now->OnVerifySuccess();
                    now->OnPassUpdate();
                }
            } else if (IUpdateListener* now = Listener()) {
                now->OnVerifyFail();
            }
            break;
        default:
            engine::Log::Warning(kCat, "unknown update type {}", static_cast<int>(updateType_));
            break;
    }
}

// Compares the folder with the local index. Whatever does not match replaces the patches of
// patchIndexNew_, so that GotoPatchUpdate can repair it. Files are found through ResManager's
// listing, which therefore has to be current.
bool UpdateManager::VerifyPatches() {
    ResManager* res = ResManager::Ins();
    PatchMap broken;
    for (const auto& [name, patch] : patchIndexLocal_.Patches) {
        if (!IsSafePatchName(name)) continue;  // never looked up, never written
        const ResManager::FileInfo* file = res->ReqFile(name);
        if (patch.NeedDelete()) {
            // For a deletion the record is broken when the file is still there; for other patches,
            // when it is missing, unreadable or has another MD5.
            if (file) broken.Set(name, patch);
            continue;
        }
        std::optional<std::string> bytes = file ? ReadAll(file->fullPath) : std::nullopt;
        if (!bytes || Security::MD5Util::GetMD5(*bytes) != Lower(patch.MD5)) broken.Set(name, patch);
    }
    if (broken.empty()) return true;
    engine::Log::Warning(kCat, "{} installed patch file(s) do not match their record", broken.size());
    if (!patchIndexNew_) patchIndexNew_ = PatchIndex();
    patchIndexNew_->SetNewPatches(std::move(broken));
    if (IUpdateListener* l = Listener()) l->OnFindPatchUpdate(patchIndexNew_->PatchInfo, patchIndexNew_->TotalPatchSize);
    return false;
}

void UpdateManager::GoToMainUpdate() {
    if (!mainPakIndexFromServer_ || mainPakIndexFromServer_->URL.empty()) return;
    engine::Application::OpenURL(mainPakIndexFromServer_->URL);
}

void UpdateManager::GotoPatchUpdate() {
    if (!patchIndexNew_ || !inited_) return;
    if (downloading_) return;
    // Broken files carry the version that the local index already has, say 4 against 4, and
    // FilterUpdatePatch would drop them. After a NoUpdate answer the list is therefore taken
    // whole.
    PatchMap chosen = updateType_ != UpdateType::NoUpdate
                          ? PatchIndex::FilterUpdatePatch(patchIndexLocal_, *patchIndexNew_)
                          : patchIndexNew_->Patches;
    queue_.assign(chosen.begin(), chosen.end());
    next_ = 0;
    downloading_ = true;
    // Drops the answer of a check still under way, which could otherwise replace patchIndexNew_
    // while DownloadNext takes its base URL from there.
    ++run_;
    DownloadNext();
}

// The state is reset before the listener is told, so that it can start a new run from the
// callback. Clearing the queue ends references into it, so DownloadNext must return right after
// this call.
void UpdateManager::FailDownload(const std::string& error) {
    engine::Log::Warning(kCat, "patch download failed: {}", error);
    downloading_ = false;
    queue_.clear();
    if (IUpdateListener* l = Listener()) l->OnPatchDownloadFail(error);
}

void UpdateManager::DownloadNext() {
    ResManager* res = ResManager::Ins();
    const int total = static_cast<int>(queue_.size());
    // Deletions finish in this frame; a download continues in its answer.
    while (next_ < queue_.size()) {
        const auto& [name, patch] = queue_[next_];
        const int current = static_cast<int>(next_) + 1;
        // A refused name ends the whole run instead of being skipped; patches handled before it
        // stay in place.
        if (!IsSafePatchName(name)) {
            FailDownload("refused patch name \"" + name + "\"");
            return;
        }
        if (!patch.NeedDelete()) break;
        // A file that is not listed counts as already deleted, and the step is recorded all the
        // same.
        if (const ResManager::FileInfo* file = res->ReqFile(name)) {
            std::error_code ec;
            fs::remove(file->fullPath, ec);
            if (ec) {
                FailDownload("cannot delete \"" + name + "\": " + ec.message());
                return;
            }
        }
        if (IUpdateListener* l = Listener()) l->OnPatchDownloadProgress(name, 1.0f, current, total);
        patchIndexLocal_.UpdatePatch(name, patch);
        patchIndexLocal_.WriteToFile();
        ++next_;
    }
    if (next_ >= queue_.size()) {
        FinishDownloads();
        return;
    }
    // Copies, because the callbacks run after this call returns, when the queue may have been
    // cleared.
    const std::string name = queue_[next_].first;
    const Patch patch = queue_[next_].second;
    const int current = static_cast<int>(next_) + 1;
    // The base URL is a template: "x/{1}/{0}" with name "Main" and version 4 becomes "x/4/Main".
    const std::string url = ReplaceAll(ReplaceAll(patchIndexNew_->PatchBaseURL, "{0}", name), "{1}",
                                       std::to_string(patch.Version));
    engine::net::RequestOptions options;
    options.maxBytes = kMaxPatchBytes;
    engine::Ref<UpdateManager> self(this);
    const uint64_t run = run_;
    Http::HttpManager::Get(
        url,
        [self, run, name, patch, current, total](const Http::HttpError& error, const engine::net::WebRequest& www) {
            UpdateManager* m = self.get();
            // FailDownload leaves run_ unchanged, so the test of downloading_ is what stops an
            // answer that arrives after a failure.
            if (!m || m->run_ != run || !m->downloading_) return;
            if (error) {
                m->FailDownload(*error);
                return;
            }
            std::string why;
            // The index is updated after the file is in place, so a failed install is not recorded
            // as done.
            if (!m->InstallBody(name, patch, www.bytes(), why)) {
                m->FailDownload(why);
                return;
            }
            m->patchIndexLocal_.UpdatePatch(name, patch);
            m->patchIndexLocal_.WriteToFile();
            if (IUpdateListener* l = m->Listener()) l->OnPatchDownloadProgress(name, 1.0f, current, total);
            ++m->next_;
            m->DownloadNext();
        },
        [self, run, name, current, total](float progress) {
            // Only while this file is the one being fetched: its end is reported with the install.
            UpdateManager* m = self.get();
            // `current` counts from one and next_ from zero: the file at next_ 2 reports as 3.
            if (!m || m->run_ != run || !m->downloading_ || m->next_ + 1 != static_cast<size_t>(current)) return;
            if (IUpdateListener* l = m->Listener()) l->OnPatchDownloadProgress(name, progress, current, total);
        },
        -1.0f, options);
}

// The body is hashed before anything is written, so a mismatch leaves the installed file as it
// was. `name` is joined to both paths unchanged and must have passed IsSafePatchName, as
// DownloadNext ensures.
bool UpdateManager::InstallBody(const std::string& name, const Patch& patch, std::string_view body,
                                std::string& error) {
    const std::string digest = Security::MD5Util::GetMD5(body);
    if (digest != Lower(patch.MD5)) {
        error = "\"" + name + "\" does not match its MD5 (" + digest + " instead of " + Lower(patch.MD5) + ")";
        return false;
    }
    std::string why;
    if (!WriteAtomically(TempDir() + name + ".part", ResManager::FullDownloadDir() + name, body, why)) {
        error = "\"" + name + "\" was not installed: " + why;
        return false;
    }
    return true;
}

// Also reached with an empty queue. The order matters: the index is stamped and written first, the
// reread then lists it, and the Init inside CheckUpdate finds it with a matching version. With an
// old stamp Init would remove the files just installed.
void UpdateManager::FinishDownloads() {
    downloading_ = false;
    queue_.clear();
    patchIndexLocal_.Version = VersionCode;
    // Taken over once the whole queue is done, so a run that breaks off does not report the new
    // patch version to the server.
    patchIndexLocal_.PatchVersion = patchIndexNew_ ? patchIndexNew_->PatchVersion : patchIndexLocal_.PatchVersion;
    patchIndexLocal_.WriteToFile();
    ResManager::Ins()->ReadDownloadDir();
    if (IUpdateListener* l = Listener()) l->OnPatchDownloadFinish();
    CheckUpdate();
}

}  // namespace QuibPlugin::Update
