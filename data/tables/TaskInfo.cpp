/*
 * Keeps the running state of daily tasks and achievements and turns it into JSON and back. A daily
 * task has one target and one claimed flag, while an achievement row has a list of targets, a
 * parallel list of rewards and an array of claimed flags, all matched by index. NowAchievementInfo
 * finds the first unclaimed target and hands out a Copy fixed to it. Row and copy share the same
 * claimed array, so SetReceive on the copy also marks the target in the row that gets saved.
 */
#include "data/tables/TaskInfo.h"

#include "data/tables/AchievementInfo.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JValue.h"
#include "foundation/json/JsonTextWriter.h"

using QuibPlugin::Data::Json::JArray;
using QuibPlugin::Data::Json::JArrayPtr;
using QuibPlugin::Data::Json::JObject;
using QuibPlugin::Data::Json::JObjectPtr;
using QuibPlugin::Data::Json::JsonTextWriter;
using QuibPlugin::Data::Json::JTokenPtr;

namespace {
JObjectPtr AsObject(const JTokenPtr& status) { return status ? status->GetObject() : nullptr; }
}  // namespace

// A missing object, like the null passed for the daily reset, gives progress 0 and not claimed.
void TaskInfo::SetStatus(const JTokenPtr& status) {
    JObjectPtr o = AsObject(status);
    Progress = o ? o->Item("Progress")->OptInt(0) : 0;
    IsReceive = o ? o->Item("IsReceive")->OptBool(false) : false;
}

JObjectPtr TaskInfo::ToJson() const {
    auto o = std::make_shared<JObject>();
    o->Add("Progress", Progress);
    o->Add("IsReceive", IsReceive);
    return o;
}

// Names and order have to stay in step with ToJson, and the names with SetStatus, which reads them
// back.
void TaskInfo::WriteJson(JsonTextWriter& w) const {
    w.ObjectStart();
    w.PropertyName("Progress");
    w.Int(Progress);
    w.PropertyName("IsReceive");
    w.Bool(IsReceive);
    w.ObjectEnd();
}

JArrayPtr AchievementInfo::TargetArr() const { return JArray::OptParse(Targets, std::make_shared<JArray>()); }

JArrayPtr AchievementInfo::RewardArr() const { return JArray::OptParse(Rewards, std::make_shared<JArray>()); }

int AchievementInfo::TargetCount() const { return TargetArr()->Count(); }

// One false per target, so a fresh row has nothing claimed.
JArrayPtr AchievementInfo::DefaultReceiveArr() const {
    auto a = std::make_shared<JArray>();
    const int n = TargetCount();
    for (int i = 0; i < n; ++i) a->Add(false);
    return a;
}

// Creates the array on first use and keeps it, so later callers get the same object and can change
// it in place.
JArrayPtr AchievementInfo::Receives() const {
    if (!_receives) _receives = DefaultReceiveArr();
    return _receives;
}

// With targets [10,50] and rewards [5], index 1 gives Target 50 and RewardAmount zero; an index
// outside a list falls back to zero instead of failing.
std::shared_ptr<AchievementInfo> AchievementInfo::Copy(int targetIndex) const {
    auto c = std::make_shared<AchievementInfo>();
    c->_targetIndex = targetIndex;
    c->Type = Type;
    c->RewardType = RewardType;
    c->Progress = Progress;
    c->Name = Name;
    c->Detail = Detail;
    c->Param = Param;
    c->Targets = Targets;
    c->Rewards = Rewards;
    // Shared, not cloned: this is how a claim on the copy reaches the row. SetStatus installs
    // another array, so copies taken before it no longer follow the row.
    c->_receives = Receives();
    const JArrayPtr targets = TargetArr();
    const JArrayPtr rewards = RewardArr();
    c->Target = targetIndex >= 0 && targetIndex < targets->Count() ? targets->Item(targetIndex)->OptInt(0) : 0;
    c->RewardAmount = targetIndex >= 0 && targetIndex < rewards->Count()
                          ? engine::Decimal::Parse(rewards->Item(targetIndex)->ToString())
                          : engine::Decimal::Zero;
    // Has to come after _targetIndex and _receives are set, since IsClaimed reads both.
    c->IsReceive = c->IsClaimed();
    return c;
}

