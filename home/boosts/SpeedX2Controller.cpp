/*
 * Keeps one timed run, tells listeners when it starts and stops, and stores its bounds through
 * BoostClock. Start resumes a stored run, AddTime opens or extends one, and CloseSpeedX2 waits out
 * the remainder and ends it. The flag, the two time stamps and the routine handle change together,
 * and the stamps must be set before an event is raised because listeners read the time left.
 */
#include "home/boosts/SpeedX2Controller.h"

#include <algorithm>

#include "battle/player/WeaponLinks.h"
#include "data/events/EventManager.h"
#include "engine/core/World.h"
#include "foundation/core/TimeUtil.h"
#include "foundation/core/Timer.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "home/board/HomeController.h"
#include "home/boosts/BoostClock.h"

void SpeedX2Controller::OnAwake() {
    engine::Ref<SpeedX2Controller> self(this);
    // The weak reference makes the answer false once the controller is gone.
    Game::WeaponLinks::Current().isSpeedX2 = [self] {
        SpeedX2Controller* c = self.get();
        return c && c->IsSpeedX2();
    };
}

void SpeedX2Controller::OnDestroy() {
    // A newer controller keeps the answer.
    if (SpeedX2Controller* c = Ins(); c && c != this) return;
    if (engine::World::Current()) Game::WeaponLinks::Current().isSpeedX2 = nullptr;
}

void SpeedX2Controller::Start() {
    const int64_t now = UI::TimeUtil::Timestamp();
    _speedX2Time = BoostClock::End(kKey);
    const int64_t left = BoostClock::Remaining(kKey, now);
    // Restarts the length at what is left: end 1150 with 100 left gives a start of 1050.
    _startTime = _speedX2Time - left;
    if (left <= 0) _startTime = _speedX2Time = 0;
    // A grant inside the delay has started its own run: the event then tells that run.
    Timer::Schedule(this, kStartDelay, [this] { SetSpeedX2(_coroutine.running()); });
    // Measured from the start moment: the run ends `left` seconds of real time after it.
    if (left > 0) _coroutine = StartCoroutine(CloseSpeedX2(static_cast<float>(left)));
}

void SpeedX2Controller::SetSpeedX2(bool on) {
    _isSpeedX2 = on;
    if (on) Game::EventManager::SpeedStart().Trigger();
    else Game::EventManager::SpeedStop().Trigger();
}

bool SpeedX2Controller::AddTime(int64_t time) {
    const int64_t now = UI::TimeUtil::Timestamp();
    bool started = false;
    int64_t left = 0;
    // During the start delay a resumed run has a routine but no flag yet, so both are tested.
    if (_isSpeedX2 || _coroutine.running()) {
        left = SurplusTime() + time;
        StopCoroutine(_coroutine);
    } else {
        _startTime = now;
        left = time;
        started = true;
    }
    // With 50 s left, a grant of 150 s ends the run 200 s from now.
    _speedX2Time = now + left;
    if (started) SetSpeedX2(true);
    _coroutine = StartCoroutine(CloseSpeedX2(static_cast<float>(left)));
    BoostClock::Store(kKey, _startTime, _speedX2Time);
    if (HomeController* home = HomeController::Ins()) home->SetSpeedX2Buff(static_cast<float>(left));
    return started;
}

int64_t SpeedX2Controller::SurplusTime() const {
    if (_speedX2Time == 0) return 0;
    const int64_t now = UI::TimeUtil::Timestamp();
    // The second bound caps the result when the clock is set back: start 1000, end 1150 and now
    // 900 give 150, not 250.
    return std::max<int64_t>(0, std::min(_speedX2Time - now, _speedX2Time - _startTime));
}

int64_t SpeedX2Controller::StoredSurplusTime() {
    if (SpeedX2Controller* c = Ins()) return c->SurplusTime();
    return BoostClock::Remaining(kKey, UI::TimeUtil::Timestamp());
}

engine::Routine SpeedX2Controller::CloseSpeedX2(float time) {
    co_await engine::WaitForSecondsRealtime(time);
    // Cleared before SpeedStop, so its listeners already find no running routine and no time left.
    _coroutine = {};
    _speedX2Time = 0;
    SetSpeedX2(false);
}
