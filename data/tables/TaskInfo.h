#pragma once
// A row of the "TaskInfos" table: one daily task kind. The rows are shared objects: the table loader
// creates them and the daily-task feature keeps its running state (`Progress`, `IsReceive`) in them.
// This file holds the table's fields; the daily-task feature adds its operations here.
#include "engine/core/Decimal.h"

class TaskInfo {
public:
    virtual ~TaskInfo() = default;

    int Type = 0;  // 1001..1005
    int Target = 0;
    int RewardType = 0;  // 0 coins, 1 diamonds
    engine::Decimal RewardAmount;
    int Progress = 0;
    bool IsReceive = false;
};
