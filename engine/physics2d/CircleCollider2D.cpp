/*
 * Stores a new radius and has the base class pass the shape on.
 */
#include "engine/physics2d/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float value) {
    radius_ = value;
    ShapeChanged();
}

}  // namespace engine
