#pragma once
// UpdateManager: keeps the downloaded resource patches in step with the game-centre service. A
// self-creating hidden component on "UpdateManager(AUTO)", kept for the whole run (until a restart).
//
// The installed set is the local patch index, DES-enciphered JSON in the update folder
// (".patchIndex"). A check POSTs {"version", "patchVersion", custom members...} as field "P" and
// reports the answer to one listener: a newer main package, a patch set to download, or no update
// (then the installed files are verified against their MD5 digests). Patch files download one after
// the other; after the last one the index takes the service's patch version and a new check runs.
//
// Safety (beyond the plain protocol):
//   - a patch name must be one flat file name (no "/", "\", "..", NUL, not ".patchIndex"); any other
//     name is refused and the download reported failed;
//   - a body is written to a temporary file outside the update folder, its MD5 compared with the
//     record, and renamed into place only on a match; a mismatch reports the download failed and
//     stops (a later check starts again, there is no download loop);
//   - the index is written to a temporary file and renamed over the old one;
//   - a local index that cannot be deciphered or parsed is moved aside and the update folder emptied:
//     the game falls back to its built-in resources, and the next check downloads the set afresh;
//   - the check has a 20 s time-out and a 1 MiB answer cap; downloads have no total time-out but a
//     20 s stall limit and a size cap.
// The listener is held weakly when it is an engine object (a scene's screen module): reports to a
// destroyed listener are dropped. Main thread only; every answer arrives on the frame loop.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/core/AutoSingleton.h"
#include "foundation/json/JObject.h"

namespace QuibPlugin::Update {

using Data::Json::JObject;
using Data::Json::JObjectPtr;

enum class UpdateType : int32_t { NoUpdate = 0, MainPak = 1, Patch = 2 };

struct Patch {
    int32_t Version = 0;
    float Size = 0;
    std::string MD5;  // empty: the file is to be deleted

    Patch() = default;
    Patch(int32_t version, float size, std::string md5) : Version(version), Size(size), MD5(std::move(md5)) {}
    explicit Patch(const JObjectPtr& jobj);
    JObjectPtr ToJObject() const;
    bool NeedDelete() const { return MD5.empty(); }
};

// File name -> patch, in the order the members came.
class PatchMap {
public:
    using Entry = std::pair<std::string, Patch>;
    void Set(const std::string& name, const Patch& patch);
    const Patch* Find(std::string_view name) const;
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

// The "Patches" object <-> a map (members whose value is null are skipped).
PatchMap CreateDicFromJObj(const JObjectPtr& jobj);
JObjectPtr DicToJObj(const PatchMap& dic);

class PatchIndex {
public:
    int32_t Version = -1;
    int32_t PatchVersion = 0;
    std::string PatchBaseURL = "http://10.0.0.1/PatchDownload/{0}-{1}";
    std::string PatchInfo = "默认补丁包更新公告";
    PatchMap Patches;
    float TotalPatchSize = 0;

    PatchIndex() = default;
    PatchIndex(int32_t versionCode, const JObjectPtr& jobj);

    void UpdatePatch(const std::string& name, const Patch& patch) { Patches.Set(name, patch); }
    void SetNewPatches(PatchMap newPatch);
    void CalcTotalSize();
    // The files of `server` to fetch or delete: new here, to be deleted, or newer there.
    static PatchMap FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server);
    // The compact JSON of the local index file.
    JObjectPtr ToJObject() const;
    // Enciphers and writes the index file atomically; false (logged) when it could not be written.
    bool WriteToFile() const;
};

struct MainPakIndex {
    int32_t Version = 10000;
    std::string URL = "http://10.0.0.1/MainDownload/110.apk";
    std::string Info = "默认整包更新公告";
    MainPakIndex() = default;
    MainPakIndex(int32_t versionCode, const JObjectPtr& jobj);
};

class IUpdateListener {
public:
    virtual ~IUpdateListener() = default;
    virtual void OnPassUpdate() = 0;
    virtual void OnFindMainUpdate(const std::string& info) = 0;
    virtual void OnFindPatchUpdate(const std::string& info, float size) = 0;
    virtual void OnPatchDownloadProgress(const std::string& patchName, float currentProgress, int currentPatch,
                                         int totalPatch) = 0;
    virtual void OnPatchDownloadFail(const std::string& error) = 0;
    virtual void OnPatchDownloadFinish() = 0;
    virtual void OnVerifyStart() = 0;
    virtual void OnVerifyFail() = 0;
    virtual void OnVerifySuccess() = 0;
    virtual void OnError(const std::string& error) = 0;
};

class UpdateManager : public AutoSingleton<UpdateManager> {
public:
    static constexpr std::string_view autoObjectName = "UpdateManager(AUTO)";
    static constexpr std::string_view INDEX_FILE_NAME = ".patchIndex";
    static constexpr uint64_t kMaxPatchBytes = 64u << 20;

    int32_t VersionCode = 0;
    std::string CheckUpdateUrl;
    JObjectPtr CustomData;

    void Init(int32_t versionCode);
    // Local PatchVersion, or -1 before Init.
    int32_t PatchVersionCode() const { return inited_ ? patchIndexLocal_.PatchVersion : -1; }
    void CheckUpdate(const std::string& url, JObjectPtr customData, IUpdateListener* listener);
    void CheckUpdate();
    void GotoPatchUpdate();
    void GoToMainUpdate();
    bool VerifyPatches();

    void SetListener(IUpdateListener* listener);
    IUpdateListener* Listener() const;
    const PatchIndex& LocalIndex() const { return patchIndexLocal_; }
    bool downloading() const { return downloading_; }

    // One flat file name that may live in the update folder.
    static bool IsSafePatchName(std::string_view name);
    // Where bodies and the index are written before they are renamed into the update folder.
    static std::string TempDir();

protected:
    void OnAwake() override {}

private:
    void OnCheckAnswer(const std::optional<std::string>& error, std::string_view body);
    void DownloadNext();
    void FinishDownloads();
    void FailDownload(const std::string& error);
    bool InstallBody(const std::string& name, const Patch& patch, std::string_view body, std::string& error);
    void WipeDownloads();

    bool inited_ = false;
    std::optional<MainPakIndex> mainPakIndexFromServer_;
    std::optional<PatchIndex> patchIndexNew_;
    PatchIndex patchIndexLocal_;
    UpdateType updateType_ = UpdateType::NoUpdate;
    IUpdateListener* listener_ = nullptr;
    engine::Ref<engine::Object> listenerObject_;
    bool listenerIsObject_ = false;
    // The download run.
    bool downloading_ = false;
    std::vector<PatchMap::Entry> queue_;
    size_t next_ = 0;
    uint64_t run_ = 0;  // answers of an older run are dropped
};

}  // namespace QuibPlugin::Update
