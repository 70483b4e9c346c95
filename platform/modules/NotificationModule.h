#pragma once
// NotificationModule: the game's local notifications through the native plug-in: a daily repeating
// list scheduled whenever the game goes to the background, one-shot reminders, and the clearing of
// the game's notifications at start-up and on resume. Owned by the client. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/client/BaseModule.h"

namespace GameClient {

// When a notification is due: a clock time today (unset fields -1), or AddSecond seconds from now.
struct NotificationTime {
    int32_t Hour = -1;
    int32_t Minute = -1;
    int32_t Second = -1;
    int32_t AddSecond = 0;
    // The due moment in Unix milliseconds, read as local time on the engine's wall clock. Without
    // AddSecond the unset clock fields are filled (hour: the current one, minute and second: 0) and
    // kept; the result is today at that time, also when it has passed.
    int64_t ToTimeMillis();
};

struct NotificationInfo {
    std::optional<std::string> Title;
    std::string Message;
    NotificationTime Time;
};

class NotificationModule : public BaseModule {
public:
    std::vector<std::shared_ptr<NotificationInfo>> RepeatDayMessage;

    // Clean, then `cb`.
    void Init(InitCallback cb) override;
    void Ready() override {}
    void Destroy() override {}

    // Asks the plug-in to clear the game's notifications.
    void Clean();
    // Appends `info` unless that same object is already listed.
    void AddRepeat(const std::shared_ptr<NotificationInfo>& info);
    // Schedules every entry of the repeat list as a daily notification; an empty list sends nothing.
    void Register();
    // Schedules `info` once.
    void Send(NotificationInfo& info);
    void Schedule(const std::optional<std::string>& title, const std::string& message, NotificationTime& time,
                  bool isRepeatDay);
};

}  // namespace GameClient
