#pragma once
// DestroyOnAwake: destroys its object as soon as it is created (editor-only helpers in templates that
// must not survive into the running game). A component owned by its object.
#include "engine/core/Component.h"

class DestroyOnAwake : public engine::MonoBehaviour {
protected:
    void Awake() override;
};
