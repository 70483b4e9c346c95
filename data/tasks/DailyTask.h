#pragma once
// DailyTask: the daily tasks (reset every local day, each paid once) and the achievements (several
// targets each, never reset). The economy and the battle count progress with AddTask and
// AddAchievement; the task dialog reads the rows and pays the claims; the home screen shows a red
// point while ShowRedPoint holds (every change of the two counters raises EventManager's
// TaskComplete).
//
// Persistent component on the start-up object (DailyTask::Ins()), so kills and battles of the battle
// scene count in the same state. When it starts it takes the table loader's rows (the rows are the
// state), loads the stored state and, on a new local day (the injectable wall clock's midnight after
// the stored "FlushTaskTime"), resets the daily tasks. A row without a target (missing, 0 or less) is
// logged once and counts nothing; it is left out of the lists.
//
// Stored (encrypted preferences): "TaskStatus", "AchievementStatus" (JSON texts), "TaskCompleteNum"
// (int), "AchievementCompleteNum" (bool), "FlushTaskTime" (Unix seconds). Missing or unreadable
// values fall back to the empty state. SaveData writes them only once the component has started.
// Main thread only; every call may come from a contact, click or tween callback.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/AchievementInfo.h"
#include "data/tables/TaskInfo.h"
#include "foundation/json/JsonTextWriter.h"
#include "foundation/core/Singleton.h"

class DailyTask : public Singleton<DailyTask> {
public:
    static constexpr const char* kTaskStatusKey = "TaskStatus";
    static constexpr const char* kAchievementStatusKey = "AchievementStatus";
    static constexpr const char* kTaskCompleteNumKey = "TaskCompleteNum";
    static constexpr const char* kAchievementCompleteKey = "AchievementCompleteNum";
    static constexpr const char* kFlushTaskTimeKey = "FlushTaskTime";

    // Count progress on the running instance; nothing without one.
    static void AddTask(TaskType type, int amount);
    static void AddAchievement(TaskType type, int param, int amount);
    static void AddTask(int type, int amount) { AddTask(static_cast<TaskType>(type), amount); }
    static void AddAchievement(int type, int param, int amount) {
        AddAchievement(static_cast<TaskType>(type), param, amount);
    }
    // A task or achievement reward waits; false without an instance.
    static bool ShowRedPoint();

    void AddTaskProgress(TaskType type, int amount);
    void AddAchievementProgress(TaskType type, int param, int amount);

    int TaskCompleteNum() const { return _taskCompleteNum; }
    void SetTaskCompleteNum(int value);
    bool AchievementComplete() const { return _achievementComplete; }
    void SetAchievementComplete(bool value);

    // The shared row of a daily task, or null.
    TaskInfo* GetTaskInfo(TaskType type) const;
    // The shared achievement row of type and param, or null.
    AchievementInfo* GetAchievement(TaskType type, int param) const;
    // The dialog's list: per row with a target, the copy of its first unclaimed target; the WatchAd
    // entry first, the rest by falling progress ratio (ties in table order).
    std::vector<std::shared_ptr<AchievementInfo>> AchievementInfos() const;

    void SaveData() const;
    bool started() const { return _started; }
    // Loads the stored state and applies the day rule again (what Start does).
    void Load();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void LoadStatus();
    std::vector<std::shared_ptr<TaskInfo>> _taskInfos;
    std::vector<std::shared_ptr<AchievementInfo>> _achievements;
    // SaveData's scratch, kept for its memory.
    mutable std::vector<std::string> _keys;
    mutable QuibPlugin::Data::Json::JsonTextWriter _writer;
    int _taskCompleteNum = 0;
    bool _achievementComplete = false;
    bool _started = false;
    uint32_t _saveId = 0;
};
