/*
 * Checks 2D overlap, contact manifold, point containment and bounds on tables of named poses
 * worked out by hand. Rows pair a shape description with a pose, which WorldShape2D::Make turns
 * into a world-space shape; the manifold test builds its world shapes directly. Each table loop
 * sets a trace with the row's name, so a failure says which row broke. Boundaries count as inside
 * throughout: shapes that just touch overlap, and a point on an edge is contained.
 */
#include "engine/physics2d/WorldShape2D.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Builds a pose from plain numbers, with rotation in degrees, counter-clockwise: an offset of (2,
// 0) under rotation 90 ends up at (0, 2).
Pose2D At(float x, float y, float rotation = 0.0f, Vector2 scale = {1, 1}) {
    Pose2D p;
    p.position = {x, y, 0};
    p.rotation = rotation;
    p.scale = scale;
    return p;
}

// One row: two shape descriptions with their poses, and whether they should overlap. The same
// answer must hold with the pair swapped.
struct OverlapCase {
    const char* name;
    ShapeDesc2D a;
    Pose2D pa;
    ShapeDesc2D b;
    Pose2D pb;
    bool overlap;
};

}  // namespace

TEST(WorldShape2D, OverlapTable) {
    const auto box = [](float w, float h, Vector2 off = {}) { return ShapeDesc2D::Box({w, h}, off); };
    const auto circle = [](float r, Vector2 off = {}) { return ShapeDesc2D::Circle(r, off); };
    // Some rows in numbers: a circle takes the larger scale axis, so radius 0.5 at scale (1, 3)
    // becomes 1.5 and reaches 2.0 with the other's 0.5, past the distance 1.9. Near a box corner
    // at (1, 1), a centre at (1.4, 1.4) is 0.57 away and misses radius 0.5, while (1.3, 1.3) is
    // 0.42 away and hits. The diamond at (1.15, 1.15) is 1.63 away along the diagonal, where the
    // half extents add up to only 0.71 + 0.5 = 1.21.
    const OverlapCase cases[] = {
        // circle - circle
        {"circles apart", circle(0.5f), At(0, 0), circle(0.5f), At(1.01f, 0), false},
        {"circles touching", circle(0.5f), At(0, 0), circle(0.5f), At(1, 0), true},
        {"circles nested", circle(2), At(0, 0), circle(0.1f), At(0.5f, 0.5f), true},
        {"circles diagonal gap", circle(0.5f), At(0, 0), circle(0.5f), At(0.72f, 0.72f), false},
        {"circle scaled by larger axis", circle(0.5f), At(0, 0, 0, {1, 3}), circle(0.5f), At(1.9f, 0), true},
        {"circle offset rotated", circle(0.5f, {2, 0}), At(0, 0, 90), circle(0.5f), At(0, 2), true},
        {"circle offset rotated away", circle(0.5f, {2, 0}), At(0, 0, 90), circle(0.5f), At(2, 0), false},
        // circle - box
        {"circle beside box", circle(0.5f), At(1.6f, 0), box(2, 2), At(0, 0), false},
        {"circle touching box face", circle(0.5f), At(1.5f, 0), box(2, 2), At(0, 0), true},
        {"circle near corner, outside", circle(0.5f), At(1.4f, 1.4f), box(2, 2), At(0, 0), false},
        {"circle near corner, inside", circle(0.5f), At(1.3f, 1.3f), box(2, 2), At(0, 0), true},
        {"circle inside box", circle(0.1f), At(0.2f, 0.2f), box(2, 2), At(0, 0), true},
        {"box then circle (swapped)", box(2, 2), At(0, 0), circle(0.5f), At(1.3f, 1.3f), true},
        {"circle vs rotated box corner", circle(0.3f), At(1.6f, 0), box(2, 2), At(0, 0, 45), true},
        {"circle vs rotated box, clear", circle(0.3f), At(1.2f, 1.2f), box(2, 2), At(0, 0, 45), false},
        // box - box
        {"boxes apart", box(1, 1), At(0, 0), box(1, 1), At(1.1f, 0), false},
        {"boxes touching", box(1, 1), At(0, 0), box(1, 1), At(1, 0), true},
        {"boxes crossing", box(4, 0.5f), At(0, 0), box(0.5f, 4), At(0, 0), true},
        // The bounding boxes overlap but a separating axis exists (a diamond beside a square).
        {"rotated box, aabb only", box(1, 1), At(0, 0), box(1, 1), At(1.15f, 1.15f, 45), false},
        {"rotated box touching", box(1, 1), At(0, 0), box(1, 1), At(1.2f, 0, 45), true},
        {"both rotated, apart", box(2, 0.2f), At(0, 0, 30), box(2, 0.2f), At(0, 0.5f, 30), false},
        {"both rotated, crossing", box(2, 0.2f), At(0, 0, 30), box(2, 0.2f), At(0, 0, -30), true},
        {"box scaled", box(1, 1), At(0, 0, 0, {4, 1}), box(1, 1), At(2.4f, 0), true},
        {"box negative scale flips offset", box(1, 1, {2, 0}), At(0, 0, 0, {-1, 1}), box(1, 1), At(-2, 0), true},
        {"box offset not flipped misses", box(1, 1, {2, 0}), At(0, 0, 0, {-1, 1}), box(1, 1), At(2, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WorldShape2D a = WorldShape2D::Make(c.a, c.pa);
        const WorldShape2D b = WorldShape2D::Make(c.b, c.pb);
        EXPECT_EQ(ShapesOverlap(a, b), c.overlap);
        // Swapping the arguments sends mixed pairs through the opposite shape order, so box-circle
        // and circle-box must agree.
        EXPECT_EQ(ShapesOverlap(b, a), c.overlap) << "not symmetric";
        ContactManifold2D m;
        // The overload that fills a manifold has to reach the same verdict as the plain test.
        EXPECT_EQ(ShapesOverlap(a, b, m), c.overlap);
        if (c.overlap) {
            EXPECT_NEAR(m.normal.magnitude(), 1.0f, 1e-4f);
            // Touching shapes have a depth of zero, which rounding can push slightly below, hence
            // the small negative bound.
            EXPECT_GE(m.depth, -1e-5f);
        }
    }
}

// The normal follows argument order, so swapping circle and box flips its sign while the depth
// stays the same.
TEST(WorldShape2D, ManifoldNormalPointsFromFirstToSecond) {
    struct Case {
        const char* name;
        WorldShape2D a, b;
        Vector2 normal;
        float depth;
    };
    // The axis of least overlap wins: the two 4 by 2 boxes overlap by 4 - 0.5 = 3.5 on x but 2 -
    // 1.8 = 0.2 on y, so the normal is vertical. With the circle's centre inside the box at x 0.8,
    // the nearest face is 0.2 away and the depth is 0.2 + 0.5 = 0.7.
    const Case cases[] = {
        {"circles", WorldShape2D::MakeCircle({0, 0}, 1), WorldShape2D::MakeCircle({1.5f, 0}, 1), {1, 0}, 0.5f},
        {"boxes, least overlap on y", WorldShape2D::MakeBox({0, 0}, {4, 2}, 0), WorldShape2D::MakeBox({0.5f, -1.8f}, {4, 2}, 0),
         {0, -1}, 0.2f},
        {"circle above box", WorldShape2D::MakeCircle({0, 1.4f}, 0.5f), WorldShape2D::MakeBox({0, 0}, {2, 2}, 0), {0, -1}, 0.1f},
        {"box below circle", WorldShape2D::MakeBox({0, 0}, {2, 2}, 0), WorldShape2D::MakeCircle({0, 1.4f}, 0.5f), {0, 1}, 0.1f},
        {"circle centre inside box", WorldShape2D::MakeCircle({0.8f, 0}, 0.5f), WorldShape2D::MakeBox({0, 0}, {2, 2}, 0), {-1, 0}, 0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ContactManifold2D m;
        ASSERT_TRUE(ShapesOverlap(c.a, c.b, m));
        EXPECT_NEAR(m.normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(m.normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(m.depth, c.depth, 1e-4f);
    }
}

TEST(WorldShape2D, ContainsPointAndBounds) {
    struct Case {
        const char* name;
        ShapeDesc2D shape;
        Pose2D pose;
        Vector2 point;
        bool inside;
    };
    // Scale applies to the offset as well as the size: offset 1 at scale 2 from x 1 puts the box
    // centre at x 3. The point (0.75, 0.75) is inside the unit circle's bounding square but 1.06
    // from its centre.
    const Case cases[] = {
        {"box centre", ShapeDesc2D::Box({2, 1}), At(0, 0), {0, 0}, true},
        {"box edge is inside", ShapeDesc2D::Box({2, 1}), At(0, 0), {1, 0.5f}, true},
        {"box just outside", ShapeDesc2D::Box({2, 1}), At(0, 0), {1.01f, 0}, false},
        {"box rotated 90", ShapeDesc2D::Box({2, 1}), At(0, 0, 90), {0, 0.9f}, true},
        {"box rotated 90, old extent", ShapeDesc2D::Box({2, 1}), At(0, 0, 90), {0.9f, 0}, false},
        {"box with offset and scale", ShapeDesc2D::Box({1, 1}, {1, 0}), At(1, 1, 0, {2, 2}), {3, 1}, true},
        {"circle rim", ShapeDesc2D::Circle(1), At(1, 1), {2, 1}, true},
        {"circle outside diagonal", ShapeDesc2D::Circle(1), At(0, 0), {0.75f, 0.75f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WorldShape2D::Make(c.shape, c.pose).ContainsPoint(c.point), c.inside);
    }
    // The bounding box of a rotated box encloses its corners exactly.
    const WorldShape2D w = WorldShape2D::MakeBox({1, 2}, {2, 2}, 45);
    // Turned by 45 degrees, a 2 by 2 box reaches half its diagonal, about 1.414, along each axis,
    // so the bounds start at x -0.414 and end at y 3.414.
    EXPECT_NEAR(w.aabbMin.x, 1 - std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(w.aabbMax.y, 2 + std::sqrt(2.0f), 1e-5f);
}
