#pragma once
// A row of the "TaskInfos" table: one daily task kind. The rows are shared objects: the table loader
// creates them and DailyTask keeps their running state (`Progress`, `IsReceive`) in them.
// A row whose Target is 0 or less has no goal: it counts nothing and shows nothing (DailyTask logs it).
// Main thread only.
#include "engine/core/Decimal.h"
#include "foundation/json/JObject.h"

enum class TaskType : int { Merge = 1001, WatchAd = 1002, PlayGame = 1003, KillEnemy = 1004, RankUpgrade = 1005 };
enum class RewardType : int { Coin = 0, Ruby = 1 };

class TaskInfo {
public:
    virtual ~TaskInfo() = default;

    int Type = 0;  // a TaskType
    int Target = 0;
    int RewardType = 0;  // a RewardType
    engine::Decimal RewardAmount;
    int Progress = 0;
    bool IsReceive = false;

    bool HasTarget() const { return Target > 0; }
    virtual bool IsComplete() const { return Progress >= Target; }
    // Progress / Target; 0 without a target (never NaN).
    float ProgressRatio() const {
        return Target > 0 ? static_cast<float>(Progress) / static_cast<float>(Target) : 0.0f;
    }
    // Reads {"Progress", "IsReceive"}; a null or non-object status resets both.
    virtual void SetStatus(const QuibPlugin::Data::Json::JTokenPtr& status);
    virtual QuibPlugin::Data::Json::JObjectPtr ToJson() const;
    // ToJson's text into `writer`, without building the tokens.
    virtual void WriteJson(QuibPlugin::Data::Json::JsonTextWriter& writer) const;
};
