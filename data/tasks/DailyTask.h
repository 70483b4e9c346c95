#pragma once
// DailyTask: the daily tasks and achievements, as far as the home screen asks them: whether a reward
// waits to be collected (the red dot) and counting an achievement step. The task lists, their stored
// progress and the task dialog belong to the tasks feature, which fills this class in.
//
// Persistent component on the start-up object (DailyTask::Ins()); without one, nothing is counted and
// there is no red dot. Main thread only.
#include "foundation/core/Singleton.h"

class DailyTask : public Singleton<DailyTask> {
public:
    static constexpr int kPlayGameAchievement = 1003;

    // A task or achievement reward waits to be collected.
    bool hasReward = false;

    static bool ShowRedPoint();
    // Counts `n` steps of achievement `id` (with its parameter) through the tasks' counting link.
    static void AddAchievement(int id, int param, int n);
};
