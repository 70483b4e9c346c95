#pragma once
// PlayerWaitCircle: the circle under the battle plane that invites a touch (scene singleton). It is
// hidden when created; the slow-motion pause shows it under the plane (scale to 1 in 0.5 s, alpha to
// 1 in 0.2 s), a touch hides it (scale to 1.5, alpha to 0 in 0.2 s). Tweens run in real time except
// the start-up show. Main thread only.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/core/Singleton.h"

namespace Game {

class PlayerWaitCircle : public Singleton<PlayerWaitCircle> {
public:
    static constexpr float kBelowPlane = 0.1f;

    engine::Ref<engine::SpriteRenderer> waitCircle;

    void ShowWaitCircleByPause();
    void HideWaitCircle();
    void ShowWaitCircleByBegin();
    bool isShown() const;

protected:
    void OnAwake() override;

private:
    engine::Tween AlphaTo(float alpha, float seconds);

    engine::Color _waitCircleColor = engine::Color::white();
    engine::Tween startTw;
    engine::Tween ShowTw;
    engine::Tween ShowAlphaTw;
    engine::Tween HideTw;
    engine::Tween HideAlphaTw;
};

}  // namespace Game
