/*
 * Counts progress on daily tasks and achievements, and loads, resets and saves that state. Load
 * takes the shared rows from the table loader, fills them from the encrypted preferences and, if
 * the stored reset stamp is older than today, clears the daily part. The Add methods then change
 * the rows directly and raise the completion count or flag, which drives the red point through the
 * TaskComplete event. SaveData runs on the game's save signal and writes rows, count and flag back
 * under the keys that LoadStatus reads.
 */
#include "data/tasks/DailyTask.h"

#include <algorithm>

#include "data/events/EventManager.h"
#include "data/record/GameData.h"
#include "data/tables/GameConfigLoader.h"
#include "engine/core/Log.h"
#include "foundation/core/TimeUtil.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JsonTextWriter.h"
#include "foundation/security/PlayerPrefsAES.h"

using QuibPlugin::PlayerPrefsAES;
using QuibPlugin::Data::Json::JObject;
using QuibPlugin::Data::Json::JObjectPtr;
using QuibPlugin::Data::Json::JsonTextWriter;

namespace {
constexpr std::string_view kLog = "DailyTask";

// The result is not null: missing text and broken text both give an empty object, so callers can
// look up items directly. A warning is logged just for text that is present but does not parse.
JObjectPtr StoredObject(const char* key) {
    const std::string text = PlayerPrefsAES::GetString(key, "");
    JObjectPtr o = JObject::OptParse(text, nullptr);
    if (!o) {
        if (!text.empty()) engine::Log::Warning(kLog, "stored \"{}\" does not parse: starting from zero", key);
        o = std::make_shared<JObject>();
    }
    return o;
}
}  // namespace

void DailyTask::AddTask(TaskType type, int amount) {
    if (DailyTask* t = Ins()) t->AddTaskProgress(type, amount);
}

void DailyTask::AddAchievement(TaskType type, int param, int amount) {
    if (DailyTask* t = Ins()) t->AddAchievementProgress(type, param, amount);
}

bool DailyTask::ShowRedPoint() {
    DailyTask* t = Ins();
    return t && (t->_taskCompleteNum >= 1 || t->_achievementComplete);
}

// Loading comes before subscribing, so the first save signal handled here already finds the stored
// state in the rows.
void DailyTask::Start() {
    Load();
    _saveId = GameData::OnSaveGame().Subscribe([this] { SaveData(); });
}

// The subscribed callback captures this, so it must be removed before the component goes away.
void DailyTask::OnDestroy() { GameData::OnSaveGame().Unsubscribe(_saveId); }

void DailyTask::Load() {
    // Load may run again on a live component; without clearing, the rows would be listed twice.
    _taskInfos.clear();
    _achievements.clear();
    if (GameConfigLoader* loader = GameConfigLoader::Ins()) {
        for (const auto& [type, row] : loader->TaskInfos) {
            if (!row) continue;
            if (!row->HasTarget())
                engine::Log::Error(kLog, "task {} has no target ({}): it counts nothing", row->Type, row->Target);
            // Pushed even without a target, so its stored status is still read and written back;
            // AddTaskProgress is what refuses to count on it.
            _taskInfos.push_back(row);
        }
        for (const auto& [key, row] : loader->AchievementInfos) {
            if (!row) continue;
            const auto targets = row->TargetArr();
            for (int i = 0; i < targets->Count(); ++i)
                if (targets->Item(i)->OptInt(0) <= 0)
                    engine::Log::Error(kLog, "achievement {} target {} is missing or not above 0: it is skipped", key, i);
            _achievements.push_back(row);
        }
    } else {
        engine::Log::Error(kLog, "no table loader: no tasks or achievements");
    }
    LoadStatus();
    // An absent stamp reads as 0, which is before today, so a first run goes through the reset and
    // gets stamped.
    const int64_t flush = PlayerPrefsAES::GetLong(kFlushTaskTimeKey, 0);
    _started = true;
    // A reset stamped at today's midnight itself is today's: only a stamp before it is an older day.
    if (flush >= UI::TimeUtil::TodayStamp()) return;
    engine::Log::Info(kLog, "重置任务状态");
    _taskCompleteNum = 0;
    // A null status sets progress to 0 and claimed to false. Achievements are left out because
    // their progress runs on across days.
    for (const auto& t : _taskInfos) t->SetStatus(nullptr);
    PlayerPrefsAES::SetLong(kFlushTaskTimeKey, UI::TimeUtil::Timestamp());
}

// Fields are set directly here, so loading does not raise TaskComplete. A row with no stored entry
// starts from its defaults.
void DailyTask::LoadStatus() {
    JObjectPtr tasks = StoredObject(kTaskStatusKey);
    for (const auto& t : _taskInfos) t->SetStatus(tasks->Item(std::to_string(t->Type)));
    JObjectPtr achievements = StoredObject(kAchievementStatusKey);
    for (const auto& a : _achievements) a->SetStatus(achievements->Item(a->Key()));
    _taskCompleteNum = std::max(0, PlayerPrefsAES::GetInt(kTaskCompleteNumKey, 0));
    _achievementComplete = PlayerPrefsAES::GetBool(kAchievementCompleteKey, false);
}

