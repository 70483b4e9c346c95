#pragma once
// A row of the "AchievementInfos" table, keyed by the decimal Type followed by the decimal Param.
// Shared objects like TaskInfo; this file holds the table's fields, the achievement feature adds its
// operations and per-target state here.
#include <string>

#include "data/tables/TaskInfo.h"

class AchievementInfo : public TaskInfo {
public:
    std::string Name;    // text key of the title
    std::string Detail;  // text key of the description
    int Param = 0;       // merges: the plane level reached; else 0
    std::string Targets;  // JSON array text of integer targets
    std::string Rewards;  // JSON array text, one reward per target
};
