#pragma once
// MyController: the grid's test controller: at start it binds `count` random opaque colours to the
// SimpleScroller on its own object. Owned by its GameObject.
#include "engine/core/Component.h"

class MyController : public engine::MonoBehaviour {
public:
    int32_t count = 151;
    void Start() override;
};