// Negative values are clamped to 0, and the event fires even if the number stays the same.
void DailyTask::SetTaskCompleteNum(int value) {
    _taskCompleteNum = std::max(0, value);
    Game::EventManager::TaskComplete().Trigger();
}

void DailyTask::SetAchievementComplete(bool value) {
    _achievementComplete = value;
    Game::EventManager::TaskComplete().Trigger();
}

TaskInfo* DailyTask::GetTaskInfo(TaskType type) const {
    for (const auto& t : _taskInfos)
        if (t->Type == static_cast<int>(type)) return t.get();
    return nullptr;
}

// The key is the two numbers written one after the other: KillEnemy (1004) with param 2 looks for
// "10042". It must match the text AchievementInfo::Key builds.
AchievementInfo* DailyTask::GetAchievement(TaskType type, int param) const {
    const std::string key = std::to_string(static_cast<int>(type)) + std::to_string(param);
    for (const auto& a : _achievements)
        if (a->Key() == key) return a.get();
    return nullptr;
}

// With target 3 and progress 2, adding 5 leaves progress 7 and raises the count by one. The next
// call stops at IsComplete, so one task is not counted twice.
void DailyTask::AddTaskProgress(TaskType type, int amount) {
    TaskInfo* t = GetTaskInfo(type);
    if (!t || !t->HasTarget() || t->IsComplete()) return;
    t->Progress += amount;
    if (t->IsComplete()) SetTaskCompleteNum(_taskCompleteNum + 1);
}

void DailyTask::AddAchievementProgress(TaskType type, int param, int amount) {
    AchievementInfo* a = GetAchievement(type, param);
    if (!a) return;
    // Progress grows even while the flag is up, because the same total is measured against the
    // later targets.
    a->Progress += amount;
    if (_achievementComplete) return;
    const int target = a->NowTarget();
    if (target > 0 && a->Progress >= target) SetAchievementComplete(true);
}

// The list holds copies, made again on each call; a row with everything claimed yields null and
// drops out.
std::vector<std::shared_ptr<AchievementInfo>> DailyTask::AchievementInfos() const {
    std::vector<std::shared_ptr<AchievementInfo>> list;
    std::shared_ptr<AchievementInfo> watchAd;
    for (const auto& row : _achievements) {
        auto now = row->NowAchievementInfo();
        if (!now || !now->HasTarget()) continue;
        if (now->Type == static_cast<int>(TaskType::WatchAd)) watchAd = now;
        else list.push_back(std::move(now));
    }
    // The stable sort is what keeps rows of equal ratio in table order.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    if (watchAd) list.insert(list.begin(), std::move(watchAd));
    return list;
}

namespace {
// The object text of the items under their keys, as an object built by adding each item's ToJson
// under its key prints it: a repeated key keeps its first place and takes its last item.
template <class Item>
void WriteKeyed(JsonTextWriter& w, const std::vector<std::shared_ptr<Item>>& items, const std::vector<std::string>& keys) {
    w.ObjectStart();
    for (size_t i = 0; i < items.size(); ++i) {
        bool seen = false;
        for (size_t j = 0; j < i && !seen; ++j) seen = keys[j] == keys[i];
        if (seen) continue;
        // For keys A, B, A this writes A with the third item's value, then B; the third entry is
        // skipped as already seen.
        size_t last = i;
        for (size_t j = i + 1; j < items.size(); ++j)
            if (keys[j] == keys[i]) last = j;
        w.PropertyName(keys[i]);
        items[last]->WriteJson(w);
    }
    w.ObjectEnd();
}
}  // namespace

void DailyTask::SaveData() const {
    // Saving before Load has finished reading would overwrite the stored state with empty rows and
    // zero counters.
    if (!_started) return;
    // Into buffers kept between saves: a warm save allocates nothing.
    _keys.resize(_taskInfos.size());
    for (size_t i = 0; i < _taskInfos.size(); ++i) _keys[i] = std::to_string(_taskInfos[i]->Type);
    // One writer serves both texts, so it has to be emptied before each, and its text stored
    // before the next Reset.
    _writer.Reset();
    WriteKeyed(_writer, _taskInfos, _keys);
    PlayerPrefsAES::SetString(kTaskStatusKey, _writer.str());
    // The scratch keys run parallel to the list being written, so they are resized and refilled
    // before WriteKeyed indexes them.
    _keys.resize(_achievements.size());
    for (size_t i = 0; i < _achievements.size(); ++i) _keys[i] = _achievements[i]->Key();
    _writer.Reset();
    WriteKeyed(_writer, _achievements, _keys);
    PlayerPrefsAES::SetString(kAchievementStatusKey, _writer.str());
    PlayerPrefsAES::SetInt(kTaskCompleteNumKey, _taskCompleteNum);
    PlayerPrefsAES::SetBool(kAchievementCompleteKey, _achievementComplete);
}
