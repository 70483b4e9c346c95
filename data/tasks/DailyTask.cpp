#include "data/tasks/DailyTask.h"

#include "data/economy/Utils.h"

bool DailyTask::ShowRedPoint() {
    DailyTask* tasks = Ins();
    return tasks && tasks->hasReward;
}

void DailyTask::AddAchievement(int id, int param, int n) {
    const auto& add = Vorlash::Utils::Links().addAchievement;
    if (add) add(id, param, n);
}
