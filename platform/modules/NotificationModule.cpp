/*
 * Turns notification entries into calls of the native plug-in, each with a due moment in Unix
 * milliseconds. Register and Send both go through Schedule, which works out that moment at the
 * time of the call, so a daily entry is dated afresh whenever the list is registered.
 */
#include "platform/modules/NotificationModule.h"

#include <algorithm>

#include "engine/core/World.h"
#include "platform/client/Client.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

int64_t NotificationTime::ToTimeMillis() {
    const engine::WallClock& clock = engine::World::Current()->wallClock();
    const int64_t nowMillis = clock.UnixMillis();
    // Widened before multiplying: from 2,147,484 seconds on, the product no longer fits 32 bits.
    if (AddSecond != 0) return nowMillis + static_cast<int64_t>(AddSecond) * 1000;
    const int64_t tz = clock.TimezoneOffsetSeconds();
    const int64_t localSeconds = nowMillis / 1000 + tz;
    int64_t dayStart = localSeconds / 86400 * 86400;
    // Integer division rounds towards zero, so a moment before 1970 needs one day less: -1 gives 0
    // first, then -86400.
    if (localSeconds < 0 && localSeconds % 86400 != 0) dayStart -= 86400;
    // For example, local second 100000 has day start 86400, and the 13600 seconds left give hour
    // 3.
    if (Hour < 0) Hour = static_cast<int32_t>((localSeconds - dayStart) / 3600);
    if (Minute < 0) Minute = 0;
    if (Second < 0) Second = 0;
    const int64_t local = dayStart + Hour * 3600LL + Minute * 60LL + Second;
    return (local - tz) * 1000;
}

void NotificationModule::Init(InitCallback cb) {
    Clean();
    if (cb) cb();
}

void NotificationModule::Clean() {
    Client* client = Client::Ins();
    if (client && client->Native) client->Native->CleanNotification();
}

void NotificationModule::AddRepeat(const std::shared_ptr<NotificationInfo>& info) {
    if (!info) return;
    if (std::find(RepeatDayMessage.begin(), RepeatDayMessage.end(), info) != RepeatDayMessage.end()) return;
    RepeatDayMessage.push_back(info);
}

void NotificationModule::Register() {
    // Time goes by reference: an hour left unset is filled by the first call and reused by later
    // ones.
    for (const auto& info : RepeatDayMessage) Schedule(info->Title, info->Message, info->Time, true);
}

void NotificationModule::Send(NotificationInfo& info) { Schedule(info.Title, info.Message, info.Time, false); }

void NotificationModule::Schedule(const std::optional<std::string>& title, const std::string& message,
                                  NotificationTime& time, bool isRepeatDay) {
    Client* client = Client::Ins();
    if (!client || !client->Native) return;
    // The plug-in takes texts only: no title goes as an empty one.
    client->Native->LocalNotification(title.value_or(std::string()), message, time.ToTimeMillis(), isRepeatDay);
}

}  // namespace GameClient
