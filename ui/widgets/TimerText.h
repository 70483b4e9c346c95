#pragma once
// TimerText: a clock label that counts whole seconds up or down in game time and writes them into
// the Text on its object ("mm:ss", or "HH:mm(:ss)" with hours). Driven by code (Run, Stop, SetTime,
// AddTime) or started by itself with runOnStart. A countdown raises onCountDownComplete one second
// after it has shown 0; Run on a value of 0 or less raises it at once.
//
// Stop is not immediate: the routine ends at its next tick, after that tick's count (or completion)
// has been applied without being shown. Deactivating the object ends it at once.
// Owned by its GameObject; onCountDownComplete listeners may call any method here or destroy it.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class TimerText : public engine::MonoBehaviour {
public:
    bool countUp = true;
    bool runOnStart = false;
    int32_t timeValue = 0;  // seconds
    bool showHour = false;
    bool showMinute = true;
    bool showSecond = true;
    engine::Event<> onCountDownComplete;
    bool isRunning = false;

    void Start() override;
    void OnDisable() override;

    void Run();
    void Stop() { isRunning = false; }
    // Sets the value (negative becomes 0) and shows it.
    void SetTime(int32_t value);
    // Adds to the value (it may go below 0) and shows it.
    void AddTime(int32_t value);
    void UpdateText();

    // The label text for `seconds` with these flags.
    static void Format(std::string& out, int32_t seconds, bool showHour, bool showMinute, bool showSecond);
    const std::string& lastText() const { return text_; }

private:
    engine::Routine Tick();
    engine::RoutineHandle routine_;
    std::string text_;
};
