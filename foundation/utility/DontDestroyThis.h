#pragma once
// DontDestroyThis: keeps its object (its root, when it is a child) across scene loads from the moment
// it is created. A component owned by its object.
#include "engine/core/Component.h"

class DontDestroyThis : public engine::MonoBehaviour {
protected:
    void Awake() override;
};
