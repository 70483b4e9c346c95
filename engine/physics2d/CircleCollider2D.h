#pragma once
// CircleCollider2D: a circle collider (see Collider2D). Owned by its GameObject. The radius scales
// by the larger of the object's lossy x and y scale.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }  // default 0.5
    void SetRadius(float value);

    ShapeDesc2D LocalShape() const override { return ShapeDesc2D::Circle(radius_, offset()); }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
