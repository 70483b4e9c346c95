/*
 * Places box and circle shapes in the world and tests pairs of them for overlap. Make turns a
 * shape and a pose into axes, size, centre and bounds, and Place redoes only the centre and
 * bounds. Both ShapesOverlap forms go through Dispatch, which rejects by bounding box first and
 * then picks the test for the two types. A null manifold pointer means that only the yes or no
 * answer is wanted, so the contact work is skipped.
 */
#include "engine/physics2d/WorldShape2D.h"

#include <cmath>

namespace engine {
namespace {

// Each half extent adds its axis's share in x and y. A box with half extents 1 and 1 turned by 45
// degrees gets about 0.707 + 0.707 = 1.414 each way.
void SetBoxBounds(WorldShape2D& s) {
    const float ex = std::fabs(s.axisX.x) * s.halfExtents.x + std::fabs(s.axisY.x) * s.halfExtents.y;
    const float ey = std::fabs(s.axisX.y) * s.halfExtents.x + std::fabs(s.axisY.y) * s.halfExtents.y;
    s.aabbMin = {s.center.x - ex, s.center.y - ey};
    s.aabbMax = {s.center.x + ex, s.center.y + ey};
}

void SetCircleBounds(WorldShape2D& s) {
    s.aabbMin = {s.center.x - s.radius, s.center.y - s.radius};
    s.aabbMax = {s.center.x + s.radius, s.center.y + s.radius};
}

// Radius of the box's projection on a unit axis.
float ProjectedRadius(const WorldShape2D& box, Vector2 axis) {
    return box.halfExtents.x * std::fabs(Vector2::Dot(box.axisX, axis)) +
           box.halfExtents.y * std::fabs(Vector2::Dot(box.axisY, axis));
}

bool CircleCircle(const WorldShape2D& a, const WorldShape2D& b, ContactManifold2D* out) {
    const Vector2 d = b.center - a.center;
    const float r = a.radius + b.radius;
    const float d2 = d.sqrMagnitude();
    // Squared lengths are compared so that a miss costs no square root.
    if (d2 > r * r) return false;
    if (out) {
        const float dist = std::sqrt(d2);
        // Coincident centres give no direction to divide by, so straight up is used to keep the
        // normal a unit vector.
        out->normal = dist > 1e-6f ? d / dist : Vector2{0, 1};
        out->depth = r - dist;
        // The point lies midway through the overlap. With radii 1 and 1 and centres 1.5 apart,
        // depth is 0.5 and the point is 1 - 0.25 = 0.75 from a's centre.
        out->point = a.center + out->normal * (a.radius - out->depth * 0.5f);
    }
    return true;
}

// Circle `c` against box `b`; the normal points from the circle to the box.
bool CircleBox(const WorldShape2D& c, const WorldShape2D& b, ContactManifold2D* out) {
    // The circle's centre is taken into the box's axes, where clamping it to the half extents
    // gives the closest point of the box.
    const Vector2 rel = c.center - b.center;
    const float lx = Vector2::Dot(rel, b.axisX);
    const float ly = Vector2::Dot(rel, b.axisY);
    const float cx = Mathf::Clamp(lx, -b.halfExtents.x, b.halfExtents.x);
    const float cy = Mathf::Clamp(ly, -b.halfExtents.y, b.halfExtents.y);
    const float dx = lx - cx, dy = ly - cy;
    const float d2 = dx * dx + dy * dy;
    if (d2 > c.radius * c.radius) return false;
    if (!out) return true;
    const Vector2 closest = b.center + b.axisX * cx + b.axisY * cy;
    // At a distance near zero the centre is in the box or on its outline, and there is no usable
    // direction to the closest point.
    if (d2 > 1e-12f) {
        const float dist = std::sqrt(d2);
        out->normal = (closest - c.center) / dist;
        out->depth = c.radius - dist;
        out->point = closest;
    } else {
        // Centre inside the box: leave through the nearest face.
        const float px = b.halfExtents.x - std::fabs(lx);
        const float py = b.halfExtents.y - std::fabs(ly);
        // With half extents 2 and 1 and the centre at local (1.5, 0), px is 0.5 and py is 1. The x
        // face is nearer, so the normal is -axisX, back into the box, and the depth is the radius
        // plus 0.5.
        if (px < py) {
            out->normal = b.axisX * (lx >= 0 ? -1.0f : 1.0f);
            out->depth = c.radius + px;
        } else {
            out->normal = b.axisY * (ly >= 0 ? -1.0f : 1.0f);
            out->depth = c.radius + py;
        }
        out->point = c.center;
    }
    return true;
}

void BoxCorners(const WorldShape2D& b, Vector2 (&corners)[4]) {
    const Vector2 ex = b.axisX * b.halfExtents.x;
    const Vector2 ey = b.axisY * b.halfExtents.y;
    corners[0] = b.center - ex - ey;
    corners[1] = b.center + ex - ey;
    corners[2] = b.center + ex + ey;
    corners[3] = b.center - ex + ey;
}

// Separating axis test on the four face normals of two oriented boxes.
bool BoxBox(const WorldShape2D& a, const WorldShape2D& b, ContactManifold2D* out) {
    const Vector2 d = b.center - a.center;
    // Opposite faces share an axis, so two axes per box are enough.
    const Vector2 axes[4] = {a.axisX, a.axisY, b.axisX, b.axisY};
    float best = 0.0f;
    Vector2 bestAxis;
    for (int i = 0; i < 4; ++i) {
        const float dist = Vector2::Dot(d, axes[i]);
        const float overlap = ProjectedRadius(a, axes[i]) + ProjectedRadius(b, axes[i]) - std::fabs(dist);
        // One axis with a gap proves the boxes apart; an overlap of exactly zero is touching and
        // goes on.
        if (overlap < 0.0f) return false;
        if (i == 0 || overlap < best) {
            best = overlap;
            // The axis of least overlap becomes the normal, flipped where needed to point from a
            // towards b.
            bestAxis = dist >= 0 ? axes[i] : -axes[i];
        }
    }
    if (!out) return true;
    out->normal = bestAxis;
    out->depth = best;
    // The mean of the corners that lie inside the other box; crossing boxes have none.
    Vector2 ca[4], cb[4];
    BoxCorners(a, ca);
    BoxCorners(b, cb);
    Vector2 sum;
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        if (b.ContainsPoint(ca[i])) { sum += ca[i]; ++n; }
        if (a.ContainsPoint(cb[i])) { sum += cb[i]; ++n; }
    }
    out->point = n > 0 ? sum / static_cast<float>(n) : (a.center + b.center) * 0.5f;
    return true;
}

bool Dispatch(const WorldShape2D& a, const WorldShape2D& b, ContactManifold2D* out) {
    if (!AabbOverlap(a, b)) return false;
    if (a.type == ShapeType2D::Circle) {
        return b.type == ShapeType2D::Circle ? CircleCircle(a, b, out) : CircleBox(a, b, out);
    }
    if (b.type == ShapeType2D::Box) return BoxBox(a, b, out);
    // CircleBox wants the circle first, so the arguments are swapped and its normal is negated to
    // run from a to b again.
    if (!CircleBox(b, a, out)) return false;
    if (out) out->normal = -out->normal;
    return true;
}

}  // namespace

