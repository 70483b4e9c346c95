#pragma once
// DailySign: the seven-day sign-in chain. Once a local day the player may sign in for the diamonds of
// the next day of the chain (days 1-7 of the configuration's "SignReward"); a missed day starts the
// chain again at day 1, and after day 7 the next sign-in starts a new week. Days count from the
// injectable wall clock's local midnight; a last sign-in at most 86400 s before today's midnight is
// yesterday.
//
// Scene singleton of the home scene (DailySign::Ins()). Stored (encrypted preferences):
// "LastSignTime" (Unix seconds, 0 = never) and "SignDayNum" (days of the chain signed, 0..7), both
// written at once by their setters; missing or unreadable values read as never signed. Main thread
// only.
#include <cstdint>

#include "foundation/core/Singleton.h"
#include "foundation/json/JObject.h"

class DailySign : public Singleton<DailySign> {
public:
    static constexpr const char* kLastSignTimeKey = "LastSignTime";
    static constexpr const char* kDayNumKey = "SignDayNum";
    static constexpr int64_t OneDay = 86400;
    static constexpr int kDays = 7;

    enum Status { kContinue = 1, kSigned = 2, kMissed = 3 };

    // Today is not signed yet; false without an instance.
    static bool CanSign();
    bool CanSignToday() const;
    // kContinue: may sign and the chain goes on; kMissed: may sign but a day was missed; kSigned.
    int DailyStatus() const;

    int DayNum() const { return _dayNum; }
    void SetDayNum(int value);
    int64_t LastSignTime() const { return _lastSignTime; }
    // Stores the time, then raises DayNum by one.
    void SetLastSignTime(int64_t value);
    // The diamonds of day `dayNum` (1-7); 0 when the configuration has none.
    int GetReward(int dayNum) const;
    // A complete week not yet continued today starts again at day 0.
    void CheckSign();
    // Reads the stored state and the rewards again (what creation does).
    void Load();

protected:
    void OnAwake() override;

private:
    int64_t _lastSignTime = 0;
    int _dayNum = 0;
    mutable QuibPlugin::Data::Json::JObjectPtr _signReward;
};
