#pragma once
// AdButton: the diamond shop's free-diamond video button: five videos a day (the registry's Ad
// counter), paying 20, 25, 30, 35 and 40 diamonds; greyed once the day's videos are used. One video
// at a time: a press while a video is awaited starts nothing. Owned by the shop's screen. Main thread.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Meta {

class AdButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> rewardAmountText;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Button> adBtn;

    void Start() override;
    void SetAmountText();
    void AdBtnClick();
    // Pays the next video's diamonds (before counting it).
    static void VideoReward();
};

}  // namespace Meta
