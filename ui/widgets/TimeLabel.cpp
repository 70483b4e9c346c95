/*
 * Refreshes a clock label through a named repeating call that lives from OnEnable to OnDisable;
 * ShowTime does the formatting for both the first display and the repeats.
 */
#include "ui/widgets/TimeLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/core/TimeUtil.h"

namespace {
// InvokeRepeating and CancelInvoke must use the same name, or the repeat would not be found.
constexpr const char* kRepeat = "TimeLabel.ShowTime";
}

void TimeLabel::OnEnable() {
    timeLabel = GetComponent<engine::Text>();
    if (!timeLabel) {
        gameObject()->SetActive(false);
        engine::Log::Error("ui", "TimeLabel组件必须挂在在Text上");
        return;
    }
    ShowTime();
    InvokeRepeating(kRepeat, 1, 1, [this] { ShowTime(); });
}

void TimeLabel::OnDisable() { CancelInvoke(kRepeat); }

void TimeLabel::ShowTime() {
    if (!timeLabel) return;
    // FormatTime reads its instant in UTC; shifting by the zone offset gives the local clock.
    int64_t local = engine::Time::UnixSeconds() + engine::Time::TimezoneOffsetSeconds();
    UI::TimeUtil::FormatTimeTo(text_, local, "HH:mm");
    // The text changes once a minute, so most ticks skip the label update.
    if (timeLabel->text() != text_) timeLabel->SetText(text_);
}
