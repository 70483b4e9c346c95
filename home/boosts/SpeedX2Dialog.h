#pragma once
// SpeedX2Dialog: sells 150 s of speed x2: free on the first opening ever, for a rewarded video or for
// 30 diamonds. It shows the time left as text, as a gauge (full at 1200 s, 890 wide) and as a dial
// needle (+90 degrees with nothing left, -90 at 1200 s or more). A grant that starts a run, or the
// first opening's grant, closes the dialog and plays the fly-by; a grant that extends a run keeps
// the dialog open for more.
//
// Opened by Show (the backdrop "UI/AlphaBG" and "UI/SpeedX2Dialog"), owned by the screen stack,
// pooled when closed. Main thread only.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBehaviour.h"

class SpeedX2Dialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/SpeedX2Dialog";
    static constexpr int Cost = 30;
    static constexpr int BuyTime = 150;
    static constexpr float kFullTime = 1200.0f;
    static constexpr float kGaugeWidth = 890.0f;
    static constexpr float kGaugeHeight = 40.0f;

    engine::Ref<engine::GameObject> rubyBtn;
    engine::Ref<engine::GameObject> freeBtn;
    engine::Ref<engine::GameObject> clickHelp;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::Text> rubyCost;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Image> pointer;

    static void Show();

    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnUIClose() override;
    void FreeClick();
    void AdClick();
    void BuySpeedX2();
    void Complete();
    void UpdateTime(int64_t time, bool slow);
    void SetPointer(float angle, float time);

private:
    engine::Routine TimeEnumerator();
    void RestartCountdown();

    bool _isFirst = false;
    bool _open = false;
    engine::Tween _pointerTween;
    engine::RoutineHandle _countdown;
};
