#pragma once
// PauseMask: the slow-motion pause of the battle (scene singleton). While no finger touches the
// screen the game runs at a time scale of 0.1 under a fading mask, with the touch circle under the
// plane, the weapon-boost button and, until the help was seen, a hint. Ignored during the fly-in.
// The revive offer keeps the time scale at 0: hiding the mask while it is open leaves the scale
// alone. Fades run in real time. Main thread only.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/core/Singleton.h"

namespace Game {

class PauseMask : public Singleton<PauseMask> {
public:
    static constexpr float kSlowScale = 0.1f;
    static constexpr float kShowSeconds = 2;
    static constexpr float kHideSeconds = 0.5f;

    engine::Ref<engine::SpriteRenderer> mask;
    engine::Ref<engine::GameObject> tip;
    // The mask's alpha when fully shown (its colour as set in the scene).
    float maskAlpha = 0.5f;

    void ShowMask();
    void HideMask();
    bool isShown() const { return _shown; }

protected:
    void Start() override;

private:
    void Fade(float alpha, float seconds, engine::Ease ease);

    engine::Tween tw;
    bool _shown = false;
};

}  // namespace Game
