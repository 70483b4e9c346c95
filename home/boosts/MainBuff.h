#pragma once
// MainBuff: a small gauge of the home screen that counts a boost down: it scales in, its fill goes
// from 1 to 0 in 0.5-s steps of game time over the seconds it was given, then it scales out and
// hides. A new count while it shows restarts from a full gauge without the scale-in; a count that
// arrives during the scale-out cancels it. Component on each gauge; main thread only.
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class MainBuff : public engine::MonoBehaviour {
public:
    static constexpr float ProgressInterval = 0.5f;

    engine::Ref<engine::Image> progressImg;

    void SetProgress(float value);
    bool IsShowing() const { return _isShow; }

protected:
    void Start() override;

private:
    engine::Routine Countdown(float value);

    bool _isShow = false;
    engine::RoutineHandle _coroutine;
    engine::Tween _scale;
};
