#pragma once
// Collision2D: what OnCollisionEnter2D / OnCollisionExit2D receive. A plain value built by the
// physics system for one call; its pointers are valid during that call (they may name an object
// destroyed earlier in this frame, whose memory lives until the end of the frame).
#include "engine/math/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct ContactPoint2D {
    Vector2 point;        // a point of the overlap, in world space
    Vector2 normal;       // unit, from the incoming collider towards the receiving one
    float separation = 0;  // negative: how deep the two overlap
};

struct Collision2D {
    Collider2D* collider = nullptr;       // the incoming collider (the other one)
    Collider2D* otherCollider = nullptr;  // the receiving collider (this side's own)
    Rigidbody2D* rigidbody = nullptr;     // the incoming collider's attached body, or null
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr;     // the incoming collider's object
    Vector2 relativeVelocity;             // incoming body's velocity minus the receiving one's
    int contactCount = 0;                 // 1 on enter, 0 on exit
    ContactPoint2D contacts[1];

    const ContactPoint2D& GetContact(int index) const { return contacts[index]; }
    Vector2 normal() const { return contacts[0].normal; }
};

}  // namespace engine
