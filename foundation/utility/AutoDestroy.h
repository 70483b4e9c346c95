#pragma once
// AutoDestroy: destroys its object `delay` seconds after it starts, counted in real time when
// `ignoreTimeScale` (so also while the game is paused) and in game time otherwise. A component owned
// by its object; the wait is a routine of this component, so deactivating the object before the
// delay runs out cancels the destruction.
#include "engine/core/Component.h"

class AutoDestroy : public engine::MonoBehaviour {
public:
    float delay = 1.0f;
    bool ignoreTimeScale = false;

protected:
    void Start() override;

private:
    engine::Routine DestroyLater();
};
