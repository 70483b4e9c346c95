#include "home/boosts/SpeedX2Controller.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "foundation/core/TimeUtil.h"
#include "foundation/security/PlayerPrefsAES.h"

int64_t SpeedX2Controller::SurplusTime() {
    const std::string text = QuibPlugin::PlayerPrefsAES::GetString(kEndTimeKey, "0");
    int64_t end = 0;
    // An unreadable end time: the boost is not running.
    if (std::from_chars(text.data(), text.data() + text.size(), end).ec != std::errc()) end = 0;
    return std::max<int64_t>(0, end - UI::TimeUtil::Timestamp());
}
