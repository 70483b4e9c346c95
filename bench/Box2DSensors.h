#pragma once
// The Box2D side of the physics benchmarks: a sensor fixture on a body, as our trigger colliders are.
#include <box2d/box2d.h>

#include <cstdint>

namespace bench {

// A box of `sizeX` x `sizeY` or a circle of radius `sizeX`, in collision group `group`, meeting the
// groups of `mask`; false when Box2D refuses it.
inline bool AddSensor(b2Body* body, bool box, float sizeX, float sizeY, int group, uint16_t mask) {
    b2PolygonShape poly;
    b2CircleShape circle;
    b2FixtureDef fd;
    if (box) {
        poly.SetAsBox(sizeX * 0.5f, sizeY * 0.5f);
        fd.shape = &poly;
    } else {
        circle.m_radius = sizeX;
        fd.shape = &circle;
    }
    fd.isSensor = true;
    fd.density = 1.0f;
    fd.filter.categoryBits = static_cast<uint16>(1u << group);
    fd.filter.maskBits = mask;
    return body->CreateFixture(&fd) != nullptr;
}

}  // namespace bench
