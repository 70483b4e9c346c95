#pragma once
// AdButtonInMain: one of the home screen's two video buttons, paying diamonds
// (ConfigController's rewardedVideoAmount) or coins (five minutes of the current rank's offline
// rate, flown to the coin counter). After a paid video the button hides for 300 s; the end of that
// pause is stored ("RubyAdTime" / "CoinAdTime", Unix seconds), so a restart keeps it hidden for the
// rest of it. One video at a time: a press while a video is awaited starts nothing.
//
// A component of the home HUD; the waiting runs as its routine and dies with it. Main thread only.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Meta {

enum class AdsRewardType : int { Diamond = 0, Coin = 1 };

class AdButtonInMain : public engine::MonoBehaviour {
public:
    static constexpr const char* CoinAdTime = "CoinAdTime";
    static constexpr const char* RubyAdTime = "RubyAdTime";
    static constexpr int64_t M5 = 300;

    engine::Ref<engine::GameObject> adObj;
    AdsRewardType reward = AdsRewardType::Diamond;

    void Start() override;
    void AdBtnClick();
    void SetState(bool show);
    void AdFinish(bool ruby);
    void RubyReward();
    void CoinReward();

    // The stored end of this button's pause (0: none).
    int64_t StoredEnd() const;

private:
    engine::Routine UpdateTime();

    int64_t _coinWatchTime = 0;
    int64_t _rubyWatchTime = 0;
    engine::RoutineHandle _wait;
};

}  // namespace Meta
