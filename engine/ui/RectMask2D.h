#pragma once
// RectMask2D: clips the graphics of its children (not its own graphic) to its rect, through the
// device's clip rect. Nested masks intersect. A rotated mask clips to its screen bounding box.
// Graphics wholly outside the clip are not drawn and are not hit by raycasts.
// Owned by its GameObject.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectMask2D : public UIBehaviour {
public:
    Kind uiKind() const final { return Kind::RectMask2D; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
