/*
 * Forwards a collider's edits and lifecycle changes to the physics system it joined when it first
 * went live. Until then system_ is null and the setters only store values, which are read when the
 * proxy is created. Geometry questions are answered from the transform's current pose, not from
 * the proxy.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
    // Normally gone with BehaviourDestroy; a collider freed without it must not leave a proxy.
    if (system_ && slot_ != kNoSlot) system_->RemoveCollider(this, false);
}

void Collider2D::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    if (system_) system_->ColliderChanged(this);
}

void Collider2D::SetOffset(Vector2 value) {
    offset_ = value;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (system_) system_->ColliderChanged(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (!IsAlive()) return attached_.get();
    // The cached body holds while no world body was created or removed since (bodyEpoch_) and the
    // direct parent is the same. Otherwise the ancestors are walked, and the cache is left for the
    // system's next sync.
    if (system_ && slot_ != kNoSlot && bodyEpoch_ == system_->bodyEpoch_ && parentSeen_ == transform()->parent())
        return attached_.get();
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

Bounds Collider2D::bounds() const {
    const Pose2D pose = Physics2DSystem::PoseOf(*transform());
    const WorldShape2D w = WorldShape2D::Make(LocalShape(), pose);
    const Vector2 c = (w.aabbMin + w.aabbMax) * 0.5f;
    const Vector2 s = w.aabbMax - w.aabbMin;
    return Bounds({c.x, c.y, pose.position.z}, {s.x, s.y, 0});
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!isActiveAndEnabled()) return false;
    return WorldShape2D::Make(LocalShape(), Physics2DSystem::PoseOf(*transform())).ContainsPoint(point);
}

void Collider2D::EnabledChanged(bool nowLive) {
    if (!system_) {
        // Going dead before ever being live needs no system.
        if (!nowLive) return;
        system_ = &Physics2DSystem::Current();
    }
    system_->ColliderLive(this, nowLive);
}

void Collider2D::BehaviourDestroy() {
    if (system_ && slot_ != kNoSlot) system_->RemoveCollider(this, true);
}

}  // namespace engine
