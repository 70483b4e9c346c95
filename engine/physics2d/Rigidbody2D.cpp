/*
 * Passes a body component's settings and motion on to its body in the physics world, and keeps the
 * last set values so that they hold while there is no such body. Getters of velocity and pose ask
 * the world when body_ is non-null and otherwise fall back to the component or its transform. The
 * system pointer is fetched the first time the component goes live, and later live changes are
 * reported through it.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2DSystem.h"

namespace engine {

bool ParseRigidbodyType2D(std::string_view text, RigidbodyType2D& out) {
    // Matching is exact and case-sensitive: "dynamic" returns false and leaves `out` as it was.
    if (text == "Dynamic" || text == "0") out = RigidbodyType2D::Dynamic;
    else if (text == "Kinematic" || text == "1") out = RigidbodyType2D::Kinematic;
    else if (text == "Static" || text == "2") out = RigidbodyType2D::Static;
    else return false;
    return true;
}

Rigidbody2D::~Rigidbody2D() {
    if (system_ && slot_ != kNoSlot) system_->RemoveBody(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    // SetVelocity and SetAngularVelocity ignore a Static body, so the old motion has to be cleared
    // here.
    if (type == RigidbodyType2D::Static) {
        velocity_ = {};
        angularVelocity_ = 0;
    }
    if (!body_.IsNull()) {
        PhysicsWorld2D& w = system_->physics();
        w.SetBodyType(body_, WorldType());
        // WorldType gives the world a Kinematic body for Static, and a kinematic body moves by its
        // velocity, so the world's copy must be zeroed too.
        if (type == RigidbodyType2D::Static) {
            w.SetBodyVelocity(body_, {});
            w.SetBodyAngularVelocity(body_, 0);
        }
    }
}

Vector2 Rigidbody2D::velocity() const {
    return body_.IsNull() ? velocity_ : system_->physics().GetBodyVelocity(body_);
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (bodyType_ == RigidbodyType2D::Static) return;
    velocity_ = v;
    if (!body_.IsNull()) system_->physics().SetBodyVelocity(body_, v);
}

float Rigidbody2D::angularVelocity() const {
    return body_.IsNull() ? angularVelocity_ : system_->physics().GetBodyAngularVelocity(body_);
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (bodyType_ == RigidbodyType2D::Static) return;
    angularVelocity_ = degreesPerSecond;
    if (!body_.IsNull()) system_->physics().SetBodyAngularVelocity(body_, degreesPerSecond);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    // Stored for a Static or Kinematic body as well, so the scale is there if the type changes
    // later.
    if (!body_.IsNull()) system_->physics().SetBodyGravityScale(body_, scale);
}

void Rigidbody2D::SetSimulated(bool value) {
    if (simulated_ == value) return;
    simulated_ = value;
    // The flag is set before the system is told; without a system it simply waits for the
    // component to go live.
    if (system_) system_->BodySimulatedChanged(this);
}

Vector2 Rigidbody2D::position() const {
    if (!body_.IsNull()) return system_->physics().GetBodyPosition(body_);
    const Vector3 p = transform()->position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    if (!body_.IsNull()) return system_->physics().GetBodyRotation(body_);
    return transform()->eulerAngles().z;
}

void Rigidbody2D::SetPosition(Vector2 p) {
    Transform* t = transform();
    // The 2D pose replaces x and y only; z keeps its value.
    t->SetPosition({p.x, p.y, t->position().z});
    if (system_ && !body_.IsNull()) system_->SyncBody(this, true);
}

void Rigidbody2D::SetRotation(float degrees) {
    transform()->SetRotation(Quaternion::Euler(0, 0, degrees));
    if (system_ && !body_.IsNull()) system_->SyncBody(this, true);
}

void Rigidbody2D::MovePosition(Vector2 p) {
    // Without a body the move is dropped, not remembered as SetVelocity would do.
    if (body_.IsNull() || bodyType_ == RigidbodyType2D::Static) return;
    system_->SyncBody(this, false);  // a teleport of the transform comes first
    system_->physics().MoveBodyPosition(body_, p);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (body_.IsNull() || bodyType_ == RigidbodyType2D::Static) return;
    system_->SyncBody(this, false);
    system_->physics().MoveBodyRotation(body_, degrees);
}

void Rigidbody2D::EnabledChanged(bool nowLive) {
    if (!system_) {
        // A component that has never been live has no system to tell.
        if (!nowLive) return;
        system_ = &Physics2DSystem::Current();
    }
    system_->BodyLive(this, nowLive);
}

void Rigidbody2D::BehaviourDestroy() {
    if (system_ && slot_ != kNoSlot) system_->RemoveBody(this);
}

}  // namespace engine
