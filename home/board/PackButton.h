#pragma once
// PackButton: the HUD's fold-out column of feature buttons. A click folds the buttons out (each moves
// to its slot below the pack button, the strip behind them fills) or back in; one red point on the
// pack button stands for the red points of the tasks, the sign-in and the lucky spin.
//
// Scene singleton (PackButton::Ins()) on the home HUD. Main thread only; Click and CheckRedPoint may
// come from any callback. Its moves are tweens bound to the buttons and die with them.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/core/Singleton.h"

class PackButton : public Singleton<PackButton> {
public:
    static constexpr float kTopY = 470.0f;
    static constexpr float kFoldedY = 380.0f;
    static constexpr float kBaseTime = 0.1f;
    static constexpr float kStepTime = 0.08f;

    std::vector<engine::Ref<engine::Transform>> buttons;
    float distance = 150.0f;
    engine::Ref<engine::GameObject> redPoint;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::GameObject> arrow;

    void Click();
    void CheckRedPoint();
    // The static form the home screen and the feature dialogs call: nothing without a pack button.
    static void Recheck() {
        if (PackButton* p = Ins()) p->CheckRedPoint();
    }
    bool isOpen() const { return _open; }
    bool isRunning() const { return _isRun; }
    // The move time of button k.
    static float MoveTime(int k) { return kBaseTime + kStepTime * static_cast<float>(k); }

protected:
    void Start() override;

private:
    void Unfold();
    void Fold();
    float LastTime() const;

    bool _open = false;
    bool _isRun = false;
};