WorldShape2D WorldShape2D::Make(const ShapeDesc2D& shape, const Pose2D& pose) {
    const float rad = pose.rotation * Mathf::Deg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    WorldShape2D w;
    w.type = shape.type;
    w.axisX = {c, s};
    w.axisY = {-s, c};
    if (shape.type == ShapeType2D::Box) {
        // A mirrored owner has negative scale; absolute values keep the half extents positive,
        // which the overlap and containment tests rely on.
        w.halfExtents = {std::fabs(shape.size.x * pose.scale.x) * 0.5f, std::fabs(shape.size.y * pose.scale.y) * 0.5f};
    } else {
        w.radius = std::fabs(shape.radius) * std::max(std::fabs(pose.scale.x), std::fabs(pose.scale.y));
    }
    w.Place(shape, pose);
    return w;
}

void WorldShape2D::Place(const ShapeDesc2D& shape, const Pose2D& pose) {
    // The cosine and sine Make found are the axes' components, bit for bit.
    const float c = axisX.x, s = axisX.y;
    // The offset keeps the sign of the scale, so mirroring the owner moves the shape to the other
    // side. Scaling comes before rotation.
    const Vector2 off = Vector2::Scale(shape.offset, pose.scale);
    center = {pose.position.x + c * off.x - s * off.y, pose.position.y + s * off.x + c * off.y};
    if (type == ShapeType2D::Box) {
        SetBoxBounds(*this);
    } else {
        SetCircleBounds(*this);
    }
}

WorldShape2D WorldShape2D::MakeBox(Vector2 center, Vector2 size, float angleDegrees) {
    Pose2D pose;
    pose.position = center;
    pose.rotation = angleDegrees;
    return Make(ShapeDesc2D::Box(size), pose);
}

WorldShape2D WorldShape2D::MakeCircle(Vector2 center, float radius) {
    Pose2D pose;
    pose.position = center;
    return Make(ShapeDesc2D::Circle(radius), pose);
}

bool WorldShape2D::ContainsPoint(Vector2 p) const {
    const Vector2 rel = p - center;
    if (type == ShapeType2D::Circle) return rel.sqrMagnitude() <= radius * radius;
    return std::fabs(Vector2::Dot(rel, axisX)) <= halfExtents.x && std::fabs(Vector2::Dot(rel, axisY)) <= halfExtents.y;
}

bool AabbOverlap(const WorldShape2D& a, const WorldShape2D& b) {
    return a.aabbMin.x <= b.aabbMax.x && b.aabbMin.x <= a.aabbMax.x && a.aabbMin.y <= b.aabbMax.y &&
           b.aabbMin.y <= a.aabbMax.y;
}

bool ShapesOverlap(const WorldShape2D& a, const WorldShape2D& b) { return Dispatch(a, b, nullptr); }

bool ShapesOverlap(const WorldShape2D& a, const WorldShape2D& b, ContactManifold2D& out) {
    return Dispatch(a, b, &out);
}

}  // namespace engine
