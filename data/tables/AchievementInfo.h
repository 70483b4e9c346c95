#pragma once
// A row of the "AchievementInfos" table, keyed by the decimal Type followed by the decimal Param: a
// goal with several targets (`Targets`), one reward each (`Rewards`), that never resets. The row is
// the table loader's shared object and holds the running `Progress` and the claims (`_receives`, one
// boolean per target). A copy stands for one target (`Copy`): it has that target's `Target`,
// `RewardAmount` and `IsReceive` and shares the row's claim array, so a claim made through any copy
// is seen by the row and every other copy (IsClaimed reads the shared entry).
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "data/tables/TaskInfo.h"
#include "foundation/json/JArray.h"

class AchievementInfo : public TaskInfo {
public:
    using JArrayPtr = QuibPlugin::Data::Json::JArrayPtr;

    std::string Name;     // text key of the title
    std::string Detail;   // text key of the description
    int Param = 0;        // merges: the plane level reached; else 0
    std::string Targets;  // JSON array text of integer targets
    std::string Rewards;  // JSON array text, one reward per target

    // "<Type><Param>", the table and stored-state key.
    std::string Key() const { return std::to_string(Type) + std::to_string(Param); }
    int targetIndex() const { return _targetIndex; }

    // The copy for target `targetIndex`.
    std::shared_ptr<AchievementInfo> Copy(int targetIndex) const;
    // The copy for the first target not yet claimed, or null when all are claimed.
    std::shared_ptr<AchievementInfo> NowAchievementInfo() const;
    // NowAchievementInfo()'s Target without making the copy (0 when every target is claimed): the
    // kill path asks this on every kill, so it must not allocate once the targets were read.
    int NowTarget() const;
    // The copy for the target after this copy's, or null after the last.
    std::shared_ptr<AchievementInfo> AddTarget() const;
    // Marks this copy's target claimed in the shared array.
    void SetReceive();
    // The shared claim of this copy's target (a missing entry reads false).
    bool IsClaimed() const;

    JArrayPtr TargetArr() const;
    JArrayPtr RewardArr() const;
    // One false per target.
    JArrayPtr DefaultReceiveArr() const;
    int TargetCount() const;

    // Reads {"Progress", "Receives"}; a missing or non-array "Receives" gives one false per target.
    void SetStatus(const QuibPlugin::Data::Json::JTokenPtr& status) override;
    QuibPlugin::Data::Json::JObjectPtr ToJson() const override;
    void WriteJson(QuibPlugin::Data::Json::JsonTextWriter& writer) const override;
    // Higher progress ratio first: negative when this comes before `other`.
    int CompareTo(const AchievementInfo& other) const;

private:
    JArrayPtr Receives() const;
    // Each target's OptInt(0), read from `Targets` when that text differs from `_targetsRead`.
    const std::vector<int>& TargetValues() const;
    mutable JArrayPtr _receives;
    mutable std::string _targetsRead;
    mutable std::vector<int> _targetValues;
    mutable bool _targetsKnown = false;
    int _targetIndex = 0;
};
