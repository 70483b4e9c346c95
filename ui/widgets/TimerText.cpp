#include "ui/widgets/TimerText.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

void TimerText::Start() {
    UpdateText();
    if (runOnStart) Run();
}

void TimerText::OnDisable() {
    // The routine dies with the object's activity; a disabled component alone keeps counting.
    if (!gameObject()->activeInHierarchy() || !IsAlive()) {
        isRunning = false;
        if (routine_.running()) StopCoroutine(routine_);
        routine_ = {};
    }
}

void TimerText::Run() {
    if (isRunning) return;
    if (timeValue > 0) {
        isRunning = true;
        // A routine stopped but not yet at its tick would otherwise carry on beside the new one.
        if (routine_.running()) StopCoroutine(routine_);
        routine_ = StartCoroutine(Tick());
    } else {
        onCountDownComplete.Emit();
    }
}

engine::Routine TimerText::Tick() {
    while (isRunning) {
        UpdateText();
        co_await engine::WaitForSeconds(1);
        if (countUp) {
            ++timeValue;
        } else if (timeValue != 0) {
            --timeValue;
        } else {
            isRunning = false;
            onCountDownComplete.Emit();
        }
    }
}

void TimerText::SetTime(int32_t value) {
    timeValue = value < 0 ? 0 : value;
    UpdateText();
}

void TimerText::AddTime(int32_t value) {
    timeValue += value;
    UpdateText();
}

namespace {
// Two digits at least, the sign in front of them ("-02"), as a "D2" number format writes it.
void AppendD2(std::string& out, int64_t v) {
    if (v < 0) {
        out += '-';
        v = -v;
    }
    fmt::format_to(std::back_inserter(out), "{:02}", v);
}
}  // namespace

void TimerText::Format(std::string& out, int32_t seconds, bool hour, bool minute, bool second) {
    // Components of a signed duration, each carrying the sign; hours are those of the day.
    int64_t t = seconds;
    int64_t h = (t / 3600) % 24;
    int64_t m = (t / 60) % 60;
    int64_t s = t % 60;
    out.clear();
    if (hour && minute) {
        AppendD2(out, h);
        out += ':';
        AppendD2(out, m);
        if (second) {
            out += ':';
            AppendD2(out, s);
        }
    } else {
        AppendD2(out, m);
        out += ':';
        AppendD2(out, s);
    }
}

void TimerText::UpdateText() {
    Format(text_, timeValue, showHour, showMinute, showSecond);
    if (auto* label = GetComponent<engine::Text>()) label->SetText(text_);
    else engine::Log::Error("ui", "TimerText on {}: no Text on the object", gameObject()->name());
}
