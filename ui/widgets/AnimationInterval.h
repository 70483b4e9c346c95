#pragma once
// AnimationInterval: replays the UI tweener on its object at intervals (an attention wobble): waits
// waitTime s, lets the tweener play for showTime s, resets it to its beginning and disables it, and
// again. Game time. Without a tweener on the object it does nothing. The loop ends with the object's
// activity or with the tweener.
// Owned by its GameObject.
#include "engine/core/Component.h"
#include "engine/tween/UITweener.h"

class AnimationInterval : public engine::MonoBehaviour {
public:
    float showTime = 20;
    float waitTime = 40;
    engine::Ref<engine::UITweener> _tweener;

    void Start() override;

private:
    engine::Routine Loop();
};
