/*
 * Keeps the last sign-in time and the chain's day count, and answers from them whether today is
 * open and what a day pays. Loading brings both values into range before CheckSign wraps a
 * finished week, and a sign-in goes through SetLastSignTime, which moves time and count together.
 */
#include "data/sign_in/DailySign.h"

#include <algorithm>
#include <string>

#include "data/record/GameData.h"
#include "engine/core/Log.h"
#include "foundation/core/TimeUtil.h"
#include "foundation/security/PlayerPrefsAES.h"

using QuibPlugin::PlayerPrefsAES;

void DailySign::OnAwake() {
    Load();
}

void DailySign::Load() {
    _lastSignTime = std::max<int64_t>(0, PlayerPrefsAES::GetLong(kLastSignTimeKey, 0));
    _dayNum = std::clamp(PlayerPrefsAES::GetInt(kDayNumKey, 0), 0, kDays);
    _signReward = nullptr;
    CheckSign();
}

bool DailySign::CanSign() {
    DailySign* s = Ins();
    return s && s->CanSignToday();
}

bool DailySign::CanSignToday() const { return _lastSignTime == 0 || _lastSignTime < UI::TimeUtil::TodayStamp(); }

int DailySign::DailyStatus() const {
    if (_lastSignTime == 0) return kContinue;
    const int64_t today = UI::TimeUtil::TodayStamp();
    if (_lastSignTime >= today) return kSigned;
    // Whole seconds make this "at most 86400": with today at 1000000, a sign-in at 913600
    // continues the chain and one at 913599 has missed a day.
    return today - _lastSignTime < OneDay + 1 ? kContinue : kMissed;
}

void DailySign::SetDayNum(int value) {
    _dayNum = value;
    PlayerPrefsAES::SetInt(kDayNumKey, value);
}

void DailySign::SetLastSignTime(int64_t value) {
    _lastSignTime = value;
    PlayerPrefsAES::SetLong(kLastSignTimeKey, value);
    SetDayNum(_dayNum + 1);
}

int DailySign::GetReward(int dayNum) const {
    // Read on first use: the record (which holds the configuration) may wake after this component.
    if (!_signReward || _signReward->Count() == 0) {
        GameData* data = GameData::Ins();
        _signReward = data ? data->GetConfig("SignReward") : nullptr;
        if (!_signReward || _signReward->Count() == 0) {
            engine::Log::Warning("DailySign", "no \"SignReward\" in the configuration: day {} pays 0", dayNum);
            return 0;
        }
    }
    return std::max(0, _signReward->Item(std::to_string(dayNum))->OptInt(0));
}

void DailySign::CheckSign() {
    // On the day of the seventh sign-in the count stays 7; from the next midnight it becomes 0.
    if (_dayNum > kDays - 1 && CanSignToday()) SetDayNum(0);
}
