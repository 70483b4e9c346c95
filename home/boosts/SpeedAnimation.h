#pragma once
// SpeedAnimation: the one-second fly-by when a speed-x2 run starts: the backdrop and the plane enter
// from their origin markers, hold, and leave to the mirror points of their origins; then the object
// destroys itself. Component of the template "UI/SpeedAnimation"; main thread only.
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

class SpeedAnimation : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> bg;
    engine::Ref<engine::Transform> dragon;
    engine::Ref<engine::Transform> originBg;
    engine::Ref<engine::Transform> originDragon;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Sequence _sequence;
};
