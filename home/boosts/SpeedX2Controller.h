#pragma once
// SpeedX2Controller: the speed-x2 boost. While it runs the game-wide event SpeedStart has been
// raised and SpeedStop not yet: combat places fire one level higher, home kills count double rank
// progress, the music plays its speed-x2 track. A grant of 150 s starts a run or extends the running
// one. The run is kept as Unix seconds under "speed_x2" (BoostClock), so it resumes after a restart;
// 0.1 s after the home screen starts the controller raises exactly one of SpeedStart (a stored run
// still goes) or SpeedStop, which is also what starts the home music.
//
// Scene singleton of the home scene (SpeedX2Controller::Ins()); while it lives it answers the weapons'
// speed-x2 question. Its routines die with it. Main thread only.
#include <cstdint>

#include "engine/core/Routine.h"
#include "foundation/core/Singleton.h"

class SpeedX2Controller : public Singleton<SpeedX2Controller> {
public:
    static constexpr const char* kKey = "speed_x2";
    static constexpr float kStartDelay = 0.1f;

    bool IsSpeedX2() const { return _isSpeedX2; }
    // Stores the flag and raises SpeedStart (true) or SpeedStop (false), on every assignment.
    void SetSpeedX2(bool on);
    // Grants `time` seconds; true when this started a run, false when it extended one.
    bool AddTime(int64_t time);
    // Seconds left of the stored run (0 when none), also before the start-up event.
    int64_t SurplusTime() const;
    // The seconds left as the home screen reads them without a controller: from the store.
    static int64_t StoredSurplusTime();

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CloseSpeedX2(float time);

    bool _isSpeedX2 = false;
    int64_t _speedX2Time = 0;
    int64_t _startTime = 0;
    engine::RoutineHandle _coroutine;
};