bool AchievementInfo::IsClaimed() const {
    const JArrayPtr r = Receives();
    return _targetIndex >= 0 && _targetIndex < r->Count() && r->Item(_targetIndex)->OptBool(false);
}

std::shared_ptr<AchievementInfo> AchievementInfo::NowAchievementInfo() const {
    const int n = TargetCount();
    const JArrayPtr r = Receives();
    for (int i = 0; i < n; ++i) {
        const bool claimed = i < r->Count() && r->Item(i)->OptBool(false);
        if (!claimed) return Copy(i);
    }
    return nullptr;
}

const std::vector<int>& AchievementInfo::TargetValues() const {
    // Parses again only when the Targets text has changed; the flag forces the first read even if
    // the texts already compare equal.
    if (!_targetsKnown || _targetsRead != Targets) {
        const JArrayPtr targets = TargetArr();
        _targetValues.clear();
        for (int i = 0; i < targets->Count(); ++i) _targetValues.push_back(targets->Item(i)->OptInt(0));
        _targetsRead = Targets;
        _targetsKnown = true;
    }
    return _targetValues;
}

// With targets [10,50,100] and claimed flags [true], index 1 lies past the stored flags, counts as
// unclaimed and gives 50. With everything claimed the result is 0.
int AchievementInfo::NowTarget() const {
    const std::vector<int>& targets = TargetValues();
    const JArrayPtr& r = Receives();
    for (size_t i = 0; i < targets.size(); ++i) {
        const int k = static_cast<int>(i);
        const bool claimed = k < r->Count() && r->Item(k)->OptBool(false);
        if (!claimed) return targets[i];
    }
    return 0;
}

// With three targets, a copy at index 1 leads to index 2, and the one at index 2 gives null.
std::shared_ptr<AchievementInfo> AchievementInfo::AddTarget() const {
    if (_targetIndex + 1 >= TargetCount()) return nullptr;
    return Copy(_targetIndex + 1);
}

// Claiming index 2 on a stored [true] first pads it to [true,false,false], then leaves
// [true,false,true].
void AchievementInfo::SetReceive() {
    const JArrayPtr r = Receives();
    if (_targetIndex < 0) return;
    // A stored array shorter than the targets grows; nothing else is touched.
    while (r->Count() <= _targetIndex) r->Add(false);
    r->Set(_targetIndex, true);
    IsReceive = true;
}

void AchievementInfo::SetStatus(const JTokenPtr& status) {
    JObjectPtr o = status ? status->GetObject() : nullptr;
    Progress = o ? o->Item("Progress")->OptInt(0) : 0;
    JArrayPtr receives = o ? o->Item("Receives")->GetArray() : nullptr;
    _receives = receives ? receives : DefaultReceiveArr();
}

JObjectPtr AchievementInfo::ToJson() const {
    auto o = std::make_shared<JObject>();
    o->Add("Progress", Progress);
    o->Add("Receives", Receives());
    return o;
}

void AchievementInfo::WriteJson(JsonTextWriter& w) const {
    w.ObjectStart();
    w.PropertyName("Progress");
    w.Int(Progress);
    w.PropertyName("Receives");
    Receives()->Write(w);
    w.ObjectEnd();
}

// Negative means this one sorts first, so a ratio of 0.8 comes before 0.5.
int AchievementInfo::CompareTo(const AchievementInfo& other) const {
    const float a = ProgressRatio(), b = other.ProgressRatio();
    if (a > b) return -1;
    if (a < b) return 1;
    return 0;
}
