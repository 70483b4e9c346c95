#pragma once
// LuckySpinService: the lucky spin's spins per day and the red point of its button, a service of the
// registry (Services::LuckySpin(), data/services/Services.h). Main thread only.
#include "data/services/IService.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

// The lucky spin's counter and the red point of its button.
class LuckySpinService : public IService {
public:
    static constexpr const char* LAST_FREE_TIME = "LastFreeTime";
    static constexpr const char* kCountKey = "LuckyAdCount";
    static constexpr int kPerDay = 5;
    static constexpr float kRedPointDelay = 180.0f;

    bool ShowRedPoint = false;
    int AdCount = kPerDay;
    bool CanAd() const { return AdCount > 0; }
    // Raised whenever ShowRedPoint may have changed (the home screen redraws its red points).
    engine::Event<> redPointChanged;
    // Where the red point's return timer runs (the home screen controller sets itself); none: the red
    // point stays hidden until the next start.
    engine::Ref<engine::MonoBehaviour> timerHost;

    // Counts one spin (callers test CanAd first), saves, hides the red point and, while spins are
    // left, shows it again after 180 s of real time.
    void DecreaseAdCount();

    void Init() override;
    void Save() override;

private:
    engine::RoutineHandle _timer;
};
