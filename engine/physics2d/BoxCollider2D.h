#pragma once
// BoxCollider2D: a rectangle collider (see Collider2D). Owned by its GameObject.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    // Full width and height in local units (default 1 x 1).
    Vector2 size() const { return size_; }
    void SetSize(Vector2 value);

    ShapeDesc2D LocalShape() const override { return ShapeDesc2D::Box(size_, offset()); }

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
