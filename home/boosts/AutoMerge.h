#pragma once
// AutoMerge: the auto-merge boost. While a run goes, every pair of equal-level planes on the parking
// places is merged once a second (the held plane never); the idle hints pause. A run lasts the
// seconds it was granted (180 per purchase); a grant while one goes changes nothing. The end is kept
// as Unix seconds under "AutoMergeTime" (BoostClock), so a run resumes at the next home start with
// what is left; a stored end in the past means no run. It also drives the two labels of its HUD
// button: the countdown while a run goes, the idle label otherwise.
//
// Scene singleton on the home HUD (AutoMerge::Ins()); its routines die with it. Main thread only.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "foundation/core/Singleton.h"

class AutoMerge : public Singleton<AutoMerge> {
public:
    static constexpr int64_t AutoMergeTime = 180;
    static constexpr const char* kKey = "AutoMergeTime";

    // ---- Set in the HUD template ----
    engine::Ref<engine::Text> timeText;    // countdown label
    engine::Ref<engine::GameObject> text;  // idle label

    // Starts a run of `addTime` seconds unless one goes.
    void AddMergeTime(int64_t addTime);
    void StopAutoMerge();
    // Refreshes the labels and starts the countdown when a run goes.
    void Check();
    void UpdateTime(int64_t time);
    // Seconds left while a run goes, else 0.
    int64_t SurplusTime() const;
    bool IsAutoMerge() const { return _isAutoMerge; }
    // The HUD button: closes the help overlay, refuses during a run ("AutoOpen"), else opens the dialog.
    void OpenBuyDialog();

protected:
    void Start() override;

private:
    engine::Routine CloseAutoMerge(float time);
    engine::Routine StartAutoMerge();
    engine::Routine TimeEnumerator();
    void ShowLabels(bool counting);

    int64_t _autoMergeTime = 0;
    int64_t _startTime = 0;
    bool _isAutoMerge = false;
    engine::RoutineHandle _coroutine;
    engine::RoutineHandle _closer;
    engine::RoutineHandle _countdown;
};
