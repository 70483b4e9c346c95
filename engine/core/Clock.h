#pragma once
// Injectable sources of time. The frame clock gives each frame's real elapsed seconds; the wall clock
// gives the date (Unix seconds and the local time zone). Tests install manual ones.
#include <cstdint>

namespace engine {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Real seconds since the previous call (the first call: since construction).
    virtual double Tick() = 0;
};

// Steady real time.
class SystemFrameClock final : public FrameClock {
public:
    SystemFrameClock();
    double Tick() override;

private:
    int64_t last_;
};

// A fixed step per frame, for tests and deterministic headless runs.
class ManualFrameClock final : public FrameClock {
public:
    explicit ManualFrameClock(double step = 1.0 / 60.0) : step_(step) {}
    double Tick() override { return step_; }
    void SetStep(double s) { step_ = s; }
    double step() const { return step_; }

private:
    double step_;
};

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t UnixMillis() const = 0;
    int64_t UnixSeconds() const { return UnixMillis() / 1000; }
    // Local time minus UTC, in seconds, at the current moment.
    virtual int TimezoneOffsetSeconds() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    int64_t UnixMillis() const override;
    int TimezoneOffsetSeconds() const override;
};

// A settable date that tests move forward by hand (and, if asked, with every frame's real delta).
class FakeWallClock final : public WallClock {
public:
    explicit FakeWallClock(int64_t unixMillis = 1767225600000LL /* 2026-01-01 UTC */, int tzOffset = 0)
        : millis_(unixMillis), tz_(tzOffset) {}
    int64_t UnixMillis() const override { return millis_; }
    int TimezoneOffsetSeconds() const override { return tz_; }
    void Set(int64_t unixMillis) { millis_ = unixMillis; }
    void Advance(double seconds) { millis_ += static_cast<int64_t>(seconds * 1000.0); }
    void SetTimezoneOffset(int seconds) { tz_ = seconds; }
    // When set, the world advances this clock by each frame's unscaled delta.
    bool followFrames = true;

private:
    int64_t millis_;
    int tz_;
};

}  // namespace engine
