#pragma once
// RankManager: the player's rank (1..rows of "RankData") and the kills counted toward its bar. Scene
// singleton of the home scene. This class holds the rank state and the calls the home mini battle
// makes (the current row, the kill progress, the enemy id draw); the badge, the bar, its pulse and
// the rank dialogs are added by the rank screens.
//
// Stored state (encrypted preferences): "RankLevel", "RealRankLevel" (default 1), "RankProgress"
// (default 0), read when the component starts, written by SaveData once read. Main thread only; any
// call may come from a contact or tween callback.
#include <cstdint>

#include "foundation/core/Singleton.h"

class RankData;

class RankManager : public Singleton<RankManager> {
public:
    static constexpr const char* kRankLevelKey = "RankLevel";
    static constexpr const char* kRealRankLevelKey = "RealRankLevel";
    static constexpr const char* kProgressKey = "RankProgress";

    int RankLevel = 1;
    // The row of RankLevel; null when the table has none (logged).
    const RankData* NowRankData = nullptr;

    // One home kill: `amount` is added while the bar is not full (the last step may pass full).
    void AddProgress(int amount);
    // A uniformly drawn id of the current rank's enemy list; -1 when the list is empty or unreadable.
    int EnemyId() const;
    // The row of `level`, or null.
    const RankData* GetRankData(int level) const;
    // Moves to `level` (clamped to the table) with its row and an empty bar.
    void SetRankLevel(int level);
    bool IsComplete() const;
    int progress() const { return _progress; }
    int realRankLevel() const { return _realRankLevel; }
    void SaveData() const;

protected:
    void Start() override;

private:
    int _realRankLevel = 1;
    int _progress = 0;
    bool _isLoaded = false;
};
