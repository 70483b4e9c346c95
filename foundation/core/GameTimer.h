#pragma once
// GameTimer: a repeating timer that its owner drives by calling Update() once per frame. It counts
// game time (scaled by the time scale) or real time; when `time` seconds have accumulated it resets
// to 0 and runs the action: at most once per frame, the remainder past `time` is dropped.
// The action may change `time` or stop calling Update; it must not destroy the timer itself.
#include <functional>

class GameTimer {
public:
    GameTimer(float time, std::function<void()> action, bool timeScale)
        : time_(time), action_(std::move(action)), timeScale_(timeScale) {}

    void Update();

    float time() const { return time_; }
    void SetTime(float t) { time_ = t; }
    float elapsed() const { return timer_; }

private:
    float timer_ = 0;
    float time_;
    std::function<void()> action_;
    bool timeScale_;
};
