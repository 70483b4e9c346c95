#pragma once
// RevivalDialog: the revive offer "UI/RevivalDialog" shown when the battle plane is destroyed: a
// three-second countdown in real time (the battle stands still meanwhile); a completed rewarded video
// revives the plane, a video closed early or the countdown's end explodes it and the lose dialog
// follows. While a video is awaited the countdown stands and further presses do nothing; a pause and
// resume of the game starts the countdown again from the seconds left (one countdown at a time).
// Opened by the battle session over the backdrop; owned by the screen stack. Main thread only.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBehaviour.h"

namespace Meta {

class RevivalDialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/RevivalDialog";

    engine::Ref<engine::Text> timerLabel;
    float Timer = 3;

    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnUIClose() override;
    void AdBtnClick();
    void AdFinish();
    void StartTimer();

protected:
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine Countdown();
    void Close();
    // Ends the offer without a revive: the plane explodes.
    void Explode();

    engine::RoutineHandle _countdown;
    bool _open = false;
    bool _videoPending = false;
};

}  // namespace Meta
