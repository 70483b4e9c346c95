#pragma once
// WaitTip: the busy indicator, a panel placed in a scene. It starts hidden; Show activates it and,
// after one second of real time, fades it in (0.1 s, real time), so a wait that ends within the
// first second shows nothing. Hide hides it at once. Whenever it is deactivated its routines stop,
// its fades are killed and its alpha goes back to 0. Without an indicator in the scene, Show and
// Hide do nothing. Owned by its scene object.
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/core/Singleton.h"

namespace UI {

class WaitTip : public Singleton<WaitTip> {
public:
    static constexpr double kDelay = 1.0;
    static constexpr float kFadeIn = 0.1f;

    engine::Ref<engine::CanvasGroup> CanvasGroup;

    static void Show();
    static void Hide();

protected:
    void OnAwake() override;
    void OnDisable() override;

private:
    engine::Routine Appear();
    void ResetFade();
};

}  // namespace UI
