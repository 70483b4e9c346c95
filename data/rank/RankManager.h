#pragma once
// RankManager: the player's rank (1..rows of "RankData") and the home kills counted toward its bar.
// Scene singleton of the home scene. `RankLevel` is the rank shown and played; `realRankLevel` the
// highest rank earned (a demotion lowers only the first, and the next rank-up returns straight to
// the second, one higher when the player was not demoted). A rank-up pays the completed row's
// diamonds and battle energy and counts the daily rank-up task.
//
// The badge, the bar, its pulse, the automatic rank dialog and the home background follow the two
// events: `changed` (rank or bar moved) and `fullKill` (a kill arrived while the bar was full).
//
// Stored state (encrypted preferences): "RankLevel", "RealRankLevel" (default 1), "RankProgress"
// (default 0), read when the component starts, written by SaveData once read; a stored rank without
// a row falls back to rank 1 (logged). Main thread only; any call may come from a contact or tween
// callback.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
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

    // The rank or the bar changed.
    engine::Event<> changed;
    // A kill arrived while the bar was already full (the pulse and the automatic dialog start then).
    engine::Event<> fullKill;

    // One home kill: `amount` is added when the bar is not full (so the last step may pass full).
    void AddProgress(int amount);
    // Completes the current rank: back to the highest rank earned (one more when not demoted, at
    // most the last row), an empty bar, the completed row's diamonds and energy paid. Returns the
    // completed row (owned by the table), or null without one.
    const RankData* UpgradeLevel();
    // One rank down (not below 1) with an empty bar; the highest rank earned stays.
    void LowerLevel();
    // A uniformly drawn id of the current rank's enemy list; -1 when the list is empty or unreadable.
    int EnemyId() const;
    // The row of `level`, or null.
    const RankData* GetRankData(int level) const;
    // The number of rank rows (0 without a table).
    int RowCount() const;
    // Moves to `level` (the developer field): its row and an empty bar; false, and back to the
    // highest rank earned, when the table has no such row.
    bool SetRankLevel(int level);
    bool IsComplete() const;
    // Filled part of the bar, 0..1 (0 without a row or a count).
    float Ratio() const;
    int progress() const { return _progress; }
    int realRankLevel() const { return _realRankLevel; }
    void SaveData() const;
    // The localized rank name of `level` (its row's Name with the theme suffix); "" without a row.
    std::string RankName(int level) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetRow();
    int _realRankLevel = 1;
    int _progress = 0;
    bool _isLoaded = false;
    engine::Event<>::Id _saveId = 0;
};
