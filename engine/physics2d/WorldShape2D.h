#pragma once
// WorldShape2D: a collider's shape placed in the world (an oriented box or a circle) with its
// bounding box, and the overlap tests of the narrow phase. Plain values with no owner;
// PhysicsWorld2D builds one per collider whenever its shape or pose changes.
//
// Closed shapes: touching counts as overlapping, and a point on the outline is inside.
#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

enum class ShapeType2D : uint8_t { Box, Circle };

// A collider's shape in its owner's local space.
struct ShapeDesc2D {
    ShapeType2D type = ShapeType2D::Box;
    Vector2 size{1, 1};  // box: full width and height
    float radius = 0.5f;  // circle
    Vector2 offset;       // centre relative to the owner's position, before scale and rotation

    static ShapeDesc2D Box(Vector2 size, Vector2 offset = {}) { return {ShapeType2D::Box, size, 0.0f, offset}; }
    static ShapeDesc2D Circle(float radius, Vector2 offset = {}) {
        return {ShapeType2D::Circle, {}, radius, offset};
    }
};

// Where the owner stands: position (z orders point queries), rotation in degrees about z, lossy scale.
struct Pose2D {
    Vector3 position;
    float rotation = 0.0f;
    Vector2 scale{1, 1};
};

// The separating direction found by a test, for collision reports.
struct ContactManifold2D {
    Vector2 normal;  // unit, from the first shape towards the second
    Vector2 point;   // a representative point of the overlap
    float depth = 0.0f;
};

struct WorldShape2D {
    ShapeType2D type = ShapeType2D::Box;
    Vector2 center;
    Vector2 axisX{1, 0};  // box axes, unit length
    Vector2 axisY{0, 1};
    Vector2 halfExtents;  // box
    float radius = 0.0f;  // circle
    Vector2 aabbMin;
    Vector2 aabbMax;

    // The circle's radius scales by the larger of |scale.x| and |scale.y|.
    static WorldShape2D Make(const ShapeDesc2D& shape, const Pose2D& pose);
    // Moves a shape Make built to `pose`'s position, keeping its axes and size: the same values as
    // Make(shape, pose) when `pose` has the rotation and scale that shape was made with.
    void Place(const ShapeDesc2D& shape, const Pose2D& pose);
    static WorldShape2D MakeBox(Vector2 center, Vector2 size, float angleDegrees);
    static WorldShape2D MakeCircle(Vector2 center, float radius);

    bool ContainsPoint(Vector2 p) const;
};

bool AabbOverlap(const WorldShape2D& a, const WorldShape2D& b);
bool ShapesOverlap(const WorldShape2D& a, const WorldShape2D& b);
// As ShapesOverlap, and fills `out` when they overlap.
bool ShapesOverlap(const WorldShape2D& a, const WorldShape2D& b, ContactManifold2D& out);

}  // namespace engine
