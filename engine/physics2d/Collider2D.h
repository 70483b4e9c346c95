#pragma once
// Collider2D: the base of the 2D collider components (BoxCollider2D, CircleCollider2D). Owned by
// its GameObject; it mirrors itself into the world's Physics2DSystem while it is enabled and its
// object is active, with the object's tag and layer and its transform's pose (position, z,
// rotation about z, lossy scale). It is attached to the nearest Rigidbody2D on its object or
// above; contact hooks go to the MonoBehaviours of its object and of that body's object.
//
// Disabling it, deactivating its object or destroying either ends its contacts (exits at the next
// physics step, or at the end of the frame for destroyed ones); enabling it while it overlaps
// something gives an enter at the next step. Any of this may be done from a contact callback.
//
// The Collider2D* passed to OnTriggerEnter2D/Stay2D/Exit2D and in Collision2D may belong to an
// object destroyed earlier in this frame: the pointer is valid until the end of the frame (memory
// is freed only then), but the object reads as not alive. Do not keep it past the call; keep a
// Ref<Collider2D> instead.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {

class Physics2DSystem;
class Rigidbody2D;
class Transform;

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    // Centre of the shape relative to the object's position, before scale and rotation.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 value);

    // The nearest live Rigidbody2D on this object or an ancestor, or null.
    Rigidbody2D* attachedRigidbody() const;
    // World-space bounding box of the shape at the transform's current pose (z: the object's z,
    // no depth).
    Bounds bounds() const;
    // Whether the shape at the transform's current pose contains `point`; false while not active
    // and enabled.
    bool OverlapPoint(Vector2 point) const;

    // The shape in the object's local space.
    virtual ShapeDesc2D LocalShape() const = 0;
    // The proxy in the physics world; null while the collider was never live.
    ColliderHandle2D handle() const { return handle_; }

protected:
    Collider2D() = default;
    // Subclasses call this when their shape's values change.
    void ShapeChanged();

private:
    friend class Physics2DSystem;
    static constexpr uint32_t kNoSlot = 0xFFFFFFFFu;

    void EnabledChanged(bool nowLive) override;
    void BehaviourDestroy() override;

    bool isTrigger_ = false;
    Vector2 offset_;

    // Mirror state, kept by Physics2DSystem.
    Physics2DSystem* system_ = nullptr;
    ColliderHandle2D handle_;
    uint32_t slot_ = kNoSlot;
    uint32_t lastChange_ = 0;
    // The angle and scale of the last pose, kept while the transform's turn count stays.
    uint32_t lastTurn_ = 0;
    float poseRotation_ = 0.0f;
    Vector2 poseScale_{1, 1};
    uint32_t bodyEpoch_ = 0;
    const Transform* parentSeen_ = nullptr;
    Ref<Rigidbody2D> attached_;
    std::string tagName_;
    int layer_ = 0;
    bool live_ = false;          // enabled and active, as the lifecycle last said
    bool proxyEnabled_ = false;  // what the physics world was last told
    bool reportStays_ = true;    // likewise: whether its contacts report stays
};

}  // namespace engine
