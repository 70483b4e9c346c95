#pragma once
// Services: the object "Services" that the client's start-up callback creates in the scene active at
// that moment (not kept across scene loads). Only the start-up entry point is here so far; the
// service registry itself comes with the meta-game features. Main thread only.
#include "engine/core/GameObject.h"

class Services : public engine::MonoBehaviour {
public:
    static constexpr const char* OBJECT_NAME = "Services";
    // Creates the object "Services" with this component in the active scene.
    static void LoadServices();
};
